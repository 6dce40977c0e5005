#include <array>
#include <ctime>

#include "console/border.h"
#include "console/catalogue.h"
#include "console/device_classes.h"
#include "console/record_reading.h"
#include "console/record_views.h"
#include "console/scope.h"
#include "consoledb/policy.h"

namespace consoledb::console {
namespace {

/// Stands between a device's key and its name in one column of the module's list. The name, which may hold anything, is
/// the last.
constexpr char separator = '\x1f';

Columns device_columns() {
  std::string class_words = "ifnull(elt(T.DevLevels+1";
  for (const Text& word : device_classes) class_words += "," + literal(word.zh);
  class_words += "),'')";
  return {
      {"id", {"编号", "number"}, ColumnKind::number, "T.ID"},
      {"device", {"设备", "device"}, ColumnKind::text, "T.DevName"},
      {"department", {"部门", "department"}, ColumnKind::text, "ifnull(D.DepName,'')"},
      {"level", {"密级", "security level"}, ColumnKind::text, "ifnull(L.SecLevel,'')"},
      {"size", {"容量", "size"}, ColumnKind::number, "T.DevSize"},
      {"class", {"类别", "class"}, ColumnKind::text, class_words, device_classes},
      {"person", {"责任人", "responsible"}, ColumnKind::text, "ifnull(P.Name,'')"},
      {"remark", {"备注", "remark"}, ColumnKind::text, "T.Remark"},
      {"key", {"识别码", "key"}, ColumnKind::text, "T.DevKey"},
  };
}

void show_devices(const ViewRequest& request, Page& page) {
  const int department = request.given.number("department");
  std::string sql =
      "select T.ID,concat_ws(_gbk x'1f',replace(T.DevKey,_gbk x'1f',''),T.DevName),ifnull(D.DepName,''),"
      "ifnull(L.SecLevel,''),T.DevSize,T.DevLevels,ifnull(P.Name,''),T.Remark from QD_Policy_RemoveReg T "
      "left join QD_sys_DepartMent D on D.ID=T.DepID left join QD_sys_SecLevel L on L.ID=T.SecLevels "
      "left join QD_sys_Leader P on P.ID=T.LeaderID where 1=1" +
      scope_clause("T.DepID") + request.conditions;
  if (department != 0) sql += department_clause("T.DepID", department, request.given.has("below"));
  const Columns columns = device_columns();
  ui::MemoryList list{std::vector<CString>(columns.size())};
  init_udisk_policy_inf(&list, CString(sql + " order by T.ID desc"));  // the module puts each row above the one before

  Table& table = page.table.emplace(Table{.columns = columns});
  for (int row = 0; row < list.GetItemCount(); ++row) {
    Table::Row& added = table.rows.emplace_back(Table::Row{.id = list.GetItemData(row)});
    const std::string both(list.GetItemText(row, 1).view());
    const std::size_t end = both.find(separator);
    added.cells = {{.text = std::to_string(added.id)}, {.text = shown(CString(both.substr(end + 1)))}};
    for (int column = 2; column <= 7; ++column) added.cells.push_back({.text = shown(list.GetItemText(row, column))});
    added.cells.push_back({.text = shown(CString(both.substr(0, end)))});
  }
}

/// As the module restricts and limits them: its list of today takes a query that replaces its own.
RecordKind uses_of_devices(void (*fill)(CListCtrl* list, const char* sql)) {
  return {.name = "device-use",
          .title = {"移动存储使用；不给日期则为今天", "use of removable storage; today's, unless days are given"},
          .module = Right::removable_storage,
          .table = "QD_RemoveRecord_DevLog",
          .values = {"T.DevName", "T.SysAccount", "''", "T.nTime"},
          .columns = {{"device", {"设备", "device"}, ColumnKind::text, "T.DevName"},
                      {"system_account", {"系统帐户", "system account"}, ColumnKind::text, "T.SysAccount"}},
          .fill = fill,
          .restricted_table = "QD_client_Info"};
}

const RecordKind& uses_of_today() {
  static const RecordKind kind =
      uses_of_devices([](CListCtrl* list, const char* sql) { init_list_udisk_uselog(list, sql); });
  return kind;
}

const RecordKind& uses_of_days() {
  static const RecordKind kind =
      uses_of_devices([](CListCtrl* list, const char* sql) { filter_udisk_use_log(list, sql); });
  return kind;
}

std::string today() {
  const std::time_t now = std::time(nullptr);
  std::array<char, sizeof "2026-01-31"> day{};
  std::strftime(day.data(), day.size(), "%Y-%m-%d", std::localtime(&now));
  return day.data();
}

std::unique_ptr<Reading> read_device_use(const ViewRequest& request) {
  const Arguments& given = request.given;
  const bool names_days = given.has("from") || given.has("to") || given.has("at");
  return names_days ? read_records(uses_of_days(), request) : read_records(uses_of_today(), request, today());
}

}  // namespace

std::vector<View> device_views() {
  return {
      {.about = {.name = "devices",
                 .title = {"登记的移动存储设备", "registered removable storage"},
                 .module = Right::removable_storage,
                 .parameters = {department_option(), below_option()}},
       .columns = device_columns(),
       .fill = show_devices},
      {.about = {.name = uses_of_today().name,
                 .title = uses_of_today().title,
                 .module = Right::removable_storage,
                 .parameters = record_options(uses_of_today())},
       .columns = uses_of_today().all_columns(),
       .has_pages = true,
       .read = read_device_use},
  };
}

}  // namespace consoledb::console
