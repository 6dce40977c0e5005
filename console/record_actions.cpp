#include "console/border.h"
#include "console/catalogue.h"
#include "console/database.h"
#include "console/record_kinds.h"
#include "console/scope.h"
#include "consoledb/audit.h"

namespace consoledb::console {
namespace {

Parameter records(const RecordKind& kind) {
  return {.name = "record",
          .help = {"记录编号", "the record's number"},
          .kind = Kind::record,
          .required = true,
          .many = true,
          .records = &kind};
}

Action erase_action(const RecordKind& kind) {
  return {.about = {.group = "delete-records",
                    .name = kind.name,
                    .title = Text{"删除记录：{}", "delete records: {}"}.with(kind.title),
                    .module = kind.module,
                    .audience = kind.of_accounts ? Audience::administrators : Audience::operators,
                    .parameters = {records(kind)}},
          .target = "record",
          .confirmation =
              [&kind](const Arguments& /*given*/, int id) {
                return Text{"删除记录：{} {}（{}）", "deletes the record: {} {} ({})"}
                    .with(kind.title)
                    .with(id)
                    .with(find_record(kind, id));
              },
          .perform = [&kind](const Arguments& /*given*/, int id) { kind.erase(id); },
          .log_action = "删除记录",
          .log_object = [&kind](const Arguments& /*given*/,
                                const std::string& name) { return kind.title.zh + " " + name; }};
}

/// The client of a connection warning, which was looked up in the scope.
Client warned_client(int record) { return find_client(get_connwarn_hdid_byid(record)); }

Action isolate() {
  return {.about = {.name = "isolate",
                    .title = {"隔离违规连接的终端", "isolate the clients of connection warnings"},
                    .module = Right::alarms,
                    .audience = Audience::operators,
                    .parameters = {records(record_kind("connections"))}},
          .target = "record",
          .present =
              [](int record) {
                const Client client = warned_client(record);
                return Fields{{"hdid", {"终端编号", "HDID"}, client.hdid},
                              {"user", {"用户", "user"}, client.name},
                              {"isolated", {"已隔离", "isolated"}, is_conn_enable(client.hdid) != 0}};
              },
          .confirmation =
              [](const Arguments& /*given*/, int record) {
                const Client client = warned_client(record);
                return Text{"隔离终端 {}“{}”（{}）：它将不能使用网络",
                            "isolates the client {} \"{}\" ({}): it will be cut off from the network"}
                    .with(client.hdid)
                    .with(client.name)
                    .with(client.address);
              },
          .perform = [](const Arguments& /*given*/, int record) { update_conn_plc_status(warned_client(record).hdid); },
          .log_action = "下发隔离"};
}

Action mark_alarm() {
  return {.about = {.name = "mark-switched-in",
                    .title = {"新接入计算机再次出现时是否报警", "whether a computer that was switched in alarms again"},
                    .module = Right::alarms,
                    .audience = Audience::operators,
                    .parameters = {records(record_kind("switched-in")),
                                   {.name = "alarm",
                                    .help = {"是否报警", "whether it alarms"},
                                    .kind = Kind::choice,
                                    .required = true,
                                    .choices = {{"again", {"发现继续报警", "it alarms again"}},
                                                {"never", {"相同不再报警", "it is the same one: no further alarm"}}}}}},
          .target = "record",
          .perform =
              [](const Arguments& given, int record) {
                if (set_pcswitchin_sameno(record, given.text("alarm") == "never" ? 1 : 0) != 0) {
                  throw Failure(Text{"未能设定", "it was not set"});
                }
              },
          .log_action = "设置接入报警"};
}

std::string conversation(const Arguments& given, int hdid) {
  return "QD_Get_Chat where HDID=" + std::to_string(hdid) + " and RemoveName=" + literal(given.text("party"));
}

Action erase_conversation() {
  return {
      .about = {.group = "delete-records",
                .name = "chat",
                .title = {"删除聊天：终端与一个对象的", "delete a conversation: a client's with one party"},
                .module = Right::security_audit,
                .audience = Audience::operators,
                .parameters = {{.name = "client",
                                .help = {"终端编号", "the client's number"},
                                .kind = Kind::client,
                                .required = true},
                               {.name = "party", .help = {"聊天对象", "with whom"}, .required = true, .highest = 255}}},
      .target = "client",
      .confirmation =
          [](const Arguments& given, int hdid) {
            return Text{"删除 {} 与“{}”的 {} 条聊天", "deletes what {} and \"{}\" said: {} messages"}
                .with(find_client(hdid).name)
                .with(given.text("party"))
                .with(count_rows(conversation(given, hdid)));
          },
      .perform =
          [](const Arguments& given, int hdid) {
            if (count_rows(conversation(given, hdid)) == 0) {
              throw Failure(
                  Text{"该终端没有与“{}”聊过", "the client has not talked with \"{}\""}.with(given.text("party")));
            }
            del_chat_msg_bysql(CString("delete from " + conversation(given, hdid)));
          },
      .log_action = "删除记录",
      .log_object = [](const Arguments& given,
                       const std::string& name) { return "聊天记录 " + name + " " + given.text("party"); }};
}

}  // namespace

std::vector<Action> record_actions() {
  std::vector<Action> all;
  for (const RecordKind& kind : record_kinds()) {
    if (kind.erase != nullptr) all.push_back(erase_action(kind));
  }
  all.push_back(erase_conversation());
  all.push_back(isolate());
  all.push_back(mark_alarm());
  return all;
}

}  // namespace consoledb::console
