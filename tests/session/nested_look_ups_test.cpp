#include <functional>

#include "consoledb/clientsvc.h"
#include "consoledb/docsec.h"
#include "consoledb/org.h"
#include "consoledb/policy.h"
#include "query/query.h"
#include "tests/support/check_list_text.h"
#include "tests/support/export_test.h"

namespace consoledb::test {
namespace {

using NestedLookUps = ExportTest;

/// A host asks for these in the middle of a fill, from a notification of the control that is filled.
TEST_F(NestedLookUps, GoOverTheAuxiliaryConnection) {
  add_department(1, "总部", 0);
  add_client({.hdid = 1001, .department = 1, .user = "王伟"});
  server.run(
      "insert into QD_Policy_Record(HDID) values(1001);"
      "insert into QD_Policy_RemoveSet(HDID,nState) values(1001,2);"
      "insert into QD_Policy_RemoveReg(ID) values(1);"
      "insert into QD_Policy_RemoveDev(HDID,DevID) values(1001,1);"
      "insert into QD_Policy_Dispatch_FILE_ITEM(TaskID,UID,bRec) values(1,1001,1);"
      "insert into SEC_LAYOUT_DEPLOY(UID,LayoutID) values(1001,1)");
  int n = 0;
  ui::MemoryCheckList rights;
  const struct {
    const char* what;
    std::function<bool()> is_told;
  } cases[] = {
      {"clients of a department", [&] { return get_dep_usr_num(1, &n, &n), n == 1; }},
      {"name", [] { return strhdid_to_name("1001") == "王伟"; }},
      {"audit policy", [&] { return get_record_plc(1001, &n, &n, &n, &n, &n, &n, &n) == 1; }},
      {"mode", [] { return get_antivirus_state(1001) == 2; }},
      {"rights", [&] { return show_dep_plc_recursion(&rights, "", 1, 1), rights.GetItemCount() == 1; }},
      {"receptions", [] { return Get_Rev_AllNum(1) == "1/1"; }},
      {"template", [] { return CSecLayoutSetFormView_IsSelect(1001, 1) == 1; }},
  };
  Rows rows = query(main_db(), "Main ", "select 1 union select 2");
  ASSERT_NE(rows.begin(), rows.end());
  for (const auto& c : cases) EXPECT_TRUE(c.is_told()) << c.what;
}

}  // namespace
}  // namespace consoledb::test
