#include "console/clean_up_kinds.h"

#include <utility>

#include "consoledb/admin.h"

namespace consoledb::console {
namespace {

template <std::size_t... kind>
void read(CleanUpSettings& settings, std::index_sequence<kind...> /*kinds*/) {
  get__qd_sys_ClearDb(&settings[kind]...);
}

template <std::size_t... kind>
void save(const CleanUpSettings& settings, std::index_sequence<kind...> /*kinds*/) {
  save_qd_sys_ClearDb(settings[kind]...);
}

constexpr std::make_index_sequence<clean_up_kind_count> all_kinds;

}  // namespace

const std::array<CleanUpKind, clean_up_kind_count>& clean_up_kinds() {
  static const std::array<CleanUpKind, clean_up_kind_count> all = {{
      {"logons",
       {"帐户登录", "logons of the accounts"},
       AgingTable{.table = "QD_RemoveRecord_AccountLog", .by_number = true}},
      {"operations",
       {"帐户操作", "what the accounts did"},
       AgingTable{.table = "QD_RemoveRecord_AdminOp", .by_number = true}},
      {"arp", {"ARP 攻击", "ARP attacks"}, AgingTable{.table = "QD_client_ArpWarn"}},
      {"backups", {"备份文件", "backed-up files"}, AgingTable{.table = "sec_file_backup_list", .time = "Time"}},
      {"nBackVer", {"nBackVer（含义不明，不清理）", "nBackVer (its meaning is not known; it deletes nothing)"}},
      {"chat", {"聊天记录", "chats"}, AgingTable{.table = "QD_Get_Chat", .time = "DataTime"}},
      {"dispatches",
       {"文件分发", "file dispatch"},
       AgingTable{.table = "QD_Policy_Dispatch_FILE_TASK",
                  .time = "DateTime",
                  .parts = {{"QD_Policy_Dispatch_FILE_ITEM", "TaskID"}}}},
      {"files", {"文件操作", "file operations"}, AgingTable{.table = "QD_Get_FileOp"}},
      {"hardware-changes", {"硬件变更", "changes of hardware"}, AgingTable{.table = "QD_client_HDInfoWarn"}},
      {"nInet", {"nInet（含义不明，不清理）", "nInet (its meaning is not known; it deletes nothing)"}},
      {"leaks", {"漏洞（是现状，不清理）", "missing patches (a state, not a history; it deletes nothing)"}},
      {"offline", {"终端离线", "clients that left the network"}, AgingTable{.table = "QD_RemoveWarn_ClientLeave"}},
      {"mail", {"邮件", "mail"}, AgingTable{.table = "QD_Get_eMail"}},
      {"nNoRun", {"nNoRun（含义不明，不清理）", "nNoRun (its meaning is not known; it deletes nothing)"}},
      {"switched-in", {"新接入计算机", "computers that were switched in"}, AgingTable{.table = "QD_client_ARPWarn_in"}},
      {"prints",
       {"打印", "prints"},
       AgingTable{.table = "QD_Get_Print", .parts = {{"QD_Get_Print_File", "ProjectID"}}}},
      {"runs", {"程序运行", "program runs"}, AgingTable{.table = "QD_Get_Programe"}},
      {"screens", {"屏幕录像", "screen recordings"}, AgingTable{.table = "QD_Get_Screen"}},
      {"nSeg", {"nSeg（含义不明，不清理）", "nSeg (its meaning is not known; it deletes nothing)"}},
      {"software-changes", {"软件变更", "changes of software"}, AgingTable{.table = "QD_client_SoftWarn"}},
      {"removable-storage",
       {"移动存储使用", "uses of removable storage"},
       AgingTable{.table = "QD_RemoveRecord_DevLog"}},
      {"web", {"网页访问", "web visits"}, AgingTable{.table = "QD_Get_Web"}},
  }};
  return all;
}

CleanUpSettings read_clean_up() {
  CleanUpSettings settings{};
  read(settings, all_kinds);
  return settings;
}

void save_clean_up(const CleanUpSettings& settings) { save(settings, all_kinds); }

}  // namespace consoledb::console
