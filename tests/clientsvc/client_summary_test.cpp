#include "consoledb/clientsvc.h"
#include "tests/support/relayed_session.h"

namespace consoledb::test {
namespace {

class ClientSummary : public RelayedSession {
 protected:
  std::vector<std::string> summary_of(int hdid) {
    list.InsertItem(0, "gone");
    UserBaseInfoList_Init_j(hdid, &list);
    return rows(list);
  }
  ui::MemoryList list{{"策略", "内容"}};
};

TEST_F(ClientSummary, ShowsWhatIsInForce) {
  add_client({.hdid = 7, .department = 1});
  server.run(
      "insert into QD_client_Info(HDID) values(8);"
      "insert into QD_Policy_CommonPolicy(HDID,PolicyType) values(7,110),(7,110),(8,111);"
      "insert into QD_Action_Policy(HDID,Type,PolicyID,iState) values"
      "(7,1,1,0),(7,1,2,1),(7,2,1,0),(7,3,1,0),(7,4,1,0),(7,5,1,0),(7,6,1,0),(8,1,1,2),(8,6,9,0);"
      "insert into QD_Policy_DevMan(HDID,CDROM,VCARD,bluetooth,Port1394,USB,DevM,TaskM,AddPrint,IPMAC) values"
      "(7,1,1,1,1,1,1,1,1,1),(7,0,0,0,0,0,0,0,0,0),(7,0,0,0,0,1,0,0,0,1),(8,1,-1,0,0,0,0,0,0,0);"
      "insert into QD_Policy_Sys_Man(HDID,LockPc,LockReg,DisInstall) values(7,1,1,1),(7,0,0,2),(8,0,0,0);"
      "insert into QD_Policy_Isoalation(HDID,nState) values(7,0),(7,0),(8,2),(8,0);"
      "insert into QD_Policy_IDentity(HDID,nState) values(7,1),(8,2);"
      "insert into QD_Policy_Record(HDID,FileOp,ProgrameRun,PrintOp,Screen,Web,Email,Chat) values"
      "(7,1,1,1,1,1,1,1),(7,1,0,0,0,0,0,0),(8,0,0,0,0,0,0,0),(8,1,0,0,0,0,0,0);"
      "insert into QD_Policy_RemoveSet(HDID,nState) values(7,0),(8,2);"
      "insert into QD_Policy_RemoveReg(ID,DevName) values(1,'慭盘'),(2,''),(3,'慭');"
      "insert into QD_Policy_RemoveDev(HDID,DevID,RegCreat,RegRead,RegWrite,RegRename,RegDel,pState) values"
      "(7,1,1,1,1,1,1,1),(7,2,0,1,0,0,0,0),(7,3,0,0,0,0,0,0),(8,1,1,1,1,1,1,2),(9,1,1,1,1,1,1,0);"
      "insert into SEC_POLICY(ID,PolicyName) values(1,'图纸'),(2,'文档');"
      "insert into SEC_POLICY_DEPLOY(UID,PolicyID) values(7,1),(7,2),(8,0)");
  for (const std::string table : {"ProTask", "WebTask", "FlowTask", "FireWallTask", "ConnectGuard", "ProcessGuard"})
    server.run("insert into QD_Action_Policy_" + table + "(ID,TaskName) values(1,'" + table + "'),(2,'100%s')");

  std::vector<std::string> rows;
  EXPECT_EQ(relay().traffic_of([&] { rows = summary_of(7); }).round_trips, 1);
  EXPECT_THAT(
      rows, ElementsAre(
                "    文档加密策略|文档#0", "    文档加密策略|图纸#0", "    授权使用U盘|慭:#0",
                "    授权使用U盘|:读取权限;  #0",
                "    授权使用U盘|慭盘:创建权限;  读取权限;  写入权限;  重命名权限;  删除权限;#0",
                "    移动存储设置|已开启u盘管理功能#0",
                "    安全审计策略|文件操作审计; 程序运行审计; 打印文件审计; 屏幕录像审计; 浏览网站审计; "
                "发送邮件审计; 聊天内容审计; #0",
                "    身份认证管理|已设置为合法用户#0", "    隔离客户端|已隔离该客户端#0",
                "    系统行为管理|禁止安装新软件;#0", "    系统行为管理|锁定鼠标键盘;  锁定注册表;  禁止安装新软件;#0",
                "    设备使用规则|禁用移动存储; IPMAC 绑定; #0",
                "    设备使用规则|禁用光驱; 禁用声卡; 禁用蓝牙; 禁用3G网卡; 禁用移动存储; 禁用设备管理器; "
                "禁用任务管理器; 禁止添加打印机; IPMAC 绑定; #0",
                "    必须软件运行监视|ProcessGuard#0", "    违规外联监控|ConnectGuard#0",
                "    防火墙规则策略|FireWallTask#0", "    流量控制策略|FlowTask#0", "    网站黑白名单|WebTask#0",
                "    程序黑白名单|100%s#0", "    程序黑白名单|ProTask#0", "    补丁分发策略|自动分发并安装漏洞补丁#0"));
  EXPECT_THAT(summary_of(8), IsEmpty());
  EXPECT_THAT(summary_of(9), IsEmpty());  // there is no such client, though a device is granted to it
}

TEST_F(ClientSummary, AnAreaThatCannotBeReadIsLeftOut) {
  add_client({.hdid = 7, .department = 1});
  const struct {
    const char *table, *column, *line;
  } cases[] = {
      {"QD_Policy_DevMan", "IPMAC", "(5)   "},      {"QD_Policy_Sys_Man", "LockPc", "(6)   "},
      {"QD_Policy_Isoalation", "nState", "(7)   "}, {"QD_Policy_IDentity", "nState", "(7)   "},
      {"QD_Policy_Record", "Chat", "(8)   "},       {"QD_Policy_RemoveSet", "nState", "() 移动存储设置  "},
      {"QD_Policy_RemoveDev", "RegDel", "(9)   "},
  };
  server.run(
      "insert into QD_Policy_CommonPolicy(HDID,PolicyType) values(7,110);"
      "insert into QD_Policy_RemoveReg(ID) values(1); insert into QD_Policy_RemoveDev(HDID,DevID) values(7,1);"
      "insert into SEC_POLICY(ID,PolicyName) values(1,'图纸'); insert into SEC_POLICY_DEPLOY(UID,PolicyID) "
      "values(7,1)");
  for (const auto& [table, column, line] : cases) {
    alter_schema(std::string("alter table ") + table + " modify " + column + " int; insert into " + table + "(HDID," +
                 column + ") values(7,null)");
  }
  server.run("update QD_Policy_RemoveDev set DevID=1");
  EXPECT_THAT(summary_of(7), ElementsAre("    文档加密策略|图纸#0", "    补丁分发策略|自动分发并安装漏洞补丁#0"));
  const std::vector<std::string> log = take_log();
  ASSERT_THAT(log, SizeIs(std::size(cases)));
  for (std::size_t i = 0; i < log.size(); ++i)
    EXPECT_THAT(log[i], logged("CUserBaseInfoList::Init" + std::string(cases[i].line) + "error:"));
}

TEST_F(ClientSummary, TreesOfDepartmentsAndOfClients) {
  add_department(1, "总部", 0);
  add_department(2, "研发部", 1);
  add_client({.hdid = 7, .department = 1, .state = 1, .user = "王伟", .pc = "PC7"});
  add_client({.hdid = 8, .department = 1, .pc = "PC8"});
  ui::MemoryTree tree;
  const HTREEITEM root = tree.InsertItem("单位", 9, 9, nullptr);
  log_on_as(5, 0);
  update_dept_tree_j(root, 0, &tree);
  update_user_tree_j(root, 1, &tree);
  EXPECT_THAT(lines(tree), ElementsAre("单位#9:0", ".总部#0:1", "..研发部#0:2", ".PC8#1:8", ".王伟#1:7"));
}

}  // namespace
}  // namespace consoledb::test
