#include "serverlink/file_reception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scripted_source.h"

namespace consoledb::serverlink {
namespace {

using platform::Receipt;
using test::ScriptedSource;

struct Target final : FileTarget {
  bool is_wanted() override { return wanted_for-- > 0; }
  bool write(const char* /*bytes*/, std::size_t size) override {
    written += size;
    return written <= room;
  }
  bool finish() override { return written < room; }  // what was kept back finds no room
  void show_percent(std::uint32_t percent) override { shown.push_back(percent); }

  std::size_t wanted_for = 1'000'000;
  std::size_t room = 1'000'000'000;
  std::size_t written = 0;
  std::vector<std::uint32_t> shown;
};

TEST(FileReception, EndingsAndProgress) {
  struct Case {
    std::string size;
    std::size_t sent;
    Receipt then;
    int times;
    FileEnding ending;
    std::size_t written;
    std::vector<std::uint32_t> shown = {};
    std::size_t wanted_for = 1'000'000;
    std::size_t room = 1'000'000'000;
  };
  const Case cases[] = {
      {"", 0, Receipt::closed, 1, FileEnding::no_size, 0},
      {"", 0, Receipt::timed_out, 60, FileEnding::no_size, 0},
      {"", 0, Receipt::timed_out, 60, FileEnding::not_wanted, 0, {}, 58},
      {"0", 9, Receipt::closed, 1, FileEnding::no_size, 0},
      {"-5", 9, Receipt::closed, 1, FileEnding::no_size, 0},
      {"none", 9, Receipt::closed, 1, FileEnding::no_size, 0},
      {"3221225472", 9, Receipt::closed, 1, FileEnding::no_size, 0},
      {"2147483647", 9, Receipt::closed, 1, FileEnding::closed, 9},
      {" 42\r\n", 42, Receipt::closed, 1, FileEnding::whole, 42},
      {"000000000000000000000000000000420", 42, Receipt::closed, 1, FileEnding::whole, 42},  // one receive: 32 bytes
      {"1", 1, Receipt::closed, 1, FileEnding::whole, 1},
      {"4", 4, Receipt::closed, 1, FileEnding::not_written, 4, {}, 9, 4},
      {"5", 3'000, Receipt::closed, 1, FileEnding::whole, 5},
      {"102399", 102'399, Receipt::closed, 1, FileEnding::whole, 102'399, {100}},
      {"256000", 256'000, Receipt::closed, 1, FileEnding::whole, 256'000, {40, 80}},
      {"3000", 2'000, Receipt::closed, 1, FileEnding::closed, 2'000},
      {"3000", 2'000, Receipt::failed, 1, FileEnding::closed, 2'000},
      {"3000", 2'000, Receipt::stopped, 1, FileEnding::not_wanted, 2'000},
      {"3000", 2'000, Receipt::timed_out, 60, FileEnding::silent, 2'000},
      {"3000", 2'000, Receipt::timed_out, 59, FileEnding::not_wanted, 2'000},  // the script's end is a stop
      {"3000", 3'000, Receipt::closed, 1, FileEnding::not_wanted, 2'048, {}, 2},
      {"3000", 3'000, Receipt::closed, 1, FileEnding::not_wanted, 0, {}, 0},
      {"3000", 3'000, Receipt::closed, 1, FileEnding::not_written, 2'048, {}, 9, 1'500},
  };
  for (const Case& c : cases) {
    ScriptedSource source;
    if (!c.size.empty()) source.bytes(c.size);
    if (c.sent > 0) source.bytes(std::string(c.sent, 'x'));
    source.then(c.then, c.times);
    Target target;
    target.wanted_for = c.wanted_for;
    target.room = c.room;
    EXPECT_EQ(receive_file(source, target, {}), c.ending) << c.size << " " << c.times;
    EXPECT_EQ(target.written, c.written) << c.size;
    EXPECT_EQ(target.shown, c.shown) << c.size;
  }
}

TEST(FileReception, ThePercentageOfALargeFileWraps) {
  ScriptedSource source;
  Target target;
  EXPECT_EQ(receive_file(source.bytes("50000000").bytes(std::string(50'000'000, 'x')), target, {}), FileEnding::whole);
  ASSERT_EQ(target.shown.size(), 488U);
  EXPECT_EQ(target.shown[418], 85U);  // 42,905,600 bytes
  EXPECT_EQ(target.shown[419], 0U);
  EXPECT_EQ(target.shown[487], 14U);
}

}  // namespace
}  // namespace consoledb::serverlink
