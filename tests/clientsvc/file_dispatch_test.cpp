#include "consoledb/clientsvc.h"
#include "platform/local_time.h"
#include "tests/support/relayed_session.h"

namespace consoledb::test {
namespace {

class FileDispatch : public RelayedSession {
 protected:
  FileDispatch() {
    platform::replace_local_clock([] { return platform::LocalTime{2026, 1, 2, 3, 4, 5, 6}; });
    add_department(1, "总部", 0);
    for (const int hdid : {11, 12, 13})
      add_client({.hdid = hdid, .department = 1, .user = hdid == 12 ? "李芳" : "王伟"});
    add_client({.hdid = 14, .department = 9});
  }
  ~FileDispatch() override { platform::replace_local_clock(nullptr); }

  int save(const std::string& path, const std::vector<int>& hdids, const char* save_path = "",
           const char* parameters = "", int action1 = 0, int action2 = 0) {
    ui::MemoryList recipients({"部门", "用户"});
    for (const int hdid : hdids) recipients.SetItemData(recipients.InsertItem(recipients.GetItemCount(), ""), hdid);
    return save_file_dispathc_j("a.txt", path.c_str(), parameters, save_path, "请查收", 1, action1, action2, 1, 1,
                                &recipients);
  }
  std::string stored(const std::string& columns) {
    return server.value("select " + columns + " from QD_Policy_Dispatch_FILE_TASK order by ID desc limit 1");
  }
  /// Tasks with the IDs 1 to 5, each selected in the list.
  void select_tasks(ui::MemoryList& tasks) {
    for (const int id : {1, 2, 3, 4, 5}) {
      server.run("insert into QD_Policy_Dispatch_FILE_TASK(ID) values(" + std::to_string(id) +
                 "); insert into QD_Policy_Dispatch_FILE_ITEM(TaskID,UID) values(" + std::to_string(id) + ",11)");
      tasks.SetItemData(tasks.InsertItem(id - 1, ""), id);
      tasks.SelectItem(id - 1, true);
    }
  }
  std::string tasks_left() {
    return server.value(
        "select group_concat(TaskID order by TaskID) from QD_Policy_Dispatch_FILE_ITEM,QD_Policy_Dispatch_FILE_TASK "
        "where TaskID=QD_Policy_Dispatch_FILE_TASK.ID");
  }
  ui::MemoryList list{{"文件", "操作", "提示", "时间", "接收"}};
};

TEST_F(FileDispatch, BackslashesAreStoredAsTheyAreGiven) {
  // 慭 ends in the byte of a backslash.
  const struct {
    const char *path, *save_path, *parameters, *stored_save_path;
  } cases[] = {
      {"D:\\慭\\new", "D:\\recv", "/f \\\\", "D:\\recv\\"},
      {"D:\\慭", "D:\\recv\\", "\\", "D:\\recv\\"},
      {"慭慭\\", "D:\\慭", "慭", "D:\\慭\\"},
      {"D:\\100%d%%", "\\", "O''Brien", "\\"},
      {"", "", "%s", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(save(c.path, {}, c.save_path, c.parameters), 0);
    const std::string parameters = c.parameters == std::string("O''Brien") ? "O'Brien" : c.parameters;
    EXPECT_EQ(stored("FilePatch,szSavePath,szParam"),
              std::string(c.path) + "|" + c.stored_save_path + "|" + parameters);
    EXPECT_EQ(save(c.path, {11}), 1);
  }
  EXPECT_EQ(server.value("select count(*) from QD_Policy_Dispatch_FILE_ITEM"), "0");
}

TEST_F(FileDispatch, ATaskIsStoredShownAndCounted) {
  EXPECT_EQ(save("D:\\b", {}), 0);
  EXPECT_EQ(save("D:\\a", {12, 11, 12, 14}, "D:\\", "/q", 1), 0);
  server.run(
      "update QD_Policy_Dispatch_FILE_ITEM set bRec=1,RecDate='2026-02-03' where UID=11;"
      "update QD_Policy_Dispatch_FILE_ITEM set bRec=2 where UID=14");
  const std::string id = stored("ID");
  EXPECT_EQ(stored("OpType,bTip,TipMess,DateTime,bOpenPath,bSave"), "1|1|请查收|2026-01-02 03:04:05|1|1");
  list.InsertItem(0, "gone");
  update_file_dispatch(&list);
  EXPECT_THAT(rows(list), ElementsAre("a.txt|打开运行|请查收|2026-01-02 03:04:05|1/3#" + id,
                                      StartsWith("a.txt|无|请查收|2026-01-02 03:04:05|0/0#")));
  EXPECT_EQ(Get_Rev_AllNum(std::stoi(id)), "1/3");

  CString file, path, message = "kept", parameters, save_path;
  int opened = 8, run = 8, opens = 8, saved = 8;
  ui::MemoryList recipients({"部门", "用户", "状态", "时间"});
  const auto show = [&](const std::string& task) {
    recipients.DeleteAllItems();
    show_file_dispath_description(std::stoi(task), &file, &path, &opened, &run, &message, &parameters, &opens, &saved,
                                  &save_path, &recipients);
  };
  show(id);
  EXPECT_THAT((std::vector{file, path, message, parameters, save_path}),
              ElementsAre("a.txt", "D:\\a", "请查收", "/q", "D:\\"));
  EXPECT_THAT((std::vector{opened, run, opens, saved}), ElementsAre(1, 8, 1, 1));
  EXPECT_THAT(rows(recipients),
              testing::UnorderedElementsAre("总部|李芳|未接收|#12", "总部|王伟|已接收|2026-02-03 00:00:00#11"));
  EXPECT_EQ(save("D:\\c", {}, "", "", 1, 1), 0);
  server.run("update QD_Policy_Dispatch_FILE_TASK set bTip=0,TipMess='hidden' where FilePatch like '%c'");
  show(stored("ID"));
  EXPECT_THAT((std::vector{opened, run}), ElementsAre(1, 1));
  EXPECT_EQ(message, "请查收");
}

TEST_F(FileDispatch, WhatCannotBeStoredHasNoItems) {
  const auto line = [](const char* blanks) {
    return logged(std::string("CFileDispatchTaskDlg::OnButSave()") + blanks + "mysql_real_query error:");
  };
  EXPECT_EQ(save(std::string(65536, 'x'), {11}), 2);
  EXPECT_THAT(take_log(), ElementsAre(line("   ")));
  EXPECT_EQ(save("it's", {11}), 2);
  EXPECT_THAT(take_log(), ElementsAre(line("  "), line("   "), line("  ")));
  EXPECT_EQ(server.value("select count(*) from QD_Policy_Dispatch_FILE_ITEM"), "0");

  alter_schema(
      "create trigger refuse before insert on QD_Policy_Dispatch_FILE_ITEM for each row if new.UID=12 then "
      "signal sqlstate '45000' set message_text='refused'; end if");
  EXPECT_EQ(save("D:\\a", {11, 12, 12, 13}), 0);
  EXPECT_THAT(take_log(), ElementsAre(logged("CFileDispatchTaskDlg::OnButSave()   mysql_real_query error:refused")));
  EXPECT_EQ(server.value("select group_concat(UID order by UID) from QD_Policy_Dispatch_FILE_ITEM where bRec=0"),
            "11,13");
}

TEST_F(FileDispatch, LookUpsForManyGoTogether) {
  std::vector<int> hdids(300);
  for (int i = 0; i < 300; ++i) hdids[static_cast<std::size_t>(i)] = 100 + i;
  EXPECT_EQ(relay().traffic_of([&] { EXPECT_EQ(save("D:\\a", hdids), 0); }).round_trips, 3 + 2 + 300);
  server.run("insert into QD_Policy_Dispatch_FILE_TASK(FileName) select seq from seq_1_to_299");
  EXPECT_EQ(relay().traffic_of([&] { update_file_dispatch(&list); }).round_trips, 1 + 2);
  EXPECT_EQ(list.GetItemText(299, 4), "0/300");
}

TEST_F(FileDispatch, ARowThatCannotBeReadLeavesTheOthers) {
  alter_schema(
      "alter table QD_Policy_Dispatch_FILE_TASK modify OpType int; alter table QD_Policy_Dispatch_FILE_ITEM "
      "modify bRec int; insert into QD_Policy_Dispatch_FILE_TASK(ID,OpType,TipMess) values(1,0,''),(2,3,''),"
      "(3,null,''),(4,0,''); insert into QD_Policy_Dispatch_FILE_ITEM(TaskID,UID,bRec) values(1,11,1),(1,12,null)");
  update_file_dispatch(&list);
  EXPECT_THAT(rows(list), ElementsAre("|打开运行||2000-01-01 00:00:00|0/0#2", "|无||2000-01-01 00:00:00|0/0#1"));
  EXPECT_THAT(take_log(), ElementsAre(logged("CFileDispatchView::Init()    error:"),
                                      logged("CFileDispatchView::GetRevAllNum   error:")));
}

TEST_F(FileDispatch, DeletesTheSelectedTasksForAsLongAsRowsGo) {
  struct : ui::MemoryList {
    using MemoryList::MemoryList;
    bool DeleteItem(int row) override { return GetItemData(row) != 3 && MemoryList::DeleteItem(row); }
  } stubborn{{"文件"}};
  select_tasks(stubborn);
  EXPECT_EQ(delete_file_dispatch_j(&stubborn), 2);
  EXPECT_EQ(tasks_left(), "4,5");
  EXPECT_THAT(rows(stubborn), ElementsAre("#3", "#4", "#5"));

  struct : ui::MemoryList {
    using MemoryList::MemoryList;
    bool DeleteItem(int row) override { return MemoryList::DeleteItem(row) && (SelectItem(row, true), true); }
  } selects_the_next{{"文件"}};
  server.run("delete from QD_Policy_Dispatch_FILE_TASK; delete from QD_Policy_Dispatch_FILE_ITEM");
  select_tasks(selects_the_next);
  for (const int row : {0, 3, 4}) selects_the_next.SelectItem(row, false);
  EXPECT_EQ(delete_file_dispatch_j(&selects_the_next), 2);
  EXPECT_EQ(tasks_left(), "1,4,5");
}

}  // namespace
}  // namespace consoledb::test
