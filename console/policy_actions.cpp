#include <algorithm>
#include <array>

#include "console/border.h"
#include "console/catalogue.h"
#include "console/database.h"
#include "console/desktop.h"
#include "console/device_rows.h"
#include "console/scope.h"
#include "consoledb/policy.h"

namespace consoledb::console {
namespace {

/// Which of several things is allowed or recorded: 1 or 0 each, in the order of their choices.
template <std::size_t size>
using Flags = std::array<int, size>;

const std::vector<Choice>& right_choices() {
  static const std::vector<Choice> all = {{"create", {"创建文件", "create files"}},
                                          {"read", {"读文件", "read them"}},
                                          {"write", {"写文件", "write them"}},
                                          {"rename", {"重命名文件", "rename them"}},
                                          {"delete", {"删除文件", "delete them"}}};
  return all;
}

const std::vector<Choice>& audit_choices() {
  static const std::vector<Choice> all = {{"files", {"文件操作", "file operations"}},
                                          {"runs", {"程序运行", "program runs"}},
                                          {"prints", {"打印", "prints"}},
                                          {"screens", {"屏幕", "the screen"}},
                                          {"web", {"网页访问", "web visits"}},
                                          {"mail", {"邮件", "mail"}},
                                          {"chat", {"聊天", "chat"}}};
  return all;
}

template <std::size_t size>
Flags<size> flags_of(const std::vector<Choice>& choices, const std::vector<std::string>& chosen) {
  Flags<size> flags{};
  for (std::size_t at = 0; at < size; ++at) {
    flags[at] = std::ranges::find(chosen, choices[at].name) != chosen.end() ? 1 : 0;
  }
  return flags;
}

/// The names of those that are set, as the parameter takes them.
template <std::size_t size>
std::string chosen_of(const std::vector<Choice>& choices, const Flags<size>& flags) {
  std::string names;
  for (std::size_t at = 0; at < size; ++at) {
    if (flags[at] != 0) names += (names.empty() ? "" : " ") + choices[at].name;
  }
  return names;
}

std::string joined(const std::vector<std::string>& names) {
  std::string all;
  for (const std::string& name : names) all += (all.empty() ? "" : " ") + name;
  return all;
}

/// Changes the client's right on the device where there is one, also one that is marked deleted: it stands again.
/// Otherwise it is made as a rule file's line, since the module makes one by nothing else.
void grant(const Arguments& given, int hdid) {
  const auto [create, read, write, rename, del] = flags_of<5>(right_choices(), given.texts("right"));
  const int device = given.number("device");
  const auto present = find_rows(
      "ID", {}, "QD_Policy_RemoveDev where HDID=" + std::to_string(hdid) + " and DevID=" + std::to_string(device));
  if (ListeningDesktop::at_hand().has_failures()) {
    throw Failure(Text{"无法读取现有的权限", "the rights that there are cannot be read"});
  }
  for (const FoundRow& right : present) save_udisk_use_plc_byid(create, read, write, rename, del, right.key);
  if (!present.empty()) return;
  CString line;
  line.Format(
      "INSERT INTO QD_Policy_RemoveDev (HDID,DevID,RegCreat,RegRead,RegWrite,RegRename,RegDel,pState) VALUES "
      "(%d,%d,%d,%d,%d,%d,%d,0)",
      hdid, device, create, read, write, rename, del);
  read_rule(line);
}

Text withdrawal(const Arguments& /*given*/, int id) {
  return Text{"收回权限 {}（{}），终端不能再使用该设备",
              "withdraws the right {} ({}): the client may no longer use the device"}
      .with(id)
      .with(find_row(right_rows, id));
}

/// One of the two is given: nothing at all is never meant by accident.
std::vector<std::string> recorded(const Arguments& given) {
  if (given.has("record") == given.has("nothing")) {
    wrong(Text{"请给 record 或 nothing 之一", "give what to record, or that it is nothing"});
  }
  return given.texts("record");
}

void set_audit_policy(const Arguments& given, int hdid) {
  const auto [files, runs, prints, screens, web, mail, chat] = flags_of<7>(audit_choices(), recorded(given));
  set_record_plc(hdid, files, runs, prints, screens, web, mail, chat);
}

Fields present_audit_policy(int hdid) {
  Flags<7> flags{};
  auto& [files, runs, prints, screens, web, mail, chat] = flags;
  get_record_plc(hdid, &files, &runs, &prints, &screens, &web, &mail, &chat);
  return {{"record", {"记录", "recorded"}, chosen_of(audit_choices(), flags)}};
}

/// A client without a mode is one of registered devices alone, and is given none.
void set_mode(const Arguments& given, int hdid) { set_antivirus_state(hdid, given.text("mode") == "all" ? 1 : 0); }

Fields present_mode(int hdid) {
  constexpr int all_devices = 1;  // and 0
  constexpr int registered_devices = 2;
  const int state = get_antivirus_state(hdid);
  const char* mode = state == 0 || state == all_devices           ? "all"
                     : state == -1 || state == registered_devices ? "registered"
                                                                  : "";
  return {{"mode", {"可用设备", "may use"}, mode}};
}

Parameter clients() {
  return {.name = "client",
          .help = {"终端编号", "the client's number"},
          .kind = Kind::client,
          .required = true,
          .many = true};
}

}  // namespace

std::vector<Action> policy_actions() {
  const Parameter device = {.name = "device",
                            .help = {"设备编号", "the device's number"},
                            .kind = Kind::row,
                            .required = true,
                            .rows = &device_rows};
  const Parameter rights = {
      .name = "right",
      .help = {"允许的操作，可给多个；其余不允许", "what they may do; there may be several, and all else they may not"},
      .kind = Kind::choice,
      .required = true,
      .many = true,
      .choices = right_choices()};
  const Parameter right_numbers = {.name = "right",
                                   .help = {"权限编号", "the right's number"},
                                   .kind = Kind::row,
                                   .required = true,
                                   .many = true,
                                   .rows = &right_rows};
  const Parameter record = {
      .name = "record",
      .help = {"记录的活动，可给多个；其余不记录", "what is recorded; there may be several, and all else is not"},
      .kind = Kind::choice,
      .many = true,
      .choices = audit_choices()};
  const Parameter nothing = {.name = "nothing", .help = {"什么都不记录", "record nothing"}, .kind = Kind::flag};
  const Parameter mode = {
      .name = "mode",
      .help = {"可用哪些移动存储设备", "which removable storage they may use"},
      .kind = Kind::choice,
      .required = true,
      .choices = {{"all", {"所有设备", "all devices"}}, {"registered", {"仅注册设备", "registered devices alone"}}}};
  return {
      {.about = {.name = "grant",
                 .title = {"授予终端对登记设备的权限", "let clients use a registered device"},
                 .module = Right::removable_storage,
                 .audience = Audience::operators,
                 .parameters = {device, clients(), rights}},
       .target = "client",
       .perform = grant,
       .turn = "device rights",
       .log_action = "授予设备权限",
       .log_object =
           [](const Arguments& given, const std::string& name) {
             return name + " " + find_row(device_rows, given.number("device")) + " " + joined(given.texts("right"));
           }},
      {.about = {.name = "revoke",
                 .title = {"收回终端对登记设备的权限", "withdraw clients' rights on registered devices"},
                 .module = Right::removable_storage,
                 .audience = Audience::operators,
                 .parameters = {right_numbers}},
       .target = "right",
       .confirmation = withdrawal,
       .perform = [](const Arguments& /*given*/, int id) { del_udisk_use_plc_byid(id); },
       .turn = "device rights",
       .log_action = "收回设备权限"},
      {.about = {.name = "set-audit-policy",
                 .title = {"设定记录终端的哪些活动", "set which activity of clients is recorded"},
                 .module = Right::security_audit,
                 .audience = Audience::operators,
                 .parameters = {clients(), record, nothing}},
       .target = "client",
       .present = present_audit_policy,
       .perform = set_audit_policy,
       .turn = "audit policies",
       .log_action = "修改审计策略",
       .log_object =
           [](const Arguments& given, const std::string& name) {
             return name + " " + (given.has("nothing") ? "nothing" : joined(given.texts("record")));
           }},
      {.about = {.name = "set-device-mode",
                 .title = {"设定终端可用哪些移动存储设备", "set which removable storage clients may use"},
                 .module = Right::removable_storage,
                 .audience = Audience::operators,
                 .parameters = {clients(), mode}},
       .target = "client",
       .present = present_mode,
       .perform = set_mode,
       .log_action = "修改移动存储模式",
       .log_object = [](const Arguments& given, const std::string& name) { return name + " " + given.text("mode"); }},
  };
}

}  // namespace consoledb::console
