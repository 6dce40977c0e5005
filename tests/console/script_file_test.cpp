#include "console/script_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "console/text.h"

namespace consoledb::console {
namespace {

namespace fs = std::filesystem;

const StatementPair pairs[] = {{"delete from T where ID=%d", "insert into T values (%d,%d,0)"},
                               {"delete from K where N='%s'", "insert into K values ('%s','%s')"}};
const std::string number = "delete from T where ID=7\r\ninsert into T values (7,-2147483648,0)\r\n";
const std::string text = "delete from K where N='k'\ninsert into K values ('k','\xC3\xFB \x91\x5C')";

/// What a file of these bytes is taken for: its rows and the copy's lines, or why it is refused.
std::string taken(const std::string& bytes) {
  std::ofstream("script.txt", std::ios::binary) << bytes;
  std::string all;
  const auto take = [&](std::span<const ScriptRow> rows) {
    for (const ScriptRow& row : rows) {
      if (row.values[0] == "13") refuse_line(row.line);
      all += std::to_string(row.line) + ":" + row.values[0] + "," + row.values[1] + ";";
    }
  };
  try {
    const ScriptFile script("script.txt", pairs, take);
    script.for_each([&](const CString& line) { all += std::string(line.view()) + "|"; });
  } catch (const Failure& failure) {
    return failure.what();
  }
  return all;
}

TEST(ScriptFile, HoldsPairsOfItsStatementsAndNothingElse) {
  EXPECT_EQ(taken("\r\n" + number + "\n\n" + text),
            "3:7,-2147483648;7:k,\xC3\xFB \x91\x5C;delete from T where ID=7|insert into T values (7,-2147483648,0)|"
            "delete from K where N='k'|insert into K values ('k','\xC3\xFB \x91\x5C')|");
  EXPECT_EQ(taken(""), "");
  const std::string begun = "delete from T where ID=7\ninsert into T values (7,";
  const std::string named = "delete from K where N='k'\ninsert into K values ('k','";
  const auto insertion = [](const std::string& whole) { return "delete from T where ID=7\n" + whole; };
  using namespace std::string_literals;
  for (const std::string& second : {begun + "2147483648,0)",
                                    begun + "07,0)",
                                    begun + "-0,0)",
                                    begun + "+1,0)",
                                    begun + ",0)",
                                    begun + "1,0);",
                                    begun + "1,0) ",
                                    begun + "1,0)\0"s,
                                    begun + "1,1)",
                                    begun + "1 or 1,0)",
                                    begun,
                                    insertion("drop table T"),
                                    insertion("insert into T values (8,1,0)"),
                                    insertion("INSERT into T values (7,1,0)"),
                                    insertion("delete"),
                                    insertion("insert into K values ('7','k')"),
                                    insertion(std::string(20'000'000, '7')),
                                    named + "a''b')",
                                    named + "a\\')",
                                    named + "a\\\\')",
                                    named + "\xFF')",
                                    named + "a\tb')",
                                    named + "a\0b')"s,
                                    named + "a'),('x','y')",
                                    named + "a",
                                    insertion("delete from T where ID=7")}) {
    EXPECT_EQ(taken(second + "\n" + number), "line 2 is not accepted; none was run") << second.substr(0, 200);
  }
  EXPECT_EQ(taken(number + "delete from T where ID=7\n"), "line 3 is not accepted; none was run");
  EXPECT_EQ(taken("delete from T where ID=13\ninsert into T values (13,1,0)\nx"),
            "line 2 is not accepted; none was run");
}

TEST(ScriptFile, IsReadFromAFileAlone) {
  for (const char* path : {".", "absent.plo", "/dev/zero"}) {
    EXPECT_THROW(ScriptFile(path, pairs, [](auto) {}), Failure) << path;
  }
}

}  // namespace
}  // namespace consoledb::console
