#include <array>
#include <charconv>
#include <chrono>
#include <utility>

#include "console/connection.h"
#include "console/views.h"
#include "consoledb/audit.h"
#include "ui/text.h"

namespace consoledb::console {
namespace {

constexpr int limit = 1000;

/// How one kind of record is asked for and shown. The console composes the query, the module fills the list.
struct AuditKind {
  const char* name;
  const char* summary;
  const char* table;
  const char* columns;  ///< behind the record's ID and, for a client's record, the name of its user
  std::vector<CString> headings;
  void (*fill)(CListCtrl* list, const char* sql);
  enum Query { of_clients, of_clients_in_scope, of_accounts } query = AuditKind::of_clients;
};

template <void (*filler)(CListCtrl*, int, const char*) noexcept>
void limited(CListCtrl* list, const char* sql) {
  filler(list, limit, sql);
}

const AuditKind kinds[] = {
    {"files",
     "file operations",
     "QD_Get_FileOp",
     "OpType,FileName,nTime",
     {"user", "operation", "file", "time"},
     set_list_fileop_bysql},
    {"runs",
     "program runs",
     "QD_Get_Programe",
     "ProName,State,StartTime,EndTime,date(nTime)",
     {"user", "program", "start", "end", "day"},
     set_list_apprunaudit},
    {"prints",
     "prints",
     "QD_Get_Print",
     "DocName,Printer,Pages,PaperSize,nTime",
     {"user", "document", "printer", "paper", "pages", "time"},
     set_list_printaudit},
    {"screens",
     "screen recordings",
     "QD_Get_Screen",
     "nTime,EndTime,FilePath",
     {"user", "start", "end", "file"},
     set_list_scrrcdaudit},
    {"web", "web visits", "QD_Get_Web", "URL,nTime", {"user", "address", "time"}, limited<set_list_webaudit_max>},
    {"mail",
     "mail that was sent",
     "QD_Get_eMail",
     "Sender,Receiver,Subject,nTime",
     {"user", "sender", "direction", "receiver", "subject", "time"},
     limited<set_list_emailaudit_max>},
    {"hardware",
     "hardware",
     "QD_client_HDInfo",
     "Cpu,MainBoard,Memory,HardDisk,CdRom,DisplayCard,Monitor,SoundCard,NetCard,Keyboard,Mouse,System,nTime",
     {"user", "processor", "main board", "memory", "disk", "drive", "graphics", "screen", "sound", "network",
      "keyboard", "mouse", "system", "time"},
     set_list_hardinf},
    {"hardware-changes",
     "changes of hardware",
     "QD_client_HDInfoWarn",
     "OldDevice,NewDevice,nTime",
     {"user", "before", "now", "time"},
     set_list_hardchg},
    {"software",
     "software",
     "QD_client_SoftInfo",
     "SoftName,Version",
     {"user", "software", "version"},
     [](CListCtrl* list, const char* sql) { set_list_softinf(list, sql, limit); }},
    {"software-changes",
     "changes of software",
     "QD_client_SoftWarn",
     "Kind,SoftName,nTime",
     {"user", "change", "software", "time"},
     limited<set_list_softchg>},
    {"offline",
     "clients that left the network",
     "QD_RemoveWarn_ClientLeave",
     "SysAccount,QD_RemoveWarn_ClientLeave.IP,nTime",
     {"user", "system account", "address", "time"},
     limited<set_list_clt_offlinercd>,
     AuditKind::of_clients_in_scope},
    {"connections",
     "connections that were not allowed; whether the client is isolated",
     "QD_client_ConnectWarn",
     "Target,QD_client_Info.HDID",
     {"user", "target", "isolation"},
     limited<set_list_connwarn>},
    {"guard",
     "guarded programs that ended",
     "QD_client_ProGuardWarn",
     "ProName,nTime",
     {"user", "program", "time"},
     limited<set_list_proguardwarn>},
    {"arp",
     "ARP attacks",
     "QD_client_ArpWarn",
     "SourceIP,SourceMAC,nTime",
     {"user", "source", "MAC address", "time"},
     limited<set_list_arpwarn>},
    {"switched-in",
     "computers that were switched in",
     "QD_client_ARPWarn_in",
     "QD_client_ARPWarn_in.IP,QD_client_ARPWarn_in.MAC,deal,nTime",
     {"user", "address", "MAC address", "alarm", "time"},
     limited<set_list_pcswitchin>},
    {"operations",
     "what the accounts did",
     "QD_RemoveRecord_AdminOp",
     "Name,OpType,OpObject,nTime",
     {"account", "action", "object", "time"},
     limited<set_list_adminoplog>,
     AuditKind::of_accounts},
    {"logons",
     "logons of the accounts",
     "QD_RemoveRecord_AccountLog",
     "Name,Type,IP,nTime",
     {"account", "roles", "address", "time"},
     limited<set_list_adminlogonlog>,
     AuditKind::of_accounts},
};

/// A day of the calendar, given as in "2026-01-31", as the system writes it.
CString day(const std::string& text) {
  std::array<int, 3> parts{};
  const char* at = text.c_str();
  const char* const end = at + text.size();
  bool read = true;
  for (int& part : parts) {
    if (&part != parts.data()) read = read && at != end && *at++ == '-';
    const auto result = std::from_chars(at, end, part);
    read = read && result.ec == std::errc();
    at = result.ptr;
  }
  const auto [year, month, day] = parts;
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  if (!read || at != end || year < 1000 || year > 9999 || !date.ok()) {
    throw Failure("\"" + text + "\" is no day; write it as in 2026-01-31");
  }
  CString written;
  written.Format("%d-%d-%d", year, month, day);
  return written;
}

/// The query of a kind of record, in the order of time, so that the newest stands at the top. Where the module adds a
/// condition, the query ends in its conditions: the indexes make the server read the records as they were written.
CString query_of(const AuditKind& kind, const Request& request) {
  const char* table = kind.table;
  const bool in_scope = kind.query == AuditKind::of_clients_in_scope;
  CString sql;
  if (kind.query == AuditKind::of_accounts) {
    if (request.hdid != 0 || request.department != 0) throw Failure("the accounts' own records are of no client");
    sql.Format(
        "select straight_join %s.ID,%s from %s force index (primary),QD_sys_AccountMan force index (primary) where "
        "%s.AccountID=QD_sys_AccountMan.ID",
        table, kind.columns, table, table);
  } else {
    sql.Format(
        "select straight_join %s.ID,if(UserName='',PcName,UserName),%s from %s%s,QD_client_Info force index (primary) "
        "where "
        "%s.HDID=QD_client_Info.HDID",
        table, kind.columns, table, in_scope ? " force index (primary)" : "", table);
    if (request.hdid != 0) sql.AppendFormat(" and QD_client_Info.HDID=%d", request.hdid);
    if (request.department != 0) sql.AppendFormat(" and DepNameID=%d", request.department);
  }
  if (!request.from.empty()) {
    sql.AppendFormat(" and cast(%s.nTime as datetime)>='%s 00:00:00'", table, day(request.from).GetString());
  }
  if (!request.until.empty()) {
    sql.AppendFormat(" and cast(%s.nTime as datetime)<='%s 23:59:59'", table, day(request.until).GetString());
  }
  if (kind.query == AuditKind::of_clients) sql.AppendFormat(" order by %s.nTime,%s.ID", table, table);
  return sql;
}

void fill_audit(const Request& request, Page& page) {
  for (const AuditKind& kind : kinds) {
    if (request.kind == kind.name) {
      kind.fill(&page.make_list(kind.headings), query_of(kind, request).GetString());
      return;
    }
  }
  throw Failure("there is no kind of record \"" + request.kind + "\"");
}

void fill_warnings(const Request& request, Page& page) {
  Request warnings = request;
  warnings.kind = "connections";
  fill_audit(warnings, page);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> audit_kinds() {
  std::vector<std::pair<std::string, std::string>> names;
  for (const AuditKind& kind : kinds) names.emplace_back(kind.name, kind.summary);
  return names;
}

std::span<const View> audit_views() {
  static const View all[] = {
      {"audit",
       "audit records of one kind, the newest first",
       {Parameter::kind, Parameter::department, Parameter::client, Parameter::period},
       fill_audit,
       true},
      {"warnings",
       "connection warnings, with the isolation mark",
       {Parameter::department, Parameter::client, Parameter::period},
       fill_warnings,
       true},
  };
  return all;
}

}  // namespace consoledb::console
