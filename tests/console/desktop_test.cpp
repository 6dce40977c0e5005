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

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class TerminalDesktop : public test::WorkingDirectory {
 protected:
  void use(const std::string& path) {
    desktop.emplace(path);
    get_global_initdb()->desktop = &*desktop;
  }
  /// What an independent reader, of the system's own Python, sees in the file.
  static std::string printed(const std::string& path) {
    const std::string command =
        "/usr/bin/python3 " CONSOLEDB_TEST_SUPPORT "/print_workbook.py " + path + " >printed.txt";
    EXPECT_EQ(std::system(command.c_str()), 0);  // NOLINT(cert-env33-c): a fixed command
    return std::string(ui::to_gbk(read_file("printed.txt")).view());
  }
  std::optional<ConsoleDesktop> desktop;
};

TEST_F(TerminalDesktop, ExportsAWorkbook) {
  use("list.xlsx");
  ui::MemoryList list({"编号", "姓名", ""});
  for (const char* name : {"慭镕", "<&\">", ""}) {
    list.InsertItem(0, "007");
    list.SetItemText(0, 1, name);
    list.SetItemText(0, 2, "=1+1");
  }
  EXPECT_THAT(ExportExcelFile(&list), Not(CString()));
  EXPECT_EQ(printed("list.xlsx"),
            "sheet1\n"
            "s:编号|s:姓名|\n"
            "s:007||s:=1+1\n"
            "s:007|s:<&\">|s:=1+1\n"
            "s:007|s:慭镕|s:=1+1\n"
            "columns 1 to 3: 20.71\n");

  ui::MemoryList empty({});
  EXPECT_THAT(ExportExcelFile(&empty), Not(CString()));
  EXPECT_EQ(printed("list.xlsx"), "sheet1\n");
  EXPECT_THAT(take_log(), IsEmpty());
}

TEST_F(TerminalDesktop, AFailureLeavesNoFile) {
  ui::MemoryList list({"x"});
  use("");
  EXPECT_EQ(ExportExcelFile(&list), "");
  EXPECT_THAT(take_log(), IsEmpty());
  use("no such folder/list.xlsx");
  EXPECT_EQ(ExportExcelFile(&list), "");
  use("list.xlsx");
  list.InsertItem(0, std::string(32768, 'x').c_str());  // a cell holds one less
  EXPECT_EQ(ExportExcelFile(&list), "");
  EXPECT_THAT(take_log(), SizeIs(2));
  EXPECT_FALSE(std::filesystem::exists("list.xlsx"));
}

TEST_F(TerminalDesktop, MessagesGoToTheErrorStream) {
  use("");
  init_database_server(nullptr, "标题");
  testing::internal::CaptureStderr();
  EXPECT_EQ(simplemsgbox(1), message_box::ok);
  EXPECT_EQ(simplemsgboxstryesno("删除？"), message_box::no);
  EXPECT_EQ(ui::to_gbk(testing::internal::GetCapturedStderr()), "标题: \n标题: 删除？\n");
}

}  // namespace
}  // namespace consoledb::console
