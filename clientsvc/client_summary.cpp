#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "consoledb/clientsvc.h"
#include "fill/list.h"
#include "query/batch.h"

namespace consoledb {
namespace {

/// What a row of a policy orders; none where it orders nothing.
using Description = std::optional<CString>;

/// An area of policies, and how the client's rows of it are shown.
struct Area {
  const char* title;
  FailureLog log;
  SqlTemplate<int> sql;
  enum { each_row, first_row } shows;
  Description (*description)(const Row& row);
};

/// The texts of those flags that are set, from a column on, and the sum of all.
std::pair<CString, std::int64_t> read_flags(const Row& row, unsigned column, std::initializer_list<const char*> texts) {
  CString set;
  std::int64_t sum = 0;
  for (const char* text : texts) {
    const int flag = row.integer(column++);
    sum += flag;
    if (flag != 0) set += text;
  }
  return {set, sum};
}

Description what_is_set(const Row& row, std::initializer_list<const char*> texts) {
  const auto [set, sum] = read_flags(row, 0, texts);
  return sum > 0 ? Description(set) : std::nullopt;
}

/// The text where the row's state is in force.
Description where_in_force(const Row& row, const char* text) {
  constexpr int ended = 2;
  return row.integer(0) != ended ? Description(text) : std::nullopt;
}

Description name(const Row& row) { return row.text(0); }

Description device_with_rights(const Row& row) {
  CString text = row.text(0);
  text += ":";
  text += read_flags(row, 1, {"创建权限;  ", "读取权限;  ", "写入权限;  ", "重命名权限;  ", "删除权限;"}).first;
  return text;
}

constexpr Area areas[] = {
    {"    补丁分发策略", silent, "Select * from QD_Policy_CommonPolicy where PolicyType=110 and HDID=%d",
     Area::first_row, [](const Row& /*row*/) { return Description("自动分发并安装漏洞补丁"); }},
    {"    程序黑白名单", silent,
     "Select TaskName from QD_Action_Policy,QD_Action_Policy_ProTask where "
     "QD_Action_Policy_ProTask.ID=QD_Action_Policy.PolicyID and HDID=%d and QD_Action_Policy.Type=1 and "
     "QD_Action_Policy.iState<>2",
     Area::each_row, name},
    {"    网站黑白名单", "Console!CUserBaseInfoList::Init(0)  ",
     "Select TaskName from QD_Action_Policy,QD_Action_Policy_WebTask where "
     "QD_Action_Policy_WebTask.ID=QD_Action_Policy.PolicyID and HDID=%d and QD_Action_Policy.Type=2 and "
     "QD_Action_Policy.iState<>2",
     Area::each_row, name},
    {"    流量控制策略", "Console!CUserBaseInfoList::Init(1)  ",
     "Select TaskName from QD_Action_Policy,QD_Action_Policy_FlowTask where "
     "QD_Action_Policy_FlowTask.ID=QD_Action_Policy.PolicyID and HDID=%d and QD_Action_Policy.Type=3 and "
     "QD_Action_Policy.iState<>2",
     Area::each_row, name},
    {"    防火墙规则策略", "Console!CUserBaseInfoList::Init(2)  ",
     "Select TaskName from QD_Action_Policy,QD_Action_Policy_FireWallTask where "
     "QD_Action_Policy_FireWallTask.ID=QD_Action_Policy.PolicyID and HDID=%d and QD_Action_Policy.Type=4 and "
     "QD_Action_Policy.iState<>2",
     Area::each_row, name},
    {"    违规外联监控", "Console!CUserBaseInfoList::Init(3)  ",
     "Select TaskName from QD_Action_Policy,QD_Action_Policy_ConnectGuard where "
     "QD_Action_Policy_ConnectGuard.ID=QD_Action_Policy.PolicyID and HDID=%d and QD_Action_Policy.Type=5 and "
     "QD_Action_Policy.iState<>2",
     Area::each_row, name},
    {"    必须软件运行监视", "Console!CUserBaseInfoList::Init(4)  ",
     "Select TaskName from QD_Action_Policy,QD_Action_Policy_ProcessGuard where "
     "QD_Action_Policy_ProcessGuard.ID=QD_Action_Policy.PolicyID and HDID=%d and QD_Action_Policy.Type=6 and "
     "QD_Action_Policy.iState<>2",
     Area::each_row, name},
    {"    设备使用规则", "Console!CUserBaseInfoList::Init(5)  ",
     "Select CDROM,VCARD,bluetooth,Port1394,USB,DevM,TaskM,AddPrint,IPMAC from QD_Policy_DevMan where HDID=%d",
     Area::each_row,
     [](const Row& row) {
       return what_is_set(row, {"禁用光驱; ", "禁用声卡; ", "禁用蓝牙; ", "禁用3G网卡; ", "禁用移动存储; ",
                                "禁用设备管理器; ", "禁用任务管理器; ", "禁止添加打印机; ", "IPMAC 绑定; "});
     }},
    {"    系统行为管理", "Console!CUserBaseInfoList::Init(6)  ",
     "Select LockPc,LockReg,DisInstall from QD_Policy_Sys_Man where HDID=%d", Area::each_row,
     [](const Row& row) {
       return what_is_set(row, {"锁定鼠标键盘;  ", "锁定注册表;  ", "禁止安装新软件;"});
     }},
    {"    隔离客户端", "Console!CUserBaseInfoList::Init(7)  ", "Select nState from QD_Policy_Isoalation where HDID=%d",
     Area::first_row, [](const Row& row) { return where_in_force(row, "已隔离该客户端"); }},
    {"    身份认证管理", "Console!CUserBaseInfoList::Init(7)  ", "Select nState from QD_Policy_IDentity where HDID=%d",
     Area::first_row, [](const Row& row) { return where_in_force(row, "已设置为合法用户"); }},
    {"    安全审计策略", "Console!CUserBaseInfoList::Init(8)  ",
     "Select FileOp,ProgrameRun,PrintOp,Screen,Web,Email,Chat from QD_Policy_Record where HDID=%d", Area::first_row,
     [](const Row& row) {
       return what_is_set(row, {"文件操作审计; ", "程序运行审计; ", "打印文件审计; ", "屏幕录像审计; ",
                                "浏览网站审计; ", "发送邮件审计; ", "聊天内容审计; "});
     }},
    {"    移动存储设置",
     {"Console!CUserBaseInfoList::Init()移动存储设置  mysql_real_query error:%s\n",
      "Console!CUserBaseInfoList::Init()移动存储设置  mysql_use_result error:%s\n",
      "Console!CUserBaseInfoList::Init() 移动存储设置  error:%d\n"},
     "Select nState from QD_Policy_RemoveSet where HDID=%d",
     Area::first_row,
     [](const Row& row) { return where_in_force(row, "已开启u盘管理功能"); }},
    {"    授权使用U盘", "Console!CUserBaseInfoList::Init(9)  ",
     "Select QD_Policy_RemoveReg.DevName,QD_Policy_RemoveDev.RegCreat,QD_Policy_RemoveDev.RegRead,"
     "QD_Policy_RemoveDev.RegWrite,QD_Policy_RemoveDev.RegRename,QD_Policy_RemoveDev.RegDel from "
     "QD_Policy_RemoveDev,QD_Policy_RemoveReg,QD_client_Info where QD_client_Info.HDID=QD_Policy_RemoveDev.HDID and "
     "DevID =QD_Policy_RemoveReg.ID and pState<>2 and QD_Policy_RemoveDev.HDID=%d",
     Area::each_row, device_with_rights},
    {"    文档加密策略", "Console!CUserBaseInfoList::Init()10  ",
     "Select PolicyName from SEC_POLICY,SEC_POLICY_DEPLOY where SEC_POLICY.ID =SEC_POLICY_DEPLOY.PolicyID and UID=%d",
     Area::each_row, name},
};

/// What stands in the list for an area; nothing where not all of it could be read.
std::vector<CString> read_descriptions(const Area& area, Answer& answer) {
  std::vector<CString> descriptions;
  bool shown = true;
  for (const Row& row : answer) {
    if (!shown) continue;
    if (Description description = area.description(row)) descriptions.push_back(*std::move(description));
    shown = area.shows == Area::each_row;
  }
  if (!answer.ok()) descriptions.clear();
  return descriptions;
}

}  // namespace

void UserBaseInfoList_Init_j(int hdid, CListCtrl* list) noexcept {
  fill_control(list, "Console!CUserBaseInfoList::Init(0)   error:%d\n", [&](CListCtrl& control) {
    control.DeleteAllItems();
    std::vector<LookUp> look_ups;
    for (const Area& area : areas) look_ups.push_back({area.log, area.sql.sql(), {0}});
    const std::array client{hdid};
    for (Answer& answer : query_each(main_db(), std::move(look_ups), client)) {
      const Area& area = areas[answer.look_up()];
      guarded(area.log, [&] {
        for (const CString& description : read_descriptions(area, answer)) {
          const char* const texts[] = {area.title, description.GetString()};
          insert_row(control, 0, texts);
        }
      });
    }
  });
}

}  // namespace consoledb
