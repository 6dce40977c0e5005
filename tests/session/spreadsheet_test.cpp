#include <gmock/gmock.h>

#include <optional>

#include "consoledb/lists.h"
#include "platform/paths.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/memory_controls.h"
#include "tests/support/world.h"

namespace consoledb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Notes what the application is asked; the call number `fails_at` fails.
struct Notes {
  std::vector<std::string> calls;
  std::optional<std::size_t> fails_at;

  void add(const std::string& call) {
    calls.push_back(call);
    if (calls.size() == fails_at) throw std::runtime_error("the application does not answer");
  }
};

class FakeSpreadsheet : public Spreadsheet {
 public:
  explicit FakeSpreadsheet(Notes& notes) : notes_(notes) {}
  ~FakeSpreadsheet() override { notes_.calls.emplace_back("let go"); }
  void open(const char* workbook_template, const char* sheet) override {
    notes_.add(std::string("open ") + workbook_template + " " + sheet);
  }
  void set_cell(int row, int column, const char* text) override {
    notes_.add(std::to_string(row) + "," + std::to_string(column) + " " + text);
  }
  void set_column_widths(int count, int width) override {
    notes_.add("widths " + std::to_string(count) + " " + std::to_string(width));
  }
  void show() override { notes_.add("show"); }

 private:
  Notes& notes_;
};

class DesktopWithSpreadsheet : public test::FakeDesktop {
 public:
  std::unique_ptr<Spreadsheet> start_spreadsheet() override {
    if (throws) throw std::runtime_error("it does not start");
    return std::make_unique<FakeSpreadsheet>(notes);
  }
  Notes notes;
};

class SpreadsheetExport : public test::WorkingDirectory {
 protected:
  SpreadsheetExport() { get_global_initdb()->desktop = &desktop; }

  DesktopWithSpreadsheet desktop;
  std::vector<std::string>& calls = desktop.notes.calls;
  const std::string path = platform::path_beside_program("hc.xlt");
};

TEST_F(SpreadsheetExport, CopiesTheListInOrder) {
  ui::MemoryList list({"编号", "名称"});
  for (const char* name : {"慭", "2"}) {
    list.InsertItem(0, "007");
    list.SetItemText(0, 1, name);
  }
  EXPECT_EQ(ExportExcelFile(&list), path.c_str());
  EXPECT_THAT(calls, ElementsAre("open " + path + " sheet1", "1,1 编号", "1,2 名称", "widths 2 20", "2,1 007", "2,2 2",
                                 "3,1 007", "3,2 慭", "show", "let go"));
  EXPECT_THAT(take_log(), IsEmpty());

  const std::vector<std::string> whole = calls;
  for (std::size_t failing = 1; failing < whole.size(); ++failing) {
    calls.clear();
    desktop.notes.fails_at = failing;
    EXPECT_EQ(ExportExcelFile(&list), "");
    EXPECT_THAT(calls, SizeIs(failing + 1)) << "nothing follows the failure but letting go";
    EXPECT_THAT(take_log(), SizeIs(1));
  }
}

TEST_F(SpreadsheetExport, AListWithoutColumnsIsAnEmptySheet) {
  ui::MemoryList list({});
  list.InsertItem(0, "hidden");
  EXPECT_EQ(ExportExcelFile(&list), path.c_str());
  EXPECT_THAT(calls, ElementsAre("open " + path + " sheet1", "widths 0 20", "show", "let go"));
}

TEST_F(SpreadsheetExport, HeadingsAreCutBetweenCharacters) {
  const std::string even(254, 'x');
  struct Case {
    std::string heading, shown;
  };
  for (const Case& c :
       {Case{even + "yz", even + "y"}, Case{even + "慭", even}, Case{"慭" + even, "慭" + even.substr(1)},
        Case{even + "\x91", even + "\x91"}, Case{even + "y", even + "y"}}) {
    ui::MemoryList list({CString(c.heading)});
    calls.clear();
    EXPECT_EQ(ExportExcelFile(&list), path.c_str());
    EXPECT_EQ(calls.at(1), "1,1 " + c.shown);
  }
}

TEST_F(SpreadsheetExport, WithoutAnApplicationNothingIsDone) {
  ui::MemoryList list({"x"});
  test::FakeDesktop without;
  get_global_initdb()->desktop = &without;
  EXPECT_EQ(ExportExcelFile(&list), "");
  EXPECT_THAT(take_log(), IsEmpty());

  get_global_initdb()->desktop = &desktop;
  EXPECT_EQ(ExportExcelFile(nullptr), "");
  EXPECT_THAT(calls, IsEmpty());
  desktop.throws = true;
  EXPECT_EQ(ExportExcelFile(&list), "");
  EXPECT_THAT(take_log(), SizeIs(2));
}

}  // namespace
}  // namespace consoledb
