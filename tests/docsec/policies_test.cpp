#include "consoledb/docsec.h"
#include "tests/support/export_test.h"

namespace consoledb::test {
namespace {

class Policies : public ExportTest {
 protected:
  Policies() { server.run("alter table SEC_POLICY_M auto_increment=1; alter table SEC_POLICY auto_increment=1"); }
  std::vector<std::string> categories() {
    return server.rows("select ID,PolicySortName from SEC_POLICY_M order by ID");
  }
  std::vector<std::string> policies() {
    return server.rows(
        "select PolicyName,ProcName,HardExt,EncExt,PolicyLevel,PolicySortID,concat('[',PassExt,PassPath,']'),EncFlag "
        "from SEC_POLICY order by ID");
  }
  ui::MemoryTree tree;
};

TEST_F(Policies, StandInCategoriesThatComeAndGo) {
  for (const char* name : {"设计", "办公", "设计", "a' or 'a'='a"}) CSecPolicyMDlg_OnMenuNewSort(name);
  EXPECT_THAT(take_log(), ElementsAre(logged("CSecPolicyMDlg::OnMenuNewSort()   mysql_real_query error:")));
  EXPECT_THAT(categories(), ElementsAre("1|设计", "2|办公"));
  CSecPolicyMDlg_OnMenuRename("办公", 1);
  CSecPolicyMDlg_OnButAdd("图纸", "acad.exe", ".dwg;", ".dwg;.dxf;");
  CSecPolicyMDlg_OnButAdd("文档", "winword.exe", ".doc;", ".docx;");
  CSecPolicyMDlg_OnButEdit("图纸二", "acad2.exe", ".d;", ".e;", 1);
  CSecPolicyMDlg_OnMenuMoveTo(2, 1);
  EXPECT_THAT(policies(),
              ElementsAre("图纸二|acad2.exe|.d;|.e;|1|2|[  ]|1", "文档|winword.exe|.doc;|.docx;|1|0|[  ]|1"));

  HTREEITEM last = nullptr;
  CSecGroupTreeDlg_OnInitDialog(&tree, &last);
  EXPECT_EQ(tree.GetItemText(last), "办公");
  EXPECT_EQ(tree.GetNextSiblingItem(last), nullptr);
  CSecPolicyMDlg_InsertPolicy(&tree, last, 0);
  CSecPolicyMDlg_InitTree(&tree);
  EXPECT_THAT(lines(tree), ElementsAre("办公#0:1", "办公#0:2", ".文档#0:2", "办公#0:1", "办公#0:2", ".图纸二#0:1"));

  alter_schema("rename table SEC_POLICY_M to m");
  CSecPolicyMDlg_OnMenuiDel(2);
  EXPECT_THAT(take_log(), ElementsAre(logged("CSecPolicyMDlg::OnMenuiDel()   mysql_real_query error:Table")));
  EXPECT_THAT(server.rows("select PolicySortID from SEC_POLICY"), ElementsAre("0", "0"));
}

TEST_F(Policies, OneIsShownByItsNumber) {
  server.run("insert into SEC_POLICY(ID,PolicyName,ProcName,HardExt,EncExt) values(7,'n','p','h','')");
  alter_schema("alter table SEC_POLICY modify EncExt varchar(9) null; update SEC_POLICY set EncExt=null");
  CString name = "-", process = "-", hard = "-", encrypted = "-";
  int id = -1;
  CSecPolicyMDlg_OnSelchangedTreePolicy(8, &process, &encrypted, &hard, &name, &id);
  EXPECT_EQ(id, -1);
  EXPECT_EQ(name, "-");
  CSecPolicyMDlg_OnSelchangedTreePolicy(7, &process, &encrypted, &hard, &name, &id);
  EXPECT_EQ(id, 7);
  EXPECT_THAT((std::array{process, encrypted, hard, name}), ElementsAre("p", "", "h", "n"));
}

}  // namespace
}  // namespace consoledb::test
