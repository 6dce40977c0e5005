#include <gmock/gmock.h>

#include <sstream>

#include "consoledb/lists.h"
#include "platform/paths.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/world.h"
#include "ui/memory/list.h"

namespace consoledb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Its application notes what it is asked; the call number `fails_at` fails.
class DesktopWithSpreadsheet : public test::FakeDesktop {
 public:
  std::unique_ptr<Spreadsheet> start_spreadsheet() override {
    if (throws) throw std::runtime_error("it does not start");
    return std::make_unique<Application>(*this);
  }
  std::vector<std::string> calls;
  std::size_t fails_at = 0;

 private:
  struct Application : Spreadsheet {
    explicit Application(DesktopWithSpreadsheet& owner) : desktop(owner) {}
    ~Application() override { desktop.calls.emplace_back("let go"); }
    void open(const char* file, const char* sheet) override { note("open", file, sheet); }
    void set_cell(int row, int column, const char* text) override { note(row, column, text); }
    void set_column_widths(int count, int width) override { note("widths", count, width); }
    void show() override { note("show"); }
    void note(const auto& first, const auto&... rest) const {
      std::ostringstream call;
      call << first;
      ((call << ' ' << rest), ...);
      desktop.calls.push_back(call.str());
      if (desktop.calls.size() == desktop.fails_at) throw std::runtime_error("the application does not answer");
    }
    DesktopWithSpreadsheet& desktop;
  };
};

class SpreadsheetExport : public test::WorkingDirectory {
 protected:
  SpreadsheetExport() { get_global_initdb()->desktop = &desktop; }
  DesktopWithSpreadsheet desktop;
  const std::string path = platform::path_beside_program("hc.xlt");
};

TEST_F(SpreadsheetExport, CopiesTheListInOrder) {
  ui::MemoryList list({"编号", "名称"});
  list.InsertItem(0, "007");
  list.SetItemText(0, 1, "慭");
  list.InsertItem(0, "2");
  EXPECT_EQ(ExportExcelFile(&list), path.c_str());
  EXPECT_THAT(desktop.calls, ElementsAre("open " + path + " sheet1", "1 1 编号", "1 2 名称", "widths 2 20", "2 1 2",
                                         "2 2 ", "3 1 007", "3 2 慭", "show", "let go"));
  EXPECT_THAT(take_log(), IsEmpty());

  const std::size_t whole = desktop.calls.size();
  for (desktop.fails_at = 1; desktop.fails_at < whole; ++desktop.fails_at) {
    desktop.calls.clear();
    EXPECT_EQ(ExportExcelFile(&list), "");
    EXPECT_THAT(desktop.calls, SizeIs(desktop.fails_at + 1)) << "nothing follows the failure but letting go";
    EXPECT_THAT(take_log(), SizeIs(1));
  }
}

TEST_F(SpreadsheetExport, HeadingsAreCutBetweenCharacters) {
  const std::string even(254, 'x');
  ui::MemoryList list({CString(even + "yz"), CString(even + "慭"), CString("慭" + even), CString(even + "\x91")});
  ExportExcelFile(&list);
  EXPECT_THAT(desktop.calls, ElementsAre(testing::_, "1 1 " + even + "y", "1 2 " + even, "1 3 慭" + even.substr(1),
                                         "1 4 " + even + "\x91", "widths 4 20", "show", "let go"));
}

TEST_F(SpreadsheetExport, WithoutAnApplicationNothingIsDone) {
  ui::MemoryList list({"x"});
  test::FakeDesktop without;
  get_global_initdb()->desktop = &without;
  EXPECT_EQ(ExportExcelFile(&list), "");
  EXPECT_THAT(take_log(), IsEmpty());

  get_global_initdb()->desktop = &desktop;
  EXPECT_EQ(ExportExcelFile(nullptr), "");
  desktop.throws = true;
  EXPECT_EQ(ExportExcelFile(&list), "");
  EXPECT_THAT(desktop.calls, IsEmpty());
  EXPECT_THAT(take_log(), SizeIs(2));
}

}  // namespace
}  // namespace consoledb
