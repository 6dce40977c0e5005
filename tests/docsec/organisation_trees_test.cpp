#include "consoledb/docsec.h"
#include "consoledb/org.h"
#include "tests/support/export_test.h"

namespace consoledb::test {
namespace {

using OrganisationTrees = ExportTest;

TEST_F(OrganisationTrees, TheOrganisationStandsInTheTreesOfDocumentSecurity) {
  add_department(1, "总部", 3);
  add_department(2, "研发部", 1);
  add_department(3, "财务部", 2);  // a ring
  add_client({.hdid = 1001, .department = 1, .state = 1, .pc = "PC2", .ip = "10.0.0.2"});
  add_client({.hdid = 1002, .department = 1, .user = "王伟", .pc = "PC1", .ip = "10.0.0.1"});
  add_client({.hdid = 1003, .department = 2, .user = "李芳"});
  const std::vector<std::string> departments{"总部#0:1", ".研发部#0:2"};
  const std::vector<std::string> with_clients{"总部#0:1", ".PC2#1:1001", ".王伟#1:1002", ".研发部#0:2",
                                              "..李芳#1:1003"};
  const struct {
    void (*insert)(CTreeCtrl*, HTREEITEM, int) noexcept;
    const std::vector<std::string>& lines;
  } trees[] = {
      {CSecKeyFormView_InsertDep, departments},   {CSecPolicyFormView_InsertDep, with_clients},
      {CSecAppFormView_InsertDep, with_clients},  {CSecLayoutSetFormView_InsertDep, with_clients},
      {CSecLayoutAddDlg_InsertDep, with_clients},
  };
  for (const auto& [insert, shown] : trees) {
    ui::MemoryTree tree;
    insert(&tree, nullptr, 3);
    EXPECT_EQ(lines(tree), shown);
  }
  ui::MemoryTree tree;
  CSecLayoutSetFormView_InsertUser(&tree, nullptr, 2, label_with_address);
  CSecLayoutSetFormView_InsertUser(&tree, nullptr, 2, 1);
  CSecAppFormView_InsertUser(&tree, nullptr, 2, label_with_address);
  EXPECT_THAT(lines(tree), ElementsAre("李芳 ()#1:1003", "李芳#1:1003", "李芳#1:1003"));
  add_department(4, "分部", 0);
  CSecKeyFormView_InitTree(&tree);
  EXPECT_THAT(lines(tree), ElementsAre("分部#0:4"));
}

}  // namespace
}  // namespace consoledb::test
