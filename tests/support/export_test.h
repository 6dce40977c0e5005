#pragma once

/// @file
/// What the tests of the exports over the database share.

#include <gmock/gmock.h>

#include "tests/support/list_text.h"
#include "tests/support/tree_text.h"
#include "tests/support/world.h"
#include "ui/memory/combo.h"

namespace consoledb::test {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

/// A combo box's entries: text, "#", data; "*" behind the selected one.
inline std::vector<std::string> rows(const ui::MemoryCombo& combo) {
  std::vector<std::string> rows;
  for (int i = 0; i < combo.GetCount(); ++i) {
    rows.push_back(combo.GetLBText(i).GetString() + ("#" + std::to_string(combo.GetItemData(i))));
    if (i == combo.GetCurSel()) rows.back() += "*";
  }
  return rows;
}

/// A session whose log holds nothing at the end of a test but what the test took.
class ExportTest : public SessionTest {
 protected:
  using SessionTest::SessionTest;
  ~ExportTest() override { EXPECT_THAT(take_log(), IsEmpty()); }

  static void log_on_as(int id, int type) {
    get_global_initdb()->accountId = id;
    get_global_initdb()->accountType = type;
  }
  /// Matches a log entry by its beginning, behind the "Console!" of each.
  static auto logged(const std::string& beginning) { return StartsWith("Console!" + beginning); }
};

}  // namespace consoledb::test
