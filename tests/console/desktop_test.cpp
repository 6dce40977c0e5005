#include "console/desktop.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "consoledb/lists.h"
#include "tests/support/world.h"
#include "ui/memory/list.h"
#include "ui/text.h"

namespace consoledb::console {
namespace {

using testing::SizeIs;

class TerminalDesktop : public test::WorkingDirectory {
 protected:
  static CString exported(CListCtrl& list, const std::string& path) {
    ConsoleDesktop desktop(path);
    get_global_initdb()->desktop = &desktop;
    return ExportExcelFile(&list);
  }
  /// What an independent reader, of the system's own Python, sees in the file.
  static std::string printed() {
    // NOLINTNEXTLINE(cert-env33-c): a fixed command
    EXPECT_EQ(std::system("/usr/bin/python3 " CONSOLEDB_TEST_SUPPORT "/print_workbook.py list.xlsx >printed.txt"), 0);
    return std::string(ui::to_gbk(read_file("printed.txt")).view());
  }
};

TEST_F(TerminalDesktop, ExportsAWorkbook) {
  ui::MemoryList list({"编号", "姓名", ""});
  for (const char* name : {"慭镕", "<&\">", ""}) {
    list.InsertItem(0, "007");
    list.SetItemText(0, 1, name);
    list.SetItemText(0, 2, "=1+1");
  }
  EXPECT_NE(exported(list, "list.xlsx"), "");
  EXPECT_EQ(printed(),
            "sheet1\n"
            "s:编号|s:姓名|\n"
            "s:007||s:=1+1\n"
            "s:007|s:<&\">|s:=1+1\n"
            "s:007|s:慭镕|s:=1+1\n"
            "columns 1 to 3: 20.71\n");
  ui::MemoryList empty({});
  EXPECT_NE(exported(empty, "list.xlsx"), "");
  EXPECT_EQ(printed(), "sheet1\n");
}

TEST_F(TerminalDesktop, AFailureLeavesNoFile) {
  ui::MemoryList list({"x"});
  EXPECT_EQ(exported(list, ""), "");
  EXPECT_THAT(take_log(), SizeIs(0));
  EXPECT_EQ(exported(list, "no such folder/list.xlsx"), "");
  list.InsertItem(0, std::string(32768, 'x').c_str());  // a cell holds one less
  EXPECT_EQ(exported(list, "list.xlsx"), "");
  EXPECT_THAT(take_log(), SizeIs(2));
  EXPECT_FALSE(std::filesystem::exists("list.xlsx"));
}

TEST_F(TerminalDesktop, MessagesGoToTheErrorStreamAsTheyDoWithoutADesktop) {
  ConsoleDesktop in_utf8("");
  init_database_server(nullptr, "标题");
  for (Desktop* desktop : {static_cast<Desktop*>(&in_utf8), static_cast<Desktop*>(nullptr)}) {
    get_global_initdb()->desktop = desktop;
    testing::internal::CaptureStderr();
    EXPECT_EQ(simplemsgbox(1), message_box::ok);
    EXPECT_EQ(simplemsgboxstryesno("删除？"), message_box::no);
    const std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_EQ(desktop != nullptr ? ui::to_gbk(shown) : shown.c_str(), "标题: \n标题: 删除？\n");
  }
}

}  // namespace
}  // namespace consoledb::console
