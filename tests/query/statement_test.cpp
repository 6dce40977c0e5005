#include "query/statement.h"

#include <gtest/gtest.h>

namespace consoledb {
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
    bool kept_where_backslash_escapes, kept_elsewhere;
    std::vector<const char*> values;
  };
  // 慭 ends in the byte of a backslash. A lone lead byte does not swallow the quote; 80 and FF begin no character.
  const Case cases[] = {
      {true, true, {"", "镕慭", "O''Brien", "a\\b", "--#/*", "a\\\\", "a\x91\\", "a\x91"}},
      {false, false, {"O'Brien", "a'; delete from QD_client_Info; -- ", "''' or 1=1 -- "}},
      {false, false, {"'", "a'", "'a", "a\x91'", "a\x80'", "\xff'", "\x91\x91'", "\xfe\x7f' or 1=1 -- "}},
      {true, false, {"O\\'Brien"}},
      // The server takes one byte behind a backslash: the second backslash of the second value escapes the quote.
      {false, true, {"a\\", "\\\x91\\"}},
  };
  for (const Case& c : cases) {
    for (const char* value : c.values) {
      const Statement statement = format("update T set A='%s',B='fixed' where C='x%sy'", value, value);
      EXPECT_EQ(statement.keeps_shape(true), c.kept_where_backslash_escapes) << value;
      EXPECT_EQ(statement.keeps_shape(false), c.kept_elsewhere) << value;
    }
  }
  EXPECT_FALSE(format("select '%s','%s'", "good", "ba'd").keeps_shape(true));
  EXPECT_FALSE(format("select '%s','%s'", "ba'd", "good").keeps_shape(true));
  EXPECT_TRUE(format("select '%s%s'", "a\\", "b").keeps_shape(true));
}

TEST(Statement, AnUnquotedTextIsAnInteger) {
  for (const char* good : {"0", "-12", "+7", "99999999999"}) EXPECT_TRUE(format("ID=%s", good).keeps_shape(true));
  for (const char* bad : {"", "-", "1 or 1=1", "1;", "0x10"}) EXPECT_FALSE(format("ID=%s", bad).keeps_shape(true));
}

}  // namespace
}  // namespace consoledb
