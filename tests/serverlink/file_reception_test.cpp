#include "serverlink/file_reception.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace consoledb::serverlink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Gives a text by the first receive, then so many bytes, as many as are asked for; then the connection is closed.
class Script final : public ByteSource {
 public:
  explicit Script(std::string text, std::size_t bytes = 0) : text_(std::move(text)), bytes_(bytes) {}

  Outcome receive(char* buffer, std::size_t size, std::size_t& count) override {
    const bool first = !text_.empty();
    count = std::min(size, first ? text_.size() : bytes_);
    if (first) {
      text_.copy(buffer, count);
      text_.clear();
    } else {
      std::fill_n(buffer, count, 'x');
      bytes_ -= count;
    }
    return count > 0 ? Outcome::bytes : Outcome::nothing;
  }
  Outcome rest() override { return Outcome::failed; }

 private:
  std::string text_;
  std::size_t bytes_;
};

struct Target final : FileTarget {
  bool is_wanted() override { return wanted_for-- > 0; }
  bool write(const char* /*bytes*/, std::size_t size) override {
    written += size;
    return written <= room;
  }
  void show_percent(std::uint32_t percent) override { shown.push_back(percent); }

  std::size_t wanted_for = 1'000'000;
  std::size_t room = 1'000'000'000;
  std::size_t written = 0;
  std::vector<std::uint32_t> shown;
};

TEST(FileReception, Sizes) {
  struct Case {
    const char* text;
    std::int32_t size;
  };
  const Case cases[] = {
      {"", 0},
      {"0", 0},
      {"-5", -5},
      {"none", 0},
      {" 42\r\n", 42},
      {"2147483647", 2147483647},
      {"3221225472", -1073741824},
      {"00000000000000000000000000000042", 42},
      {"000000000000000000000000000000420", 42},  // one receive takes 32 bytes
  };
  for (const Case& c : cases) {
    Script source(c.text);
    Target target;
    EXPECT_EQ(read_file_size(source, target), c.size) << c.text;
  }
}

TEST(FileReception, FilesAndTheirProgress) {
  struct Case {
    std::int32_t size;
    std::size_t sent;
    std::size_t wanted_for;
    std::size_t room;
    FileEnding ending;
    std::size_t written;
    std::vector<std::uint32_t> shown;
  };
  constexpr std::size_t many = 1'000'000'000;
  const Case cases[] = {
      {1, 1, many, many, FileEnding::whole, 1, {}},
      {102'399, 102'399, many, many, FileEnding::whole, 102'399, {100}},
      {256'000, 256'000, many, many, FileEnding::whole, 256'000, {40, 80}},
      {5, 3'000, many, many, FileEnding::whole, 5, {}},
      {3'000, 2'000, many, many, FileEnding::broken, 2'000, {}},
      {3'000, 3'000, 2, many, FileEnding::not_wanted, 2'048, {}},
      {3'000, 3'000, 0, many, FileEnding::not_wanted, 0, {}},
      {3'000, 3'000, many, 1'500, FileEnding::broken, 2'048, {}},
  };
  for (const Case& c : cases) {
    Script source("", c.sent);
    Target target;
    target.wanted_for = c.wanted_for;
    target.room = c.room;
    EXPECT_EQ(read_file(source, target, c.size), c.ending) << c.size;
    EXPECT_EQ(target.written, c.written) << c.size;
    EXPECT_EQ(target.shown, c.shown) << c.size;
  }
}

TEST(FileReception, ThePercentageOfALargeFileWraps) {
  constexpr std::int32_t size = 50'000'000;
  Script source("", size);
  Target target;
  EXPECT_EQ(read_file(source, target, size), FileEnding::whole);
  ASSERT_EQ(target.shown.size(), 488U);
  EXPECT_EQ(target.shown[418], 85U);  // 42,905,600 bytes
  EXPECT_EQ(target.shown[419], 0U);
  EXPECT_EQ(target.shown[487], 14U);
}

}  // namespace
}  // namespace consoledb::serverlink
