#include "console/border.h"
#include "console/catalogue.h"
#include "console/named_rows.h"
#include "console/scope.h"
#include "consoledb/admin.h"
#include "consoledb/org.h"

namespace consoledb::console {
namespace {

/// A client, as its editor holds it.
struct ClientRecord {
  CString pc;
  CString work_group;
  CString user;
  CString remark;
  int department = 0;
  int level = 0;
  int person = 0;
};

ClientRecord read_client(int hdid) {
  ClientRecord client;
  if (get_client_inf(hdid, &client.pc, &client.work_group, &client.user, &client.remark, &client.department,
                     &client.level, &client.person) == 0) {
    throw Failure(Text{"无法读取终端", "the client cannot be read"});
  }
  return client;
}

Fields present(int hdid) {
  const ClientRecord client = read_client(hdid);
  return {{"user", {"用户", "user"}, shown(client.user)},
          {"remark", {"备注", "remark"}, shown(client.remark)},
          {"department", {"部门编号", "department"}, client.department},
          {"level", {"密级编号", "security level"}, client.level},
          {"person", {"责任人编号", "responsible person"}, client.person}};
}

/// What was given in place of what was read.
int changed(const Arguments& given, const char* name, int present) {
  return given.has(name) ? given.number(name) : present;
}
CString changed(const Arguments& given, const char* name, const CString& present) {
  return given.has(name) ? as_value(given.text(name)) : as_value(present);
}

void edit(const Arguments& given, int hdid) {
  const ClientRecord client = read_client(hdid);
  if (update_client_inf(hdid, changed(given, "user", client.user), changed(given, "remark", client.remark),
                        changed(given, "person", client.person), changed(given, "level", client.level),
                        changed(given, "department", client.department)) == 0) {
    throw Failure(Text{"未能修改终端", "the client was not changed"});
  }
}

/// As the client list's editor writes it.
void assign(const Arguments& given, int hdid) {
  const ClientRecord client = read_client(hdid);
  update_user_inf_ok(as_value(client.user), as_value(client.remark), changed(given, "person", client.person),
                     changed(given, "level", client.level), client.department, hdid);
}

void move(const Arguments& given, int hdid) {
  constexpr int is_client = 1;
  move_to_dep(given.number("department"), hdid, is_client);
}

Text deletion(const Arguments& /*given*/, int hdid) {
  const Client client = find_client(hdid);
  return Text{
      "删除终端 {}“{}”（{}）及其移动存储和防病毒策略、移动存储使用和离线记录；其他记录保留，但不再显示给受限帐户",
      "deletes the client {} \"{}\" ({}) with its removable-storage and antivirus policies, its uses of removable "
      "storage and the records of its leaving the network; its other records stay, for administrators to see"}
      .with(hdid)
      .with(client.name)
      .with(client.address);
}

Parameter clients(bool many) {
  return {.name = "client",
          .help = {"终端编号", "the client's number"},
          .kind = Kind::client,
          .required = true,
          .many = many};
}
Parameter text(const char* name, const Text& help) { return {.name = name, .help = help, .highest = 255}; }
Parameter level() {
  return {.name = "level", .help = {"密级编号", "the security level's number"}, .kind = Kind::row, .rows = &level_rows};
}
Parameter person() {
  return {.name = "person",
          .help = {"责任人编号", "the responsible person's number"},
          .kind = Kind::row,
          .rows = &person_rows};
}
Parameter department(bool required) {
  return {.name = "department",
          .help = {"部门编号", "the department's number"},
          .kind = Kind::department,
          .required = required};
}

}  // namespace

std::vector<Action> client_actions() {
  return {
      {.about = {.name = "edit-client",
                 .title = {"修改终端；未给的保持不变", "change a client; what is not given stays"},
                 .module = Right::maintenance,
                 .audience = Audience::operators,
                 .parameters = {clients(false), text("user", {"用户", "the user's name"}),
                                text("remark", {"备注", "a remark"}), department(false), level(), person()}},
       .target = "client",
       .present = present,
       .perform = edit,
       .log_action = "修改用户信息"},
      {.about = {.name = "assign-clients",
                 .title = {"设定终端的密级和责任人；未给的保持不变",
                           "give clients a security level and a responsible person; what is not given stays"},
                 .module = Right::maintenance,
                 .audience = Audience::operators,
                 .parameters = {clients(true), level(), person()}},
       .target = "client",
       .present = present,
       .perform = assign,
       .log_action = "修改用户信息"},
      {.about = {.name = "move-clients",
                 .title = {"移动终端到部门", "move clients to a department"},
                 .module = Right::maintenance,
                 .audience = Audience::operators,
                 .parameters = {clients(true), department(true)}},
       .target = "client",
       .present = present,
       .perform = move,
       .log_action = "移动终端"},
      {.about = {.name = "delete-clients",
                 .title = {"删除终端", "delete clients"},
                 .module = Right::maintenance,
                 .audience = Audience::operators,
                 .parameters = {clients(true)}},
       .target = "client",
       .present = present,
       .confirmation = deletion,
       .perform = [](const Arguments& /*given*/, int hdid) { delete_usr_inf(hdid); },
       .log_action = "删除用户信息"},
  };
}

}  // namespace consoledb::console
