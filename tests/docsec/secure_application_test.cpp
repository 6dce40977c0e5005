#include <numeric>

#include "consoledb/docsec.h"
#include "tests/support/export_test.h"
#include "ui/memory/fields.h"

namespace consoledb::test {
namespace {

class SecureApplication : public ExportTest {
 protected:
  SecureApplication() {
    for (ui::MemoryCombo* combo : {&type, &screen}) {
      for (const char* entry : {"", "", "", "", "", "", ""}) combo->AddString(entry);
    }
  }
  void load(int uid) {
    CSecAppFormView_InitAppPolicy(uid, &box[0], &box[1], &box[2], &box[3], &box[4], &box[5], &box[6], &box[7], &box[8],
                                  &box[9], &box[10], &box[11], &box[12], &type, &screen, &copy, &hour, &minute);
  }
  void save(int uid) {
    CSecAppFormView_Save(uid, &box[0], &box[1], &box[2], &box[3], &box[4], &box[5], &box[6], &box[7], &box[8], &box[9],
                         &box[10], &box[11], &box[12], &type, &screen, copy, hour, minute);
  }
  void show(int first) {
    type.SetCurSel(first);
    copy = first + 1, hour = first + 2, minute = first + 3;
    screen.SetCurSel(first + 4);
    for (int i = 0; i < 13; ++i) box[i].SetCheck(first + 5 + i);
  }
  /// In the order of the columns.
  std::vector<int> shown() {
    std::vector<int> shown{type.GetCurSel(), copy, hour, minute, screen.GetCurSel()};
    for (const ui::MemoryButton& button : box) shown.push_back(button.GetCheck());
    return shown;
  }
  std::string stored() { return server.rows("select * from SEC_APP_POLICY_DEPLOY order by UID").back(); }

  ui::MemoryButton box[13];
  ui::MemoryCombo type, screen;
  int copy = 0, hour = 0, minute = 0;
};

TEST_F(SecureApplication, EachSwitchHasItsColumn) {
  show(1);
  save(3);
  EXPECT_EQ(stored(), "3|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|0");
  show(2);
  load(3);
  std::vector<int> expected(18);
  std::iota(expected.begin(), expected.end(), 1);
  EXPECT_EQ(shown(), expected);
  load(1001);
  EXPECT_THAT(shown(), testing::Each(0));

  show(2);
  server.run("update SEC_APP_POLICY_DEPLOY set state=7");
  save(3);
  EXPECT_EQ(stored(), "3|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|0");
  server.run("insert into SEC_APP_INHERIT_SET values(1001)");
  EXPECT_EQ(CSecAppFormView_IsInherit(1001) * 10 + CSecAppFormView_IsInherit(3), 10);
}

TEST_F(SecureApplication, ARecordThatCannotBeDeletedIsChanged) {
  save(3);
  alter_schema(
      "create trigger keep before delete on SEC_APP_POLICY_DEPLOY for each row signal sqlstate '45000' "
      "set message_text='kept'");
  show(1);
  server.run("update SEC_APP_POLICY_DEPLOY set state=7");
  save(3);
  EXPECT_EQ(stored(), "3|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|0");
  EXPECT_THAT(take_log(), ElementsAre(logged("CSecAppFormView::OnButSave()  mysql_real_query error:kept")));
}

TEST_F(SecureApplication, AFailureLeavesWhatIsShown) {
  save(3);
  show(1);
  const std::vector<int> before = shown();
  alter_schema(
      "alter table SEC_APP_POLICY_DEPLOY modify CloseBatchDecFileRecord int null;"
      "update SEC_APP_POLICY_DEPLOY set CloseBatchDecFileRecord=null");
  load(3);
  alter_schema("drop table SEC_APP_POLICY_DEPLOY, SEC_APP_INHERIT_SET");
  load(3);
  EXPECT_EQ(shown(), before);
  EXPECT_EQ(CSecAppFormView_IsInherit(1001), 0);
  EXPECT_THAT(take_log(), ElementsAre(logged("CSecAppFormView::InitTree()   error:"),
                                      logged("CSecAppFormView::InitTree()  mysql_real_query error:Table")));
}

}  // namespace
}  // namespace consoledb::test
