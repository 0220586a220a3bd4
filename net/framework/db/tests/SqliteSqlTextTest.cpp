#include "net/framework/db/SqliteSqlText.h"

#include <gtest/gtest.h>

namespace {

TEST(SqliteSqlTextTest, WideLiteralPrefixesGoElsewhereNothingChanges) {
  struct Case {
    const wchar_t* text;
    const char* sqlite;
  };
  const Case cases[] = {
      {L"INSERT INTO t VALUES (N'a', n'b')", "INSERT INTO t VALUES ('a', 'b')"},
      {L"SELECT N'it''s N''x'", "SELECT 'it''s N''x'"},
      {L"SELECT \"N'\", [N'], `N'` FROM t", "SELECT \"N'\", [N'], `N'` FROM t"},
      {L"SELECT colN'x'", "SELECT colN'x'"},  // part of a name: kept
      {L"SELECT 1 -- N'a\nN'b'", "SELECT 1 -- N'a\n'b'"},
      {L"/* N'a */ N'b'", "/* N'a */ 'b'"},
      {L"SELECT N'\u00C6'", "SELECT '\xC3\x86'"},
      {L"SELECT N'open", "SELECT 'open"},
  };
  for (const Case& c : cases) EXPECT_EQ(Tesk::SqliteSqlText(c.text), c.sqlite);
}

}  // namespace
