#include <algorithm>

#include "consoledb/admin.h"
#include "tests/support/export_test.h"

namespace consoledb::test {
namespace {

using CleanUp = ExportTest;

TEST_F(CleanUp, SettingsKeepTheirOrder) {
  int n[22];
  const auto save_and_read_back = [&] {
    std::ranges::fill(n, 7);
    save_qd_sys_ClearDb(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, -22);
    get__qd_sys_ClearDb(&n[0], &n[1], &n[2], &n[3], &n[4], &n[5], &n[6], &n[7], &n[8], &n[9], &n[10], &n[11], &n[12],
                        &n[13], &n[14], &n[15], &n[16], &n[17], &n[18], &n[19], &n[20], &n[21]);
  };
  save_and_read_back();
  EXPECT_THAT(n, testing::Each(7));  // an empty table keeps and gives nothing
  server.run("insert into qd_sys_ClearDb() values()");
  save_and_read_back();
  EXPECT_THAT(n, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, -22));
  EXPECT_EQ(server.value("select nAccountLogo,nBackUp,nLeave,nURL from qd_sys_ClearDb"), "1|4|12|-22");
  EXPECT_THAT(take_log(), IsEmpty());
  alter_schema("drop table qd_sys_ClearDb");
  save_and_read_back();
  EXPECT_THAT(take_log(), ElementsAre(logged("CSysDbClearForm::OnButSave()   mysql_real_query error:Table"),
                                      logged("CSysDbClearForm::OnInitialUpdate() mysql_real_query error:Table")));
}

TEST_F(CleanUp, RunsTheConsolesStatements) {
  add_client({.hdid = 1, .department = 1});
  EXPECT_EQ(get_recordset_count("qd_client_info"), 1);
  execute_clear_sql_j0("delete from QD_client_Info where HDID='1'; select 1");
  EXPECT_EQ(get_recordset_count("QD_client_Info"), 0);
  EXPECT_THAT(take_log(), IsEmpty());
  EXPECT_EQ(get_recordset_count("nothing"), 0);
  execute_clear_sql_j0("delete from nothing");
  EXPECT_THAT(take_log(), ElementsAre(logged("CSysDbClearForm::GetRecordnum   error:Table"),
                                      logged("CSysDbClearForm     mysql_real_query  error:Table")));
}

}  // namespace
}  // namespace consoledb::test
