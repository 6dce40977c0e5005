/// @file
/// Feeds the framing of the system server's messages with bytes in the portions that the input asks for. Each portion
/// begins with a byte: up to 251 the number of bytes that follow it; above, a receive without bytes.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <stdexcept>

#include "serverlink/framing.h"

namespace {

using consoledb::serverlink::ByteSource;

class Portions final : public ByteSource {
 public:
  explicit Portions(std::span<const std::uint8_t> input) : input_(input) {}

  Outcome receive(char* buffer, std::size_t size, std::size_t& count) override {
    count = 0;
    if (left_in_portion_ == 0) {
      if (input_.empty()) return Outcome::stopped;
      const std::uint8_t portion = input_.front();
      input_ = input_.subspan(1);
      if (portion >= 254) return Outcome::failed;
      if (portion == 253) return Outcome::would_block;
      if (portion == 252 || portion == 0) return Outcome::nothing;
      left_in_portion_ = portion;
    }
    count = std::min({left_in_portion_, size, input_.size()});
    if (count == 0) return Outcome::stopped;
    std::copy_n(input_.begin(), count, buffer);
    input_ = input_.subspan(count);
    left_in_portion_ -= count;
    return Outcome::bytes;
  }
  Outcome rest() override { return Outcome::bytes; }

 private:
  std::span<const std::uint8_t> input_;
  std::size_t left_in_portion_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace consoledb::serverlink;
  Portions source({data, size});
  while (true) {
    Message message;
    try {
      const Reading reading = read_message(source, message);
      if (reading == Reading::stopped) return 0;
      if (message.payload.size() > static_cast<std::size_t>(payload_limit)) std::abort();
    } catch (const std::length_error&) {  // a declared payload beyond the limit
      if (!message.payload.empty()) std::abort();
    }
  }
}
