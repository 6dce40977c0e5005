/// @file
/// Feeds the framing of the system server's messages with bytes in the portions that the input asks for.

#include <cstdlib>
#include <stdexcept>

#include "serverlink/framing.h"
#include "tests/fuzz/portions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace consoledb::serverlink;
  consoledb::test::ScriptedSource source = consoledb::test::portions({data, size});
  while (true) {
    Message message;
    try {
      if (read_message(source, message) == consoledb::platform::Receipt::stopped) return 0;
      if (message.payload.size() > static_cast<std::size_t>(payload_limit)) std::abort();
    } catch (const std::length_error&) {  // a declared payload beyond the limit
      if (!message.payload.empty()) std::abort();
    }
  }
}
