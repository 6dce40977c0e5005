#include "console/desktop.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "console/export.h"
#include "console/json.h"
#include "tests/support/world.h"

namespace consoledb::console {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ConsoleExport : public test::WorkingDirectory {
 protected:
  ConsoleExport() { get_global_initdb()->desktop = &desktop; }
  ~ConsoleExport() override { get_global_initdb()->desktop = nullptr; }

  static Table table_of(std::vector<std::string> texts) {
    Table table{.columns = {{.name = "id", .title = {"编号", "number"}, .kind = ColumnKind::number},
                            {.name = "text", .title = {"文本", "text"}}}};
    for (std::string& text : texts) table.rows.push_back({.cells = {{"-7"}, {std::move(text)}}});
    return table;
  }
  std::string failure_of(const Table& table, const std::string& path, bool overwrite) {
    try {
      export_table(table, path, overwrite, Language::chinese, desktop);
    } catch (const Failure& failure) {
      return failure.what();
    }
    return "";
  }
  /// What an independent reader, of the system's own Python, sees in the file.
  static std::string printed() {
    // NOLINTNEXTLINE(cert-env33-c): a fixed command
    EXPECT_EQ(std::system("/usr/bin/python3 " CONSOLEDB_TEST_SUPPORT "/print_workbook.py list.xlsx >printed.txt"), 0);
    return read_file("printed.txt");
  }

  ListeningDesktop desktop;
};

TEST_F(ConsoleExport, ACellIsATextWhateverItBeginsWith) {
  const Table table = table_of({"慭镕", "<&\">", "", "=1+1", "@a,b", "-1"});
  EXPECT_EQ(failure_of(table, "list.xlsx", false), "");
  EXPECT_EQ(printed(),
            "sheet1\ns:编号|s:文本\ns:-7|s:慭镕\ns:-7|s:<&\">\ns:-7|\ns:-7|s:=1+1\ns:-7|s:@a,b\ns:-7|s:-1\n"
            "columns 1 to 2: 20.71\n");
  EXPECT_EQ(failure_of(table, "list.csv", false), "");
  EXPECT_EQ(read_file("list.csv"),
            "\xEF\xBB\xBF编号,文本\r\n-7,慭镕\r\n-7,\"<&\"\">\"\r\n-7,\r\n-7,'=1+1\r\n-7,\"'@a,b\"\r\n-7,'-1\r\n");
}

TEST_F(ConsoleExport, AFailureLeavesTheFileThatWasThere) {
  write_file("list.xlsx", "kept");
  const Table too_long = table_of({std::string(32768, 'x')});  // a cell of a workbook holds one less
  EXPECT_THAT(failure_of(too_long, "list.xlsx", false), HasSubstr("is there already"));
  EXPECT_THAT(failure_of(too_long, "list.xlsx", true), HasSubstr("row 2, column 2"));
  EXPECT_EQ(read_file("list.xlsx"), "kept");
  for (const char* path : {"list.ods", "list", "no such folder/list.csv", "no such folder/list.xlsx"}) {
    EXPECT_NE(failure_of(table_of({"x"}), path, true), "") << path;
  }
  EXPECT_THAT(desktop.take_failures(), IsEmpty());
  EXPECT_EQ(failure_of(table_of({"x"}), "list.xlsx", true), "");
  EXPECT_THAT(printed(), HasSubstr("s:x"));
}

TEST_F(ConsoleExport, TheDesktopHearsLinesAndBoxesWithoutTheirControlCharacters) {
  init_database_server(nullptr, "c");
  WriteLog("a\x1b[31m%s\n", "b");
  EXPECT_EQ(simplemsgboxstryesno("go\x1b on?"), message_box::no);
  EXPECT_THAT(desktop.take_failures(), ElementsAre("a\uFFFD[31mb"));
  EXPECT_THAT(desktop.take_messages(), ElementsAre("c: go\uFFFD on?"));
  EXPECT_THAT(desktop.take_failures(), IsEmpty());
}

TEST(ConsolePage, ACheckListAndATreeKeepTheirMarks) {
  ui::MemoryCheckList list;
  list.InsertItem(0, "a");
  list.SetItemData(0, 7);
  list.SetCheckbox(0, 1, 1);
  ui::MemoryTree tree;
  tree.SetCheck(tree.InsertItem("t", 4, 4, nullptr), true);
  const Page page{.tree = tree_of(tree, {{4, "kind", {"类", "kind"}}}, true),
                  .table = table_of(list, {{"id", {"编号", "number"}, ColumnKind::number}, {"x", {}}, {"y", {}}})};
  EXPECT_EQ(to_json(page).dump(), R"({"items":[{"depth":0,"kind":"kind","id":0,"text":"t","checked":true}],)"
                                  R"("rows":[{"id":7,"x":"a","y":{"text":"","checked":true}}]})");
}

}  // namespace
}  // namespace consoledb::console
