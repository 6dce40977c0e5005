#include "console/border.h"
#include "console/catalogue.h"
#include "console/database.h"
#include "console/dispatch_task.h"
#include "console/network_settings.h"
#include "console/scope.h"
#include "consoledb/clientsvc.h"
#include "ui/memory/list.h"

namespace consoledb::console {
namespace {

const Columns dispatch_columns = {
    {"id", {"编号", "number"}, ColumnKind::number},
    {"file", {"文件", "file"}},
    {"action",
     {"终端的操作", "what clients do"},
     ColumnKind::text,
     "",
     {{"打开运行", "open or run it"}, {"无", "none"}}},
    {"message", {"提示", "message"}},
    {"time", {"时间", "time"}, ColumnKind::time},
    {"received", {"已接收/全部", "received/all"}},
};

const Columns recipient_columns = {
    {"hdid", {"终端编号", "HDID"}, ColumnKind::number},
    {"department", {"部门", "department"}},
    {"user", {"用户", "user"}},
    {"state", {"状态", "state"}, ColumnKind::text, "", {{"未接收", "not received"}, {"已接收", "received"}}},
    {"time", {"接收时间", "received at"}, ColumnKind::time},
};

/// What the module writes of its own in a summary; names of policies and devices stand beside it.
const Columns summary_columns = {
    {"area",
     {"策略", "policy"},
     ColumnKind::text,
     "",
     {{"补丁分发策略", "patch distribution"},
      {"程序黑白名单", "programs"},
      {"网站黑白名单", "web sites"},
      {"流量控制策略", "traffic"},
      {"防火墙规则策略", "firewall"},
      {"违规外联监控", "forbidden connections"},
      {"必须软件运行监视", "required software"},
      {"设备使用规则", "devices"},
      {"系统行为管理", "system"},
      {"隔离客户端", "isolation"},
      {"身份认证管理", "identity"},
      {"安全审计策略", "audits"},
      {"移动存储设置", "removable storage"},
      {"授权使用U盘", "removable storage granted"},
      {"文档加密策略", "document encryption"}}},
    {"content",
     {"内容", "what it orders"},
     ColumnKind::text,
     "",
     {{"自动分发并安装漏洞补丁", "patches are distributed and installed"},
      {"禁用光驱; ", "no optical drive; "},
      {"禁用声卡; ", "no sound card; "},
      {"禁用蓝牙; ", "no Bluetooth; "},
      {"禁用3G网卡; ", "no 3G card; "},
      {"禁用移动存储; ", "no removable storage; "},
      {"禁用设备管理器; ", "no Device Manager; "},
      {"禁用任务管理器; ", "no Task Manager; "},
      {"禁止添加打印机; ", "no new printers; "},
      {"IPMAC 绑定; ", "IP address bound to MAC address; "},
      {"锁定鼠标键盘;  ", "mouse and keyboard locked; "},
      {"锁定注册表;  ", "registry locked; "},
      {"禁止安装新软件;", "no new software;"},
      {"已隔离该客户端", "the client is isolated"},
      {"已设置为合法用户", "a legitimate user"},
      {"文件操作审计; ", "file operations; "},
      {"程序运行审计; ", "program runs; "},
      {"打印文件审计; ", "prints; "},
      {"屏幕录像审计; ", "screen recordings; "},
      {"浏览网站审计; ", "web sites; "},
      {"发送邮件审计; ", "mail; "},
      {"聊天内容审计; ", "chats; "},
      {"已开启u盘管理功能", "USB disks are managed"},
      {"创建权限;  ", "create; "},
      {"读取权限;  ", "read; "},
      {"写入权限;  ", "write; "},
      {"重命名权限;  ", "rename; "},
      {"删除权限;", "delete;"}}},
};

Text names_of(const std::set<std::string>& settings) {
  Text names;
  const auto add_if = [&](const std::string& name, const Text& title) {
    if (!settings.contains(name)) return;
    names.zh += (names.empty() ? "" : "、") + title.zh;
    names.en += (names.empty() ? "" : ", ") + title.en;
  };
  add_if("name", pc_title);
  for (const NetworkSetting& setting : network_settings()) add_if(setting.name, setting.title);
  return names.empty() ? Text{"无", "none"} : names;
}

void show_network(const ViewRequest& request, Page& page) {
  const int hdid = request.given.number("client");
  const ClientNetwork network = read_network(hdid);
  page.fields = {{"hdid", {"终端编号", "HDID"}, hdid}, {"user", {"用户", "user"}, find_client(hdid).name}};
  const Fields settings = fields_of(network.settings);
  page.fields.insert(page.fields.end(), settings.begin(), settings.end());
  page.fields.push_back({"restart", {"应用后重新启动", "restarts once applied"}, network.settings.reboot != 0});
  page.fields.push_back({"not_applied", {"终端尚未应用", "not applied yet"}, names_of(network.not_applied)});
}

void show_dispatches(const ViewRequest& /*request*/, Page& page) {
  ui::MemoryList list{std::vector<CString>(dispatch_columns.size())};
  update_file_dispatch(&list);
  page.table = table_of(list, dispatch_columns);
}

void show_dispatch(const ViewRequest& request, Page& page) {
  const int id = request.given.number("dispatch");
  const DispatchTask task = read_dispatch(id);
  page.fields = fields_of(task);
  page.fields.push_back({"received", {"已接收/全部", "received/all"}, shown(Get_Rev_AllNum(id))});
  Table& table = page.table.emplace(Table{.columns = recipient_columns});
  for (const DispatchRecipient& recipient : task.recipients) {
    if (recipient.has_received && request.given.has("missing")) continue;
    table.rows.push_back({.id = recipient.hdid,
                          .cells = {{std::to_string(recipient.hdid)},
                                    {recipient.department},
                                    {recipient.name},
                                    {recipient.has_received ? "已接收" : "未接收"},
                                    {recipient.time}}});
  }
}

void show_summary(const ViewRequest& request, Page& page) {
  const Client client = find_client(request.given.number("client"));
  page.fields = {{"hdid", {"终端编号", "HDID"}, client.hdid},
                 {"user", {"用户", "user"}, client.name},
                 {"address", {"地址", "address"}, client.address}};
  ui::MemoryList list{std::vector<CString>(summary_columns.size())};
  UserBaseInfoList_Init_j(client.hdid, &list);
  Table& table = page.table.emplace(Table{.columns = summary_columns});
  for (int row = 0; row < list.GetItemCount(); ++row) {
    std::string area = shown(list.GetItemText(row, 0));
    area.erase(0, area.find_first_not_of(' '));
    table.rows.push_back({.cells = {{area}, {shown(list.GetItemText(row, 1))}}});
  }
  if (table.rows.empty()) page.notes.push_back({"该终端没有生效的策略", "no policy is in force on the client"});
}

}  // namespace

std::vector<View> client_service_views() {
  const Parameter client = {
      .name = "client", .help = {"终端编号", "the client's number"}, .kind = Kind::client, .required = true};
  const Parameter dispatch = {.name = "dispatch",
                              .help = {"分发任务编号", "the dispatch's number"},
                              .kind = Kind::row,
                              .required = true,
                              .rows = &dispatch_rows};
  const Parameter missing = {.name = "missing",
                             .help = {"只显示未接收的终端", "only the clients that have not received it"},
                             .kind = Kind::flag};
  return {
      {.about = {.name = "network",
                 .title = {"终端的网络设置", "a client's network settings"},
                 .module = Right::maintenance,
                 .parameters = {client}},
       .fill = show_network},
      {.about = {.name = "dispatches",
                 .title = {"分发给终端的文件", "files that are sent to clients"},
                 .module = Right::maintenance,
                 .audience = Audience::administrators},
       .columns = dispatch_columns,
       .fill = show_dispatches},
      {.about = {.name = "dispatch",
                 .title = {"一个分发任务，及其已接收和未接收的终端",
                           "one dispatch: which clients have received the file, and which have not"},
                 .module = Right::maintenance,
                 .audience = Audience::administrators,
                 .parameters = {dispatch, missing}},
       .columns = recipient_columns,
       .fill = show_dispatch},
      {.about = {.name = "summary",
                 .title = {"一台终端上生效的全部策略", "all that is in force on a client"},
                 .module = Right::maintenance,
                 .parameters = {client}},
       .columns = summary_columns,
       .fill = show_summary},
  };
}

}  // namespace consoledb::console
