#include <set>

#include "console/border.h"
#include "console/catalogue.h"
#include "console/database.h"
#include "console/desktop.h"
#include "console/export.h"
#include "console/scope.h"
#include "console/script_file.h"
#include "consoledb/policy.h"

namespace consoledb::console {
namespace {

constexpr const char* rule_endings[] = {".plo"};

/// What the module writes into a rule file.
constexpr StatementPair rule_pairs[] = {
    {"delete from QD_Policy_RemoveDev where HDID=%d",
     "INSERT INTO QD_Policy_RemoveDev (HDID,DevID,RegCreat,RegRead,RegWrite,RegRename,RegDel,pState) VALUES "
     "(%d,%d,%d,%d,%d,%d,%d,0)"},
    {"delete from QD_Policy_RemoveAntiVirus where HDID=%d",
     "INSERT INTO QD_Policy_RemoveAntiVirus (HDID, nState) VALUES (%d,1)"}};
constexpr std::size_t of_rights = 0;

std::string listed(const std::set<int>& numbers) {
  std::string all;
  for (const int number : numbers) all += (all.empty() ? "" : ",") + std::to_string(number);
  return all;
}

template <class From>
std::set<int> found(const std::set<int>& numbers, const char* key, const From& from) {
  std::set<int> present;
  if (numbers.empty()) return present;
  for (const FoundRow& row : find_rows(key, {}, from(listed(numbers)))) present.insert(row.key);
  return present;
}

std::set<int> clients_in_scope(const std::set<int>& clients) {
  return found(clients, "HDID", [](const std::string& numbers) {
    return "QD_client_Info where HDID in (" + numbers + ")" + scope_clause("DepNameID");
  });
}

/// A device that is gone stands in rule files too, so an administrator's are not looked up.
std::set<int> devices_in_scope(const std::set<int>& devices) {
  if (account_at_hand().sees_all()) return devices;
  return found(devices, "ID", [](const std::string& numbers) {
    return "QD_Policy_RemoveReg where ID in (" + numbers + ")" + scope_clause("DepID");
  });
}

/// A client and a device.
using Usage = std::pair<int, int>;

/// The rights that clients have already: what an account exports it may import.
std::set<Usage> present_rights(const std::set<int>& clients, const std::set<int>& devices) {
  std::set<Usage> rights;
  if (clients.empty() || devices.empty()) return rights;
  for (const FoundRow& row : find_all_rows(
           "ID", {"HDID", "DevID"},
           "QD_Policy_RemoveDev where HDID in (" + listed(clients) + ") and DevID in (" + listed(devices) + ")")) {
    rights.emplace(row.number(0), row.number(1));
  }
  return rights;
}

[[noreturn]] void refuse_row(const Text& what, int number, const ScriptRow& row) {
  throw Failure(Text{"没有{} {}（第 {} 行），未执行任何一行", "there is no {} {} (line {}); none was run"}
                    .with(what)
                    .with(number)
                    .with(row.line));
}

/// Accepts the rules of clients in the scope.
class RuleCheck {
 public:
  /// @throws Failure of the first line whose client or device is outside
  void accept(std::span<const ScriptRow> rows) {
    std::set<int> clients;
    std::set<int> devices;
    std::set<int> users;
    std::set<int> losing;
    for (const ScriptRow& row : rows) {
      if (!clients_.contains(row.number(0))) clients.insert(row.number(0));
      if (row.pair != of_rights) continue;
      if (!devices_.contains(row.number(1))) {
        devices.insert(row.number(1));
        users.insert(row.number(0));
      }
      if (!with_rights_.contains(row.number(0))) losing.insert(row.number(0));
    }
    clients_.merge(clients_in_scope(clients));
    for (const int device : devices_in_scope(devices)) {
      devices_.insert(device);
      devices.erase(device);
    }
    const std::set<Usage> present = present_rights(users, devices);
    for (const ScriptRow& row : rows) {
      if (!clients_.contains(row.number(0))) refuse_row({"终端", "client"}, row.number(0), row);
      if (row.pair != of_rights) {
        with_antivirus_.insert(row.number(0));
        continue;
      }
      if (!devices_.contains(row.number(1)) && !present.contains({row.number(0), row.number(1)}))
        refuse_row({"移动存储设备", "device"}, row.number(1), row);
      ++rights_;
    }
    if (!losing.empty()) {
      lost_ += count_rows("QD_Policy_RemoveDev where pState<>2 and HDID in (" + listed(losing) + ")");
    }
    with_rights_.merge(losing);
  }

  void require_rules() const {
    if (clients_.empty()) throw Failure(Text{"文件中没有规则", "the file holds no rules"});
  }

  /// What will be lost.
  [[nodiscard]] Text question() const {
    return Text{
        "重写 {} 台终端的设备权限（现有 {} 项；文件中有 {} 项，每台终端只留最后一项）和 {} 台终端的防病毒策略",
        "replaces the rights of {} clients on registered devices (there are {}; the file holds {}, of which each "
        "client keeps the last alone) and the antivirus policies of {} clients"}
        .with(static_cast<long long>(with_rights_.size()))
        .with(lost_)
        .with(rights_)
        .with(static_cast<long long>(with_antivirus_.size()));
  }

 private:
  std::set<int> clients_;  ///< that were accepted
  std::set<int> devices_;
  std::set<int> with_rights_;
  std::set<int> with_antivirus_;
  int rights_ = 0;
  int lost_ = 0;
};

/// @throws Failure where the file holds anything but rules of clients in the scope
ScriptFile accepted(const Arguments& given, RuleCheck& check) {
  return {given.text("file"), rule_pairs, [&](std::span<const ScriptRow> rows) { check.accept(rows); }};
}

void import_rules(const Arguments& given, int /*target*/) {
  RuleCheck check;
  const ScriptFile file = accepted(given, check);
  check.require_rules();
  ListeningDesktop& desktop = ListeningDesktop::at_hand();
  desktop.choose_file(file.path());
  read_rule_import();
  desktop.choose_file({});
}

Text import_question(const Arguments& given, int /*target*/) {
  RuleCheck check;
  accepted(given, check);
  check.require_rules();
  return check.question();
}

/// The department or the client whose rules are written.
struct Exported {
  int id;
  bool is_department;
};

/// @throws Failure where it has no rules
Exported exported(const Arguments& given) {
  if (given.has("department") == given.has("client")) {
    wrong(Text{"请给 department 或 client 之一", "give a department or a client"});
  }
  const Exported what = {.id = given.number(given.has("client") ? "client" : "department"),
                         .is_department = given.has("department")};
  bool has_rules = false;
  if (what.is_department) {
    const std::string of_clients =
        " R join QD_client_Info C on C.HDID=R.HDID where C.DepNameID=" + std::to_string(what.id);
    has_rules =
        count_rows("QD_Policy_RemoveDev" + of_clients, 1) + count_rows("QD_Policy_RemoveAntiVirus" + of_clients, 1) > 0;
  } else {
    ui::MemoryList list({""});
    list.InsertItem(0, "");
    list.SetItemData(0, what.id);
    list.SelectItem(0, true);
    has_rules = isable_show_export_user(&list) != 0;
  }
  if (!has_rules) throw Failure(Text{"没有可导出的规则", "there are no rules to export"});
  return what;
}

void export_rules(const Arguments& given, int /*target*/) {
  const Exported what = exported(given);
  UnfinishedFile file(given.text("file"), rule_endings, given.has("overwrite"));
  const auto path = file.path().u8string();
  ListeningDesktop& desktop = ListeningDesktop::at_hand();
  desktop.choose_file(typed(std::string(path.begin(), path.end())));
  write_rule_export(what.id, what.is_department ? 1 : 0);
  desktop.choose_file({});
  if (desktop.has_failures()) throw Failure(Text{"未能导出规则", "the rules were not exported"});
  file.put_in_place();
}

}  // namespace

std::vector<Action> rule_actions() {
  const Parameters export_options = {
      {.name = "file",
       .help = {"规则文件，以 .plo 结尾", "a file that ends in .plo"},
       .kind = Kind::file_to_write,
       .required = true},
      department_option(),
      {.name = "client", .help = {"只要此终端", "of this client alone"}, .kind = Kind::client},
      {.name = "overwrite", .help = {"文件已存在时覆盖", "replace the file where there is one"}, .kind = Kind::flag}};
  const Parameter file = {.name = "file",
                          .help = {"规则文件", "a file that export-rules wrote"},
                          .kind = Kind::file_to_read,
                          .required = true};
  // The module writes the lines of the operation log itself.
  return {
      {.about = {.name = "export-rules",
                 .title = {"导出部门或终端的设备权限和防病毒策略到文件",
                           "write the rights and antivirus policies of a department's clients, or of one, into a file"},
                 .module = Right::removable_storage,
                 .audience = Audience::operators,
                 .parameters = export_options},
       .beside = "device-rights",
       .perform = export_rules},
      {.about = {.name = "import-rules",
                 .title = {"从文件导入设备权限和防病毒策略", "take rights and antivirus policies from a file"},
                 .module = Right::removable_storage,
                 .audience = Audience::operators,
                 .parameters = {file}},
       .beside = "device-rights",
       .confirmation = import_question,
       .perform = import_rules,
       .turn = "device rights"},
  };
}

}  // namespace consoledb::console
