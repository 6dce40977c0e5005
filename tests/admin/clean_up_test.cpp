#include <array>
#include <utility>

#include "consoledb/admin.h"
#include "tests/support/export_test.h"

namespace consoledb::test {
namespace {

using CleanUp = ExportTest;

TEST_F(CleanUp, SettingsKeepTheirOrder) {
  const auto saved_and_read_back = [] {
    save_qd_sys_ClearDb(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, -22);
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      std::array<int, 22> settings{};
      get__qd_sys_ClearDb(&settings[I]...);
      return settings;
    }
    (std::make_index_sequence<22>());
  };
  EXPECT_THAT(saved_and_read_back(), testing::Each(0));  // an empty table keeps and gives nothing
  server.run("insert into qd_sys_ClearDb() values()");
  EXPECT_THAT(saved_and_read_back(),
              ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, -22));
  EXPECT_EQ(server.value("select nAccountLogo,nBackUp,nLeave,nURL from qd_sys_ClearDb"), "1|4|12|-22");
  EXPECT_THAT(take_log(), IsEmpty());
  alter_schema("drop table qd_sys_ClearDb");
  saved_and_read_back();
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
