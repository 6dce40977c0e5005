#include "console/description.h"

#include <algorithm>

#include "console/catalogue.h"
#include "console/database.h"
#include "console/named_rows.h"
#include "console/record_kinds.h"

namespace consoledb::console {
namespace {

template <class Described>
const Described* find(std::span<const Described> all, const std::string& full_name) {
  const auto found = std::ranges::find(all, full_name, [](const Described& one) { return one.about.full_name(); });
  return found != all.end() ? &*found : nullptr;
}

template <class Described>
std::vector<Described> joined(std::initializer_list<std::vector<Described>> parts) {
  std::vector<Described> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace

Parameters View::all_parameters() const {
  Parameters all = about.parameters;
  if (columns.empty()) return all;
  if (std::ranges::any_of(columns, [](const Column& column) { return !column.sql.empty(); })) {
    all.push_back({.name = "where",
                   .help = {"条件，如 department=市场部 或 \"user~王\"；可给多个",
                            "a condition, such as department=市场部 or \"user~王\"; there may be several"},
                   .kind = Kind::condition,
                   .many = true});
  }
  all.push_back({.name = "sort", .help = {"按此列排序", "sort by this column"}, .kind = Kind::column});
  all.push_back({.name = "descending", .help = {"降序", "sort in descending order"}, .kind = Kind::flag});
  all.push_back(
      {.name = "export",
       .help = has_pages
                   ? Text{"不显示，全部写入此 .csv 或 .xlsx 文件",
                          "write all, whatever the page, into this .csv or .xlsx file in place of showing it"}
                   : Text{"同时写入此 .csv 或 .xlsx 文件", "write what is shown into this .csv or .xlsx file too"},
       .kind = Kind::file_to_write});
  all.push_back(
      {.name = "overwrite", .help = {"文件已存在时覆盖", "replace the file where there is one"}, .kind = Kind::flag});
  if (!has_pages) return all;
  all.push_back({.name = "search",
                 .help = {"任一列包含此文字", "this text stands in one of the columns"},
                 .kind = Kind::text,
                 .lowest = 1,
                 .highest = 255});
  all.push_back({.name = "count",
                 .help = {"同时统计共有多少条（到 100000 为止）", "tell too how many there are (up to 100,000)"},
                 .kind = Kind::flag});
  all.push_back({.name = "at",
                 .help = {"从这一天的最后一条开始", "begin with the newest of this day, and go on to older ones"},
                 .kind = Kind::day});
  all.push_back({.name = "limit",
                 .help = {"最多显示多少条（1000）", "how many rows at most (1000)"},
                 .kind = Kind::number,
                 .lowest = 1,
                 .highest = most_rows});
  all.push_back({.name = "older-than",
                 .help = {"从上一页给出的位置继续", "go on behind this position, which the page before told"},
                 .kind = Kind::position});
  return all;
}

Source source_of(const Parameter& parameter) {
  switch (parameter.kind) {
    case Kind::client:
      return {.view = "clients", .column = "hdid"};
    case Kind::department:
      return {.view = "departments", .column = "id"};
    case Kind::row:
      return {.view = parameter.rows->view, .column = parameter.rows->column};
    case Kind::record:
      return {.view = "audit " + parameter.records->name, .column = "id"};
    default:
      return {};
  }
}

const Parameter* Action::target_parameter() const {
  const auto found = std::ranges::find(about.parameters, target, &Parameter::name);
  return found != about.parameters.end() ? &*found : nullptr;
}

Parameter department_option() {
  return {.name = "department",
          .help = {"只要此部门（不含下级部门）", "of this department alone, by its number"},
          .kind = Kind::department};
}

Parameter below_option() {
  return {.name = "below",
          .help = {"连同其下级部门（限有权的）", "with the departments below it, as far as they may be seen"},
          .kind = Kind::flag};
}

std::span<const View> views() {
  static const std::vector<View> all = joined(
      {organisation_views(), administration_views(), record_views(), chat_views(), device_views(), policy_views(),
       client_service_views(), encryption_views(), deployment_views(), approval_views(), backup_views()});
  return all;
}

std::span<const Action> actions() {
  static const std::vector<Action> all =
      joined({department_actions(), client_actions(), account_actions(), reference_actions(), record_actions(),
              retention_actions(), device_actions(), policy_actions(), rule_actions(), network_actions(),
              dispatch_actions(), key_actions(), key_file_actions(), encryption_policy_actions(), deployment_actions(),
              template_actions(), request_actions(), backup_actions()});
  return all;
}

const View* find_view(const std::string& full_name) { return find(views(), full_name); }
const Action* find_action(const std::string& full_name) { return find(actions(), full_name); }

}  // namespace consoledb::console
