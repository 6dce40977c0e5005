#include "consoledb/org.h"
#include "org/dep_count.h"
#include "tests/support/export_test.h"

namespace consoledb::test {
namespace {

constexpr int names_only = 0;

class DepTree : public ExportTest {
 protected:
  void add_sample() {
    add_department(1, "总部", 0);
    add_department(2, "研发部", 1);
    add_department(3, "", 0);
    server.run("update QD_sys_DepartMent set DepName=0x91405c27255c9140 where ID=3");  // is shown as it is
    server.run(
        "insert into QD_client_Info(HDID,DepNameID,Clientstate,UserName,PcName,IP) values"
        "(11,1,1,'王伟','PC11','10.0.0.11'),(12,1,0,'李芳','PC12','10.0.0.12'),(13,1,-1,'','PC13','10.0.0.13'),"
        "(21,2,2,'张敏','PC21','10.0.0.21'),(22,2,1,'陈静','PC22','10.0.0.22'),(99,77,1,'赵强','PC99','10.0.0.99')");
  }
  void log_on_restricted() {
    server.run("insert into QD_sys_AccountMan_Power(AccountID,DepID) values(6,1),(5,2)");
    log_on_as(5, 6);
  }

  /// Online/all.
  static std::string count(int department) {
    int online = 100;
    int total = 1000;
    get_dep_usr_num(department, &online, &total);  // adds to the caller's numbers
    return std::to_string(online - 100) + "/" + std::to_string(total - 1000);
  }

  ui::MemoryTree tree;
};

TEST_F(DepTree, ShowsClientsBeforeSubDepartmentsAndCountsWhatIsBelow) {
  add_sample();
  clienttree_insert_dep(&tree, nullptr, 0, names_only, 21);
  show_nodep_usr(&tree, names_only);
  EXPECT_THAT(lines(tree), ElementsAre("总部(3/5)#1:1", ".PC13#3:13", ".李芳#3:12", ".王伟#2:11", ".研发部(2/2)#1:2",
                                       "..陈静#2:22", "..张敏#2:21", "\x91\x40\\'%\\\x91\x40(0/0)#1:3", "赵强#2:99"));
  EXPECT_EQ(tree.GetItemData(tree.GetSelectedItem()), 21);
  EXPECT_EQ(tree.GetDropTarget(), tree.GetSelectedItem());
  EXPECT_EQ(tree.redraw().suspensions(), 0);
  EXPECT_EQ(tree.redraw().repaints(), 2);

  tree.DeleteAllItems();
  clienttree_insert_usr(&tree, nullptr, 1, label_with_address, 0);
  show_nodep_usr(&tree, label_with_address);
  EXPECT_THAT(lines(tree), ElementsAre(" (10.0.0.13)#3:13", "李芳 (10.0.0.12)#3:12", "王伟 (10.0.0.11)#2:11",
                                       "赵强 (10.0.0.99)#2:99"));
  EXPECT_EQ(tree.GetSelectedItem(), nullptr);
}

TEST_F(DepTree, AnAccountSeesItsOwnDepartmentsClientsAndAllDepartments) {
  add_sample();
  log_on_restricted();
  clienttree_insert_dep(&tree, nullptr, 1, names_only, 0);
  clienttree_insert_usr(&tree, nullptr, 1, names_only, 0);
  EXPECT_THAT(lines(tree), ElementsAre("研发部(2/2)#1:2", ".陈静#2:22", ".张敏#2:21"));
  get_global_initdb()->accountType = 7;  // the role counts when the statement is built
  tree.DeleteAllItems();
  clienttree_insert_usr(&tree, nullptr, 1, names_only, 0);
  EXPECT_THAT(lines(tree), SizeIs(3));
}

TEST_F(DepTree, ThePickerShowsOnlineClientsBelowTheirDepartments) {
  add_department(1, "总部", 2);
  add_department(2, "研发部", 1);  // a ring
  add_client({.hdid = 11, .department = 1, .state = 1, .user = "王伟", .ip = "10.0.0.1"});
  add_client({.hdid = 12, .department = 1, .state = 0, .user = "离线", .ip = "10.0.0.2"});
  add_client({.hdid = 21, .department = 2, .state = 1, .pc = "PC", .ip = "10.0.0.3"});
  add_client({.hdid = 22, .department = 2, .state = 0});
  dlg_insert_dep(&tree, nullptr, 2);
  dlg_insert_usr(&tree, nullptr, 2);
  EXPECT_THAT(lines(tree), ElementsAre("总部 部门#1:1", ".王伟#10.0.0.1;#2:11", "#10.0.0.3;#2:21"));
  tree.DeleteAllItems();
  log_on_restricted();
  dlg_insert_dep(&tree, nullptr, 2);
  dlg_insert_usr(&tree, nullptr, 2);
  EXPECT_THAT(lines(tree), ElementsAre("总部 部门#1:1", "#10.0.0.3;#2:21"));
}

TEST_F(DepTree, TheServerReceivesTheStatementsInOrderEachCountOnce) {
  add_sample();
  start_statement_log();
  clienttree_insert_dep(&tree, nullptr, 0, names_only, 0);
  const std::string departments = "Select ID,DepName,ParentsDepID from QD_sys_DepartMent where ParentsDepID=";
  const std::string states = "Select Clientstate from QD_client_Info where DepNameID=";
  const std::string children = "Select ID from QD_sys_DepartMent where ParentsDepID=";
  const std::string clients = "Select UserName,PcName,HDID,Clientstate,IP from QD_client_Info where DepNameID=";
  const std::string by_name = " ORDER BY UserName";
  EXPECT_THAT(statements(),
              ElementsAre(departments + "0", departments + "1", departments + "3", departments + "2", children + "1",
                          children + "2", children + "3", states + "1", states + "2", states + "3",
                          clients + "1" + by_name, clients + "2" + by_name, clients + "3" + by_name));
}

TEST_F(DepTree, DeepAndWideTreesWork) {
  alter_schema(
      "insert into QD_sys_DepartMent(ID,DepName,ParentsDepID) select seq,'d',seq-1 from seq_1_to_5000;"
      "insert into QD_sys_DepartMent(ID,DepName,ParentsDepID) select 10000+seq,'w',9999 from seq_1_to_5000");
  add_client({.hdid = 1, .department = 5000, .state = 1, .user = "底"});
  clienttree_insert_dep(&tree, nullptr, 0, names_only, 0);
  EXPECT_EQ(tree.GetCount(), 5001U);
  EXPECT_EQ(tree.GetItemText(tree.GetRootItem()), "d(1/1)");
  refreshtree(&tree);
  clienttree_insert_dep(&tree, nullptr, 9999, names_only, 0);
  EXPECT_EQ(tree.GetCount(), 10001U);
}

TEST_F(DepTree, WhatTheControlRefusesIsLogged) {
  add_sample();
  ui::MemoryTree other;
  const HTREEITEM foreign = other.InsertItem("x", 1, 1, nullptr);
  clienttree_insert_dep(&tree, foreign, 0, names_only, 0);
  clienttree_insert_usr(&tree, foreign, 1, names_only, 0);
  EXPECT_THAT(take_log(), ElementsAre(logged("CClientTreeCtrl::InsertDep   error:"),
                                      logged("CClientTreeCtrl::InsertUser  &global_db.   error:")));
  EXPECT_EQ(tree.redraw().suspensions(), 0);
  EXPECT_TRUE(usable());
}

TEST_F(DepTree, WhatFailsInTheMiddleEndsItsOwnRowsAlone) {
  add_sample();
  add_department(4, "市场部", 1);
  add_department(5, "财务部", 4);
  add_client({.hdid = 31, .department = 4, .state = 1, .user = "周杰"});
  const std::string dep = "CClientTreeCtrl::InsertDep  ";
  const std::string user = "CClientTreeCtrl::InsertUser  &global_db.";
  const std::string two_rows = "(select 1 union select 2)";
  struct Case {
    const char* table;
    std::string column, value;  ///< what a view over the table gives there
    const char* refused;        ///< by the control
    std::string log;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // The departments of 1 break off behind 2, which stands without what is below it.
      {"QD_sys_DepartMent",
       "DepName",
       "if(ID=4," + two_rows + ",DepName)",
       "",
       dep + "mysql_use_result error:Subquery",
       {"总部(4/6)", ".PC13", ".李芳", ".王伟", ".研发部(2/2)"}},
      {"QD_client_Info",
       "UserName",
       "if(HDID=12," + two_rows + ",UserName)",
       "",
       user + "mysql_",
       {"总部(4/6)", ".研发部(2/2)", "..陈静", "..张敏", ".市场部(1/1)", "..周杰", "..财务部(0/0)"}},
      {"QD_client_Info",
       "Clientstate",
       "if(HDID=12,null,Clientstate)",
       "",
       user + "   error:",
       {"总部(3/4)", ".PC13", ".研发部(2/2)", "..陈静", "..张敏", ".市场部(1/1)", "..周杰", "..财务部(0/0)"}},
      {"",
       "",
       "",
       "陈静",
       user + "   error:",
       {"总部(4/6)", ".PC13", ".李芳", ".王伟", ".研发部(2/2)", ".市场部(1/1)", "..周杰", "..财务部(0/0)"}},
      {"", "", "", "研发部(2/2)", "CClientTreeCtrl::InsertDep   error:", {"总部(4/6)", ".PC13", ".李芳", ".王伟"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    const std::string table = c.table;
    if (!table.empty()) {
      const std::string columns =
          table == "QD_client_Info" ? "UserName,PcName,HDID,Clientstate,IP,DepNameID" : "ID,DepName,ParentsDepID";
      std::string shown = columns;
      shown.replace(shown.find(c.column), c.column.size(), c.value + " as " + c.column);
      alter_schema("rename table " + table + " to Original; create view " + table + " as select " + shown +
                   " from Original");
    }
    struct Refusing : ui::MemoryTree {
      HTREEITEM InsertItem(const char* text, int image, int selectedImage, HTREEITEM parent) override {
        if (refused == text) throw std::runtime_error("refused");
        return MemoryTree::InsertItem(text, image, selectedImage, parent);
      }
      std::string refused;
    } shown;
    shown.refused = c.refused;
    clienttree_insert_dep(&shown, nullptr, 0, names_only, 0);
    std::vector<std::string> labels;
    for (const std::string& line : lines(shown)) labels.push_back(line.substr(0, line.rfind('#')));
    labels.pop_back();  // the department 3, which nothing touches
    EXPECT_EQ(labels, c.lines);
    const std::vector<std::string> log = take_log();
    EXPECT_FALSE(log.empty());
    EXPECT_THAT(log.back(), logged(c.log));
    EXPECT_TRUE(usable());
    if (!table.empty()) server.run("drop view " + table + "; rename table Original to " + table);
  }
}

TEST_F(DepTree, WhatACallCountsEqualsWhatEachDepartmentCounts) {
  // 1 and what hangs below it, a ring of 10, 11 and 12 with branches, and one that is its own parent.
  const int parents[][2] = {{1, 0}, {2, 1}, {3, 1}, {4, 3}, {10, 12}, {11, 10}, {12, 11}, {13, 11}, {14, 13}, {20, 20}};
  for (const auto& [id, parent] : parents) {
    add_department(id, "", parent);
    add_client({.hdid = id, .department = id, .state = id % 2 != 0 ? id : -id / 10});  // above 0: online
  }
  const char* expected[] = {"2/4", "0/1", "1/2", "0/1", "2/5", "2/5", "2/5", "1/2", "0/1", "0/1"};
  std::vector<int> ids;
  for (const auto& [id, parent] : parents) ids.push_back(id);
  for (const bool backwards : {false, true}) {
    org::DepartmentCounter counter(ids);
    for (std::size_t i = 0; i < std::size(parents); ++i) {
      const std::size_t at = backwards ? std::size(parents) - 1 - i : i;
      const org::ClientCount shared = counter.count(parents[at][0]);
      EXPECT_EQ(std::to_string(shared.online) + "/" + std::to_string(shared.total), expected[at]) << parents[at][0];
      EXPECT_EQ(count(parents[at][0]), expected[at]) << parents[at][0];
    }
  }
}

TEST_F(DepTree, ClientsThatCannotBeReadCountAsNoneOnlyInTheirDepartment) {
  add_department(1, "", 0);
  add_department(2, "", 1);
  alter_schema(
      "drop table QD_client_Info; create view QD_client_Info as select if(seq=1,2,1) as DepNameID,"
      "if(seq<30000,'1',(select 1 union select 2)) as Clientstate from seq_1_to_40000");
  EXPECT_EQ(count(1), "1/1");  // a part is not taken for all
  EXPECT_THAT(take_log(), IsEmpty());
  server.run("alter view QD_client_Info as select 2 as DepNameID,1 as Clientstate union all select 1,null");
  EXPECT_EQ(count(1), "1/1");
  EXPECT_THAT(take_log(), ElementsAre(logged("CClientTreeCtrl::GetDepUserNum    error:")));
  server.run("drop view QD_client_Info");
}

}  // namespace
}  // namespace consoledb::test
