#include "consoledb/docsec.h"
#include "tests/support/relayed_session.h"

namespace consoledb::test {
namespace {

class FileBackups : public RelayedSession {
 protected:
  FileBackups() {
    add_client({.hdid = 1001, .department = 1, .user = "王伟"});
    add_client({.hdid = 1002, .department = 1, .user = "李芳"});
  }
  ui::MemoryList list{std::vector<CString>(8)};
};

TEST_F(FileBackups, AreSetForCheckedClients) {
  server.run("insert into SEC_FILE_BACKUP(UID,ProcessName,ExFix,IncDir,iState) values(1002,'p','x','i',2)");
  ui::MemoryTree tree;
  for (const int data : {1000, 1001, 1002, 1003, 1001}) {
    const HTREEITEM item = tree.InsertItem("", 0, 0, tree.GetRootItem());
    tree.SetItemData(item, data);
    tree.SetCheck(item, data < 1003);
  }
  const auto settings = [](int hdid) {
    CString included = "-", excluded = "-";
    CSecFileBackUpFormView_InitFileBackUpSet(hdid, &included, &excluded);
    return std::array{included, excluded};
  };
  EXPECT_THAT(settings(1002), ElementsAre("", ""));
  const Traffic traffic =
      relay().traffic_of([&] { CSecFileBackUpFormView_EnumUserTreeChild(&tree, nullptr, ".doc;", "C:\\\\慭"); });
  EXPECT_EQ(traffic.round_trips, 1 + 2) << "a look-up for both clients, and their writes";
  EXPECT_THAT(server.rows("select * from SEC_FILE_BACKUP"),
              ElementsAre("1001||.doc;|||C:\\慭|0", "1002|p|.doc;|x|i|C:\\慭|0"));
  EXPECT_THAT(settings(1002), ElementsAre(".doc;", "C:\\慭"));
  CSecFileBackUpFormView_EnumUserTreeChild(&tree, nullptr, "' or '1'='1", "");
  alter_schema("drop table SEC_FILE_BACKUP");
  EXPECT_THAT(settings(1002), ElementsAre("-", "-"));
  const auto refused = logged("CSecFileBackUpFormView::EnumUserTreeChild(HTREEITEM hItem)   mysql_real_query error:");
  EXPECT_THAT(take_log(), ElementsAre(refused, refused,
                                      logged("CSecFileBackUpFormView::InitFileBackUpSet(int nID)  mysql_real_query")));
}

TEST_F(FileBackups, AreFoundByAPartOfTheirNames) {
  server.run(
      "insert into sec_file_backup_list(ID,UID,FileName,FilePath,Size,Time) values(1,1001,'年度预算.xls','D:',1023,"
      "'2026-01-02'),(2,1001,'100%.doc','E:',2147483647,'2026-01-03'),(3,1002,'预算','',1024,'2026-01-04')");
  ui::MemoryCombo client;
  client.SetItemData(client.AddString("王伟"), 1001);
  const auto found = [&](const char* name) {
    list.DeleteAllItems();
    CSecFileBackFormView_OnButFind(&client, name, &list);
    std::string ids;
    for (int row = 0; row < list.GetItemCount(); ++row) ids += std::to_string(list.GetItemData(row));
    return ids;
  };
  EXPECT_EQ(found(""), "") << "no client is selected";
  client.SetCurSel(0);
  const std::pair<const char*, const char*> cases[] = {{"预算", "1"}, {"_0\\%", "2"},      {"1%d", "2"}, {"x", "1"},
                                                       {"'", ""},     {"预算' or '1", ""}, {"", "21"}};
  for (const auto& [name, ids] : cases) EXPECT_EQ(found(name), ids) << name;
  EXPECT_THAT(rows(list), ElementsAre("王伟|100%.doc|E:|2097151 KB|2026-01-03 00:00:00|||#2",
                                      "王伟|年度预算.xls|D:|0 KB|2026-01-02 00:00:00|||#1"));
  list.DeleteAllItems();
  EXPECT_EQ(
      CSecBackFileDlg_OnInitDialog("select ID,FileName,Size,FilePath from sec_file_backup_list where ID<3", &list), 0);
  EXPECT_THAT(rows(list), ElementsAre("100%.doc|2097151 KB|E:|||||#2", "年度预算.xls|0 KB|D:|||||#1"));
  CSecBackFileDlg_OnInitDialog("select", &list);
  CSecBackFileDlg_OnInitDialog("delete from sec_file_backup_list", &list);
  EXPECT_THAT(take_log(), ElementsAre(logged("CSecFileBackFormView::OnButFind()  mysql_real_query error:"),
                                      logged("CSecFileBackFormView::OnButFind()  mysql_real_query error:"),
                                      logged("CSecBackFileDlg::OnInitDialog() mysql_real_query error:"),
                                      "Console!CSecBackFileDlg::OnInitDialog())  mysql_use_result error:"));
}

TEST_F(FileBackups, MissingPatchesAreListed) {
  server.run(
      "insert into QD_Leak_INFO(HDID,LeakName,KBID,SeverityRating,Info,MessURL,LeakData,InstallDate,iType) values"
      "(1001,'a','b','c','d','e','f','g',1),(1002,'a','b','c','d','e','f','g',-1),(1001,'','','','','','','',2),"
      "(1009,'','','','','','','',0)");
  CClientLeakInfoListView_Init(&list);
  EXPECT_THAT(rows(list), ElementsAre("李芳|a|b|c|d|e|f|g#0", "王伟|a|b|c|d|e|f|g#0"));
  CClientLeakInfoListView_OnMenuRebrush(&list, "select 1,2,3,4,5,6,7,8");
  CClientLeakInfoListView_OnMenuSelect("select 8,7,6,5,4,3,2,1", &list);
  CClientLeakInfoListView_OnMenuSelect("select 1", &list);
  EXPECT_THAT(rows(list), ElementsAre("8|7|6|5|4|3|2|1#0", "1|2|3|4|5|6|7|8#0", testing::_, testing::_));
  EXPECT_THAT(take_log(), ElementsAre(logged("CClientLeakInfoListView::Init()   error:")));
}

}  // namespace
}  // namespace consoledb::test
