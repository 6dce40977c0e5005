#include "console/record_kinds.h"

#include <algorithm>
#include <stdexcept>

#include "console/border.h"
#include "console/database.h"
#include "console/record_query.h"
#include "consoledb/audit.h"

namespace consoledb::console {
namespace {

template <void (*filler)(CListCtrl*, int, const char*) noexcept>
void limited(CListCtrl* list, const char* sql) {
  filler(list, most_rows, sql);
}

void fill_software(CListCtrl* list, const char* sql) { set_list_softinf(list, sql, most_rows); }

const std::vector<Text> operations = {{"新建操作", "create"},      {"复制操作", "copy"},   {"移动操作", "move"},
                                      {"删除到回收站", "recycle"}, {"直接删除", "delete"}, {"重命名", "rename"},
                                      {"未知", "unknown"}};
const std::vector<Text> software_changes = {{"安装软件", "installed"}, {"卸载软件", "removed"}};
const std::vector<Text> alarms = {{"发现继续报警", "alarms again"}, {"相同不再报警", "no further alarm"}};
const std::vector<Text> directions = {{"发送", "sent"}};
const std::vector<Text> runs_on = {{"正在运行", "running"}};
const std::vector<Text> roles = {{"管理员", "administrator"}, {"操作员", "operator"}, {"审计员", "auditor"}};
const std::vector<Text> isolation = {{"已下发隔离", "isolated"}};

/// What the module writes for a code, as an expression: the first words for 0, 1, …, the last for all else.
std::string worded(const std::string& column, const std::vector<Text>& words) {
  std::string expression = "case " + column;
  for (std::size_t code = 0; code + 1 < words.size(); ++code) {
    expression += " when " + std::to_string(code) + " then " + literal(words[code].zh);
  }
  return "(" + expression + " else " + literal(words.back().zh) + " end)";
}

std::vector<RecordKind> make_kinds() {
  using enum ColumnKind;
  return {
      {.name = "files",
       .title = {"文件操作", "file operations"},
       .module = Right::security_audit,
       .table = "QD_Get_FileOp",
       .values = {"T.OpType", "T.FileName", "T.nTime"},
       .columns = {{"operation", {"操作", "operation"}, text, worded("T.OpType", operations), operations},
                   {"file", {"文件", "file"}, text, "T.FileName"}},
       .fill = set_list_fileop_bysql,
       .erase = del_fileop_byid},
      {.name = "runs",
       .title = {"程序运行", "program runs"},
       .module = Right::behaviour,
       .table = "QD_Get_Programe",
       .values = {"T.ProName", "T.State", "T.StartTime", "T.EndTime", "date(T.nTime)"},
       .columns = {{"program", {"程序", "program"}, text, "T.ProName"},
                   {"start", {"开始", "start"}, time_of_day, "", {}, "T.StartTime"},
                   {"end", {"结束", "end"}, time_of_day, "", runs_on, "T.EndTime"}},
       .fill = set_list_apprunaudit,
       .erase = del_apprunaudit_byid,
       .changes = {"报告已过期的程序记为已结束", "programs whose reports have gone stale are marked as ended"}},
      {.name = "prints",
       .title = {"打印", "prints"},
       .module = Right::security_audit,
       .table = "QD_Get_Print",
       .values = {"T.DocName", "T.Printer", "T.Pages", "T.PaperSize", "T.nTime"},
       .columns = {{"document", {"文档", "document"}, text, "T.DocName"},
                   {"printer", {"打印机", "printer"}, text, "T.Printer"},
                   {"paper", {"纸张", "paper"}, text, "T.PaperSize"},
                   {"pages", {"页数", "pages"}, number, "T.Pages"}},
       .fill = set_list_printaudit,
       .erase = del_printaudit_byid},
      {.name = "screens",
       .title = {"屏幕录像", "screen recordings"},
       .module = Right::security_audit,
       .table = "QD_Get_Screen",
       .values = {"T.nTime", "T.EndTime", "T.FilePath"},
       .columns = {{"start", {"开始", "start"}, time, "", {}, "time(T.nTime)"},
                   {"end", {"结束", "end"}, time, "", {}, "time(T.EndTime)"},
                   {"file", {"文件", "file"}, text, "T.FilePath"}},
       .fill = set_list_scrrcdaudit},
      {.name = "web",
       .title = {"网页访问", "web visits"},
       .module = Right::behaviour,
       .table = "QD_Get_Web",
       .values = {"T.URL", "T.nTime"},
       .columns = {{"url", {"网址", "address"}, text, "T.URL"}},
       .fill = limited<set_list_webaudit_max>,
       .erase = del_webaudit_byid},
      {.name = "mail",
       .title = {"邮件", "mail that was sent"},
       .module = Right::security_audit,
       .table = "QD_Get_eMail",
       .values = {"T.Sender", "T.Receiver", "T.Subject", "T.nTime"},
       .columns = {{"sender", {"发件人", "sender"}, text, "T.Sender"},
                   {"direction", {"方向", "direction"}, text, "", directions, "1"},
                   {"receiver", {"收件人", "receiver"}, text, "T.Receiver"},
                   {"subject", {"主题", "subject"}, text, "T.Subject"}},
       .fill = limited<set_list_emailaudit_max>,
       .erase = del_emailaudit_byid},
      {.name = "hardware",
       .title = {"硬件", "hardware"},
       .module = Right::assets,
       .table = "QD_client_HDInfo",
       .values = {"T.Cpu", "T.MainBoard", "T.Memory", "T.HardDisk", "T.CdRom", "T.DisplayCard", "T.Monitor",
                  "T.SoundCard", "T.NetCard", "T.Keyboard", "T.Mouse", "T.System", "T.nTime"},
       .columns = {{"processor", {"处理器", "processor"}, text, "T.Cpu"},
                   {"main_board", {"主板", "main board"}, text, "T.MainBoard"},
                   {"memory", {"内存", "memory"}, text, "T.Memory"},
                   {"disk", {"硬盘", "disk"}, text, "T.HardDisk"},
                   {"drive", {"光驱", "drive"}, text, "T.CdRom"},
                   {"graphics", {"显卡", "graphics"}, text, "T.DisplayCard"},
                   {"screen", {"显示器", "screen"}, text, "T.Monitor"},
                   {"sound", {"声卡", "sound"}, text, "T.SoundCard"},
                   {"network", {"网卡", "network"}, text, "T.NetCard"},
                   {"keyboard", {"键盘", "keyboard"}, text, "T.Keyboard"},
                   {"mouse", {"鼠标", "mouse"}, text, "T.Mouse"},
                   {"system", {"操作系统", "system"}, text, "T.System"}},
       .fill = set_list_hardinf,
       .erase = del_hardwareinf_byid},
      {.name = "hardware-changes",
       .title = {"硬件变更", "changes of hardware"},
       .module = Right::assets,
       .table = "QD_client_HDInfoWarn",
       .values = {"T.OldDevice", "T.NewDevice", "T.nTime"},
       .columns = {{"before", {"变更前", "before"}, text, "T.OldDevice"},
                   {"now", {"变更后", "now"}, text, "T.NewDevice"}},
       .fill = set_list_hardchg,
       .erase = del_hardchg_byid},
      {.name = "software",
       .title = {"软件", "software"},
       .module = Right::assets,
       .table = "QD_client_SoftInfo",
       .values = {"T.SoftName", "T.Version"},
       .columns = {{"software", {"软件", "software"}, text, "T.SoftName"},
                   {"version", {"版本", "version"}, text, "T.Version"}},
       .fill = fill_software,
       .erase = del_softinf_byid},
      {.name = "software-changes",
       .title = {"软件变更", "changes of software"},
       .module = Right::assets,
       .table = "QD_client_SoftWarn",
       .values = {"T.Kind", "T.SoftName", "T.nTime"},
       .columns = {{"change", {"变更", "change"}, text, worded("T.Kind<>'1'", software_changes), software_changes},
                   {"software", {"软件", "software"}, text, "T.SoftName"}},
       .fill = limited<set_list_softchg>,
       .erase = del_softchg_byid},
      {.name = "offline",
       .title = {"终端离线", "clients that left the network"},
       .module = Right::alarms,
       .table = "QD_RemoveWarn_ClientLeave",
       .values = {"T.SysAccount", "T.IP", "T.nTime"},
       .columns = {{"system_account", {"系统帐户", "system account"}, text, "T.SysAccount"},
                   {"address", {"地址", "address"}, address, "T.IP"}},
       .fill = limited<set_list_clt_offlinercd>,
       .erase = del_clt_offlinercd,
       .restricted_table = "QD_client_Info"},
      {.name = "connections",
       .title = {"违规连接及隔离状态", "connections that were not allowed; whether the client is isolated"},
       .module = Right::alarms,
       .table = "QD_client_ConnectWarn",
       .values = {"T.Target", "T.HDID"},
       .columns = {{"target", {"目标", "target"}, text, "T.Target"},
                   {"isolation",
                    {"隔离", "isolation"},
                    text,
                    "",
                    isolation,
                    "exists(select 1 from QD_Policy_Isoalation I where I.HDID=T.HDID and I.nState<>2)"}},
       .fill = limited<set_list_connwarn>,
       .erase = del_connwarn_byid},
      {.name = "guard",
       .title = {"受保护程序退出", "guarded programs that ended"},
       .module = Right::alarms,
       .table = "QD_client_ProGuardWarn",
       .values = {"T.ProName", "T.nTime"},
       .columns = {{"program", {"程序", "program"}, text, "T.ProName"}},
       .fill = limited<set_list_proguardwarn>,
       .erase = del_proguardwarn_byid},
      {.name = "arp",
       .title = {"ARP 攻击", "ARP attacks"},
       .module = Right::alarms,
       .table = "QD_client_ArpWarn",
       .values = {"T.SourceIP", "T.SourceMAC", "T.nTime"},
       .columns = {{"source", {"来源", "source"}, address, "T.SourceIP"},
                   {"mac_address", {"MAC 地址", "MAC address"}, text, "T.SourceMAC"}},
       .fill = limited<set_list_arpwarn>,
       .erase = del_arpwarn_byid},
      {.name = "switched-in",
       .title = {"新接入计算机", "computers that were switched in"},
       .module = Right::alarms,
       .table = "QD_client_ARPWarn_in",
       .values = {"T.IP", "T.MAC", "T.deal", "T.nTime"},
       .columns = {{"address", {"地址", "address"}, address, "T.IP"},
                   {"mac_address", {"MAC 地址", "MAC address"}, text, "T.MAC"},
                   {"alarm", {"报警", "alarm"}, text, worded("T.deal", alarms), alarms}},
       .fill = limited<set_list_pcswitchin>,
       .erase = del_pcswitchin_byid},
      {.name = "operations",
       .title = {"帐户操作", "what the accounts did"},
       .module = Right::audit_logs,
       .table = "QD_RemoveRecord_AdminOp",
       .values = {"T.OpType", "T.OpObject", "T.nTime"},
       .columns = {{"action", {"操作", "action"}, text, "T.OpType"},
                   {"object", {"对象", "object"}, text, "T.OpObject"}},
       .fill = limited<set_list_adminoplog>,
       .of_accounts = true,
       .restricted_table = "QD_RemoveRecord_AdminOp"},
      {.name = "logons",
       .title = {"帐户登录", "logons of the accounts"},
       .module = Right::audit_logs,
       .table = "QD_RemoveRecord_AccountLog",
       .values = {"ifnull(A.Type,0)", "T.IP", "T.nTime"},
       .columns = {{"roles", {"角色", "roles"}, text, "", roles, "ifnull(A.Type,0)"},
                   {"address", {"地址", "address"}, address, "T.IP"}},
       .fill = limited<set_list_adminlogonlog>,
       .erase = del_adminlogonlog_byid,
       .of_accounts = true,
       .restricted_table = "QD_RemoveRecord_AccountLog"},
  };
}

}  // namespace

std::span<const RecordKind> record_kinds() {
  static const std::vector<RecordKind> all = make_kinds();
  return all;
}

const RecordKind& record_kind(const std::string& name) {
  const auto found = std::ranges::find(record_kinds(), name, &RecordKind::name);
  if (found == record_kinds().end()) throw std::logic_error("no kind of record " + name);
  return *found;
}

std::string client_name(const RecordKind& kind) {
  return "ifnull(if(C.UserName='',C.PcName,C.UserName)," + kind.owner() + ")";
}

Columns RecordKind::all_columns() const {
  using enum ColumnKind;
  Columns all = {{"id", {"编号", "number"}, number, "T.ID"}};
  if (of_accounts) {
    // Their times are texts without leading zeros.
    all.push_back({"time", {"时间", "time"}, time, "cast(T.nTime as datetime)"});
    all.push_back({"account_id", {"帐户编号", "account number"}, number, "T.AccountID"});
    all.push_back({"account", {"帐户", "account"}, text, "ifnull(A.Name,'')"});
  } else {
    all.push_back({"time", {"时间", "time"}, time, this->time()});
    all.push_back({"hdid", {"终端编号", "HDID"}, number, owner()});
    all.push_back({"department", {"部门", "department"}, text, "ifnull(D.DepName,'')"});
    all.push_back({"user", {"用户", "user"}, text, client_name(*this)});
  }
  all.insert(all.end(), columns.begin(), columns.end());
  return all;
}

std::string find_record(const RecordKind& kind, int id) {
  const std::string name = kind.of_accounts ? "A.Name" : client_name(kind);
  const auto rows = find_rows("T.ID", {name, kind.time()}, records_in_scope(kind) + " and T.ID=" + std::to_string(id));
  if (rows.empty()) throw Failure(Text{"没有编号为 {} 的记录", "there is no record {}"}.with(id));
  return shown(rows[0].texts[0]) + " " + shown(rows[0].texts[1]);
}

}  // namespace consoledb::console
