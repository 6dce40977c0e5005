#include <functional>

#include "consoledb/docsec.h"
#include "tests/support/export_test.h"

namespace consoledb::test {
namespace {

using Pickers = ExportTest;

TEST_F(Pickers, ShowDepartmentsAndTheirClients) {
  add_department(2, "研发部", 0);
  add_department(3, "财务部", 0);
  add_client({.hdid = 1001, .department = 2, .user = "王伟"});
  add_client({.hdid = 1002, .department = 3, .user = "李芳"});
  server.run("insert into QD_sys_AccountMan_Power(AccountID,DepID) values(5,3)");
  using Rows = std::vector<std::string>;
  const Rows departments{"研发部#2", "财务部#3"}, mine{"财务部#3"};
  ui::MemoryCombo dep, client;
  const struct {
    std::function<void()> fill;
    Rows departments, clients;  ///< those that an account with power over 财务部 sees
  } cases[] = {
      {[&] { CSecDecryptFileFormView_OnInitialUpdate(&dep); }, mine, {}},
      {[&] { CSecFileBackFormView_OnInitialUpdate(&dep); }, departments, {}},
      {[&] { CDisPatchPolicyForm_OnInitialUpdate(&dep); }, mine, {}},
      {[&] { CSelectLeakInfoDlg_OnInitDialog(&dep, &client); }, mine, {"李芳#1002"}},
  };
  for (const auto& c : cases) {
    log_on_as(5, 2);
    dep.ResetContent();
    client.ResetContent();
    c.fill();
    EXPECT_EQ(rows(dep), c.departments);
    EXPECT_EQ(rows(client), c.clients);
    log_on_as(5, 1);
    dep.ResetContent();
    c.fill();
    EXPECT_EQ(rows(dep), departments);
  }
  EXPECT_THAT(rows(client), ElementsAre("李芳#1002", "王伟#1001", "李芳#1002"));
  for (const auto& fill : {CSecDecryptFileFormView_OnSelchangeComboDep, CSecFileBackFormView_OnSelchangeComboDep,
                           CSelectLeakInfoDlg_OnSelchangeComboDep}) {
    client.ResetContent();
    dep.SetCurSel(-1);
    fill(&dep, &client);
    EXPECT_THAT(rows(client), IsEmpty());
    dep.SetCurSel(0);
    fill(&dep, &client);
    EXPECT_THAT(rows(client), ElementsAre("王伟#1001"));
  }
}

}  // namespace
}  // namespace consoledb::test
