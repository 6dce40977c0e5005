#include "platform/win32/spreadsheet.h"

#include "platform/win32/automation.h"

namespace consoledb::platform {
namespace {

/// The numbers of the application's members.
namespace member {
constexpr DISPID workbooks = 0x23C;
constexpr DISPID add = 0xB5;
constexpr DISPID worksheets = 0x1EE;
constexpr DISPID item = 0xAA;
constexpr DISPID cells = 0xEE;
constexpr DISPID columns = 0xF1;
constexpr DISPID column_width = 0xF2;
constexpr DISPID visible = 0x22E;
}  // namespace member

class AutomatedSpreadsheet final : public Spreadsheet {
 public:
  /// @return whether the application is there.
  bool start() {
    CLSID application;
    if (FAILED(CLSIDFromProgID(L"Excel.Application", &application))) return false;
    IDispatch* started = nullptr;
    if (FAILED(CoCreateInstance(application, nullptr, CLSCTX_ALL, IID_IDispatch, reinterpret_cast<void**>(&started))))
      return false;
    application_ = AutomationObject(started);
    return started != nullptr;
  }

  void open(const char* workbook_template, const char* sheet) override {
    const AutomationObject workbooks = application_.get(member::workbooks);
    const Variant template_path(workbook_template);
    const AutomationObject workbook = workbooks.call(member::add, {&template_path});
    const AutomationObject worksheets = workbook.get(member::worksheets);
    const Variant name(sheet);
    sheet_ = worksheets.get(member::item, {&name});
    cells_ = sheet_.get(member::cells);
  }

  void set_cell(int row, int column, const char* text) override {
    const Variant row_index{LONG{row}};
    const Variant column_index{LONG{column}};
    const Variant value(text);
    cells_.put(member::item, {&row_index, &column_index, &value});
  }

  void set_column_widths(int count, int width) override {
    const AutomationObject columns = sheet_.get(member::columns);
    const Variant value{LONG{width}};
    for (LONG index = 1; index <= count; ++index) {
      const Variant column_index(index);
      columns.get(member::item, {&column_index}).put(member::column_width, {&value});
    }
  }

  void show() override {
    const Variant shown(true);
    application_.put(member::visible, {&shown});
  }

 private:
  ComApartment apartment_;  // outlives the objects
  AutomationObject application_;
  AutomationObject sheet_;
  AutomationObject cells_;
};

}  // namespace

std::unique_ptr<Spreadsheet> start_spreadsheet_application() {
  auto spreadsheet = std::make_unique<AutomatedSpreadsheet>();
  if (!spreadsheet->start()) return nullptr;
  return spreadsheet;
}

}  // namespace consoledb::platform
