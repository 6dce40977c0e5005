/// @file
/// Feeds the reception of files with bytes in the portions that the input asks for.

#include <cstdlib>

#include "serverlink/file_reception.h"
#include "tests/fuzz/portions.h"

namespace {

using namespace consoledb::serverlink;

/// Is not wanted any more after a number of receives.
struct Target final : FileTarget {
  bool is_wanted() override { return wanted_for-- > 0; }
  bool write(const char* bytes, std::size_t size) override {
    for (std::size_t i = 0; i < size; ++i) sum ^= bytes[i];  // reads them all
    written += size;
    return true;
  }
  bool finish() override { return finished = true; }
  void show_percent(std::uint32_t /*percent*/) override {}

  int wanted_for = 100;
  bool finished = false;
  std::size_t written = 0;
  char sum = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  consoledb::test::ScriptedSource source = consoledb::test::portions({data, size});
  Target target;
  const FileEnding ending = receive_file(source, target, {});
  if (target.written > INT32_MAX || (ending == FileEnding::whole) != target.finished) std::abort();
  return 0;
}
