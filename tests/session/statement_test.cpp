#include "session/statement.h"

#include <gtest/gtest.h>

namespace consoledb::session {
namespace {

template <class... Values>
Statement format(SqlTemplateFor<Values...> sql, const Values&... values) {
  return Statement(sql.sql(), std::array<SqlValue, sizeof...(Values)>{values...});
}

TEST(Statement, FormatsEveryKindOfValue) {
  const CString clause(" and B in (select 'x%')");
  EXPECT_EQ(
      format("a=%d b=%d c=%u d='%s' %%e '%%%s%%'%s", -1, 2147483647, 4294967295U, CString("中"), "", Verbatim(clause))
          .text(),
      "a=-1 b=2147483647 c=4294967295 d='中' %e '%%' and B in (select 'x%')");
}

TEST(Statement, AValueNeverChangesTheShape) {
  struct Case {
    const char* value;
    bool kept_where_backslash_escapes;
    bool kept_elsewhere;
  };
  const Case cases[] = {
      {"", true, true},
      {"镕慭", true, true},
      {"O''Brien", true, true},
      {"''", true, true},
      {"a\\b", true, true},
      {"--#/*", true, true},
      {"O\\'Brien", true, false},
      {"O'Brien", false, false},
      {"x' or '1'='1", false, false},
      {"a'; delete from QD_client_Info; -- ", false, false},
      {"'", false, false},  // pairs with the closing quote
      {"a'", false, false},
      {"'a", false, false},
      {"''' or 1=1 -- ", false, false},
      {"a\\", false, true},
      {"a\\\\", true, true},
      {"a\x91\\", true, true},    // 慭: its second byte is a backslash
      {"\\\x91\\", false, true},  // the server takes one byte behind a backslash: the second one escapes the quote
      {"a\x91", true, true},      // a lone lead byte does not swallow the quote
      {"a\x91'", false, false},
      {"a\x80'", false, false},  // 80 and FF begin no character
      {"\xff'", false, false},
      {"\x91\x91'", false, false},
      {"\xfe\x7f' or 1=1 -- ", false, false},
  };
  for (const Case& c : cases) {
    const Statement statement = format("update T set A='%s',B='fixed' where C='x%sy'", c.value, c.value);
    EXPECT_EQ(statement.keeps_shape(true), c.kept_where_backslash_escapes) << c.value;
    EXPECT_EQ(statement.keeps_shape(false), c.kept_elsewhere) << c.value;
  }
}

TEST(Statement, EveryLiteralIsChecked) {
  EXPECT_FALSE(format("select '%s','%s'", "good", "ba'd").keeps_shape(true));
  EXPECT_FALSE(format("select '%s','%s'", "ba'd", "good").keeps_shape(true));
  EXPECT_TRUE(format("select '%s%s'", "a\\", "b").keeps_shape(true));
}

TEST(Statement, AnUnquotedTextIsAnInteger) {
  for (const char* good : {"0", "-12", "+7", "99999999999"})
    EXPECT_TRUE(format("ID=%s", good).keeps_shape(true)) << good;
  for (const char* bad : {"", "-", "1 or 1=1", "1;", "0x10", "1.5"}) {
    EXPECT_FALSE(format("ID=%s", bad).keeps_shape(true)) << bad;
  }
}

}  // namespace
}  // namespace consoledb::session
