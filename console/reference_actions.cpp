#include <algorithm>

#include "console/border.h"
#include "console/catalogue.h"
#include "console/clean_up_kinds.h"
#include "console/database.h"
#include "console/named_rows.h"
#include "console/scope.h"
#include "consoledb/admin.h"

namespace consoledb::console {
namespace {

/// A table of names with remarks: what the module offers for it.
struct Reference {
  const NamedRows* rows;
  const char* remark;  ///< the column with it
  void (*insert)(CString name, CString remark) noexcept;
  void (*update)(CString name, CString remark, int id) noexcept;
  int (*erase)(CListCtrl* list) noexcept;
  const char* log_insertion;  ///< null where the module writes the line itself
  const char* log_change;
};

const Reference references[] = {
    {&level_rows, "SecRemark", insert_security_description, update_security_description, delete_security_level,
     "增加密级", "修改密级"},
    {&person_rows, "Remark", insert_leader_inf, update_leader_inf, delete_leader_inf, nullptr, "修改责任人"},
};

/// The first row of each table is reserved.
void require_own(int id) {
  if (id == 1) throw Failure(Text{"编号 1 是保留的", "number 1 is reserved"});
}

FoundRow row_of(const Reference& reference, int id) {
  const NamedRows& kind = *reference.rows;
  auto rows = find_rows(kind.key, {kind.label.c_str(), reference.remark},
                        kind.from + " where " + kind.key + "=" + std::to_string(id));
  if (rows.empty()) throw absent(kind.title, id);
  return rows[0];
}

Fields present(const Reference& reference, int id) {
  const FoundRow row = row_of(reference, id);
  return {{"name", {"名称", "name"}, shown(row.texts[0])}, {"remark", {"备注", "remark"}, shown(row.texts[1])}};
}

void change(const Reference& reference, const Arguments& given, int id) {
  require_own(id);
  const FoundRow row = row_of(reference, id);
  reference.update(given.has("name") ? as_value(given.text("name")) : as_value(row.texts[0]),
                   given.has("remark") ? as_value(given.text("remark")) : as_value(row.texts[1]), id);
}

/// The module takes the row of a list, and its name for the log.
void erase(const Reference& reference, int id) {
  require_own(id);
  ui::MemoryList list({""});
  list.InsertItem(0, as_value(row_of(reference, id).texts[0]).GetString());
  list.SetItemData(0, id);
  list.SelectItem(0, true);
  const int used_by = reference.erase(&list);
  if (used_by == 1) throw Failure(Text{"有终端在使用", "a client has it"});
  if (used_by == 2) throw Failure(Text{"有移动存储登记在使用", "a registered removable storage has it"});
}

void add_actions(const Reference& reference, std::vector<Action>& all) {
  const std::string& name = reference.rows->name;
  const Text& title = reference.rows->title;
  const Parameter number = {.name = name,
                            .help = Text{"{}编号", "the number of the {}"}.with(title),
                            .kind = Kind::row,
                            .required = true,
                            .rows = reference.rows};
  Parameter numbers = number;
  numbers.many = true;
  const Parameter new_name = {
      .name = "name", .help = {"名称", "its name"}, .required = true, .lowest = 1, .highest = 255};
  Parameter name_option = new_name;
  name_option.required = false;
  const Parameter remark = {.name = "remark", .help = {"备注", "a remark"}, .highest = 255};
  const auto present_values = [&reference](int id) { return present(reference, id); };

  all.push_back({.about = {.name = "new-" + name,
                           .title = Text{"新建{}", "create a {}"}.with(title),
                           .module = Right::configuration,
                           .audience = Audience::administrators,
                           .parameters = {new_name, remark}},
                 .beside = reference.rows->view,
                 .perform =
                     [&reference](const Arguments& given, int /*target*/) {
                       reference.insert(as_value(given.text("name")), as_value(given.text("remark")));
                     },
                 .log_action = reference.log_insertion != nullptr ? reference.log_insertion : "",
                 .log_object = [](const Arguments& given, const std::string& /*name*/) { return given.text("name"); }});
  all.push_back({.about = {.name = "edit-" + name,
                           .title = Text{"修改{}；未给的保持不变", "change a {}; what is not given stays"}.with(title),
                           .module = Right::configuration,
                           .audience = Audience::administrators,
                           .parameters = {number, name_option, remark}},
                 .target = name,
                 .present = present_values,
                 .perform = [&reference](const Arguments& given, int id) { change(reference, given, id); },
                 .log_action = reference.log_change});
  all.push_back({.about = {.name = "delete-" + name + "s",
                           .title = Text{"删除{}", "delete {}s"}.with(title),
                           .module = Right::configuration,
                           .audience = Audience::administrators,
                           .parameters = {numbers}},
                 .target = name,
                 .present = present_values,
                 .confirmation =
                     [&reference](const Arguments& /*given*/, int id) {
                       return Text{"删除{}“{}”", "deletes the {} \"{}\""}
                           .with(reference.rows->title)
                           .with(shown(row_of(reference, id).texts[0]));
                     },
                 .perform = [&reference](const Arguments& /*given*/, int id) { erase(reference, id); }});
}

std::size_t place_of(const std::string& name) {
  const auto* const found = std::ranges::find(clean_up_kinds(), name, &CleanUpKind::name);
  return static_cast<std::size_t>(found - clean_up_kinds().begin());
}

Action set_clean_up() {
  Parameter kind = {.name = "kind", .help = {"记录种类", "the kind of record"}, .kind = Kind::choice, .required = true};
  for (const CleanUpKind& one : clean_up_kinds()) kind.choices.push_back({one.name, one.title});
  const Parameter days = {.name = "days",
                          .help = {"保留多少天；0 为永久", "for how many days they are kept; 0 for ever"},
                          .kind = Kind::number,
                          .required = true,
                          .highest = 36500};
  return {.about = {.name = "set-cleanup",
                    .title = {"设定一种记录的保留天数", "set for how many days records of a kind are kept"},
                    .module = Right::configuration,
                    .audience = Audience::administrators,
                    .parameters = {kind, days}},
          .beside = "cleanup",
          .perform =
              [](const Arguments& given, int /*target*/) {
                CleanUpSettings settings = read_clean_up();
                settings[place_of(given.text("kind"))] = given.number("days");
                save_clean_up(settings);
              },
          .log_action = "修改清理设置",
          .log_object = [](const Arguments& given,
                           const std::string& /*name*/) { return given.text("kind") + " " + given.text("days"); }};
}

}  // namespace

std::vector<Action> reference_actions() {
  std::vector<Action> all;
  for (const Reference& reference : references) add_actions(reference, all);
  all.push_back(set_clean_up());
  return all;
}

}  // namespace consoledb::console
