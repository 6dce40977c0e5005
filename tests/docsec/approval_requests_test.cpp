#include "consoledb/docsec.h"
#include "tests/support/export_test.h"
#include "ui/memory/fields.h"

namespace consoledb::test {
namespace {

class ApprovalRequests : public ExportTest {
 protected:
  ApprovalRequests() {
    // Requests 1 to 5 of each kind; the days lie around the bounds.
    for (const std::string kind : {"", "2", "5"}) {
      server.run("insert into SEC_BEG" + kind +
                 "_TABLE(ID,BegID,UserName,State,Remarks,DateTime,ServerPath) values"
                 "(11,1,'前',0,'','2026-09-08 23:59:59',''),(12,2,'王伟',1,'急','2026-09-09',''),"
                 "(13,3,'李芳',3,'','2026-10-11 23:59:59','D:\\\\3.dat'),(14,4,'后',0,'','2026-10-12',''),"
                 "(15,5,'张敏',4,'','2026-10-01','')");
      server.run("insert into SEC_BEG" + kind +
                 "_STEP_TABLE(BegID,Name,State,DealRemarks,FinDateTime) values(2,'吴秀兰',2,'同意','2026-09-10'),"
                 "(2,'冯丽华',4,'',null),(3,'周建国',0,'','2026-10-11')");
    }
    server.run("update SEC_BEG_TABLE set FilePath='D:\\\\a.doc'");
    server.run("update SEC_BEG5_TABLE set StartTime=525599,EndTime=525600");
    server.run("update SEC_BEG5_TABLE set StartTime=-1,EndTime=2147483647 where ID=13");
  }
  void find() {
    start.SetTime(CDate{2026, 9, 9});
    end.SetTime(CDate{2026, 10, 11});
    CSecLayoutLogFormview_OnButFind(&list, &start, &end);
  }
  /// The list's rows; the data are its records' values.
  std::vector<std::string> found() {
    std::vector<std::string> found = rows(list);
    for (int row = 0; row < list.GetItemCount(); ++row) {
      const ApprovalRequest& request = *reinterpret_cast<const ApprovalRequest*>(list.GetItemData(row));
      std::string& text = found[static_cast<std::size_t>(row)];
      text.resize(text.find('#'));
      text +=
          "#" + std::to_string(request.kind) + "/" + std::to_string(request.id) + "/" + std::to_string(request.begId);
    }
    return found;
  }
  std::string left(const std::string& table) {
    return server.value("select ifnull(group_concat(BegID order by ID),'') from " + table);
  }

  ui::MemoryList list{std::vector<CString>(6)};
  ui::MemoryDateTime start, end;
};

TEST_F(ApprovalRequests, ThoseOfSomeDaysAreFound) {
  find();
  find();
  const std::string a_minute = "请求离线: 0年-0月-4日 23时：59分 --> 1年-0月-0日 0时：0分 ";
  EXPECT_THAT(found(), ElementsAre("李芳|离线申请|拒绝|请求离线: 0年-0月-0日 0时：-1分 --> 4085年-9月-13日 2时：7分 ||"
                                   "2026-10-11 23:59:59#5/13/3",
                                   "张敏|离线申请||" + a_minute + "||2026-10-01 00:00:00#5/15/5",
                                   "王伟|离线申请|处理中|" + a_minute + "|急|2026-09-09 00:00:00#5/12/2",
                                   "李芳|外发流程|拒绝|请求外发：||2026-10-11 23:59:59#2/13/3",
                                   "张敏|外发流程||请求外发：||2026-10-01 00:00:00#2/15/5",
                                   "王伟|外发流程|处理中|请求外发：|急|2026-09-09 00:00:00#2/12/2",
                                   "李芳|解密流程|拒绝|请求解密：D:\\a.doc||2026-10-11 23:59:59#1/13/3",
                                   "张敏|解密流程||请求解密：D:\\a.doc||2026-10-01 00:00:00#1/15/5",
                                   "王伟|解密流程|处理中|请求解密：D:\\a.doc|急|2026-09-09 00:00:00#1/12/2"));

  alter_schema(
      "rename table SEC_BEG_TABLE to t; create view SEC_BEG_TABLE as select ID,if(ID=13,null,BegID) "
      "BegID,UserName,State,"
      "FilePath,Remarks,DateTime from t order by ID; drop table SEC_BEG2_TABLE");
  find();
  EXPECT_THAT(found(), ElementsAre(StartsWith("李芳"), StartsWith("张敏"), StartsWith("王伟|离线申请"),
                                   StartsWith("王伟|解密流程")));
  EXPECT_THAT(take_log(), ElementsAre(logged("CSecLayoutLogFormview::OnButFind()   error:"),
                                      logged("CSecLayoutLogFormview::OnButFind()2  mysql_real_query error:Table")));
  CSecLayoutLogFormview_OnButFind(&list, &end, &start);
  EXPECT_THAT(rows(list), IsEmpty()) << "the first day lies behind the last";
  take_log();
  end.SetTime(std::nullopt);
  CSecLayoutLogFormview_OnButFind(&list, &start, &end);
  EXPECT_THAT(take_log(), ElementsAre(logged("CSecLayoutLogFormview::OnButFind()   error:")));
}

TEST_F(ApprovalRequests, AreDeletedButForThoseOffLine) {
  find();
  for (const int row : {0, 3, 8}) list.SelectItem(row, true);
  alter_schema("rename table SEC_BEG2_TABLE to t");
  EXPECT_EQ(CSecLayoutLogFormview_OnMenuDelFile(&list), -1);
  EXPECT_THAT(found(), SizeIs(6));
  EXPECT_THAT((std::array{left("SEC_BEG_TABLE"), left("SEC_BEG_STEP_TABLE"), left("SEC_BEG2_STEP_TABLE"),
                          left("SEC_BEG5_TABLE"), left("SEC_BEG5_STEP_TABLE")}),
              ElementsAre("1,3,4,5", "3", "2,2", "1,2,3,4,5", "2,2,3"));
  EXPECT_THAT(take_log(), ElementsAre(logged("CSecLayoutLogFormview::OnMenuDelFile() 2 mysql_real_query error:Table")));
}

TEST_F(ApprovalRequests, HaveFilesAndSteps) {
  find();
  const struct {
    int row;
    const char *file, *any_file;
  } cases[] = {{-1, "", ""},
               {0, "", "D:\\3.dat"},
               {2, "", "无文件"},
               {3, "D:\\3.dat", "D:\\3.dat"},
               {8, "", "无文件"},
               {9, "", "无文件"},
               {6, "D:\\3.dat", "D:\\3.dat"}};
  for (const auto& c : cases) {
    EXPECT_EQ(CSecLayoutLogFormview_OnMenuGetFile(&list, c.row), c.file) << c.row;
    EXPECT_EQ(CApprovalProcLogDlg_OnDblclkList1(&list, c.row), c.any_file) << c.row;
  }
  for (const int kind : {1, 2, 5, 3, 0}) {
    ui::MemoryList steps(std::vector<CString>(4));
    CSecLayoutLogLeaderDlg_OnInitDialog(2, kind, &steps);
    CSecLayoutLogLeaderDlg_OnInitDialog(3, kind, &steps);
    if (kind == 3 || kind == 0) {
      EXPECT_EQ(steps.GetItemCount(), 0);
    } else {
      EXPECT_THAT(rows(steps), ElementsAre("周建国|未处理||2026-10-11 00:00:00#0", "冯丽华|超时||#0",
                                           "吴秀兰|通过|同意|2026-09-10 00:00:00#0"));
    }
  }
}

TEST_F(ApprovalRequests, RowsThatAreNoneOfASearchHaveNone) {
  find();
  ui::MemoryList other{{""}};
  for (const std::intptr_t data : {std::intptr_t{1}, std::intptr_t{-1}, list.GetItemData(8)}) {
    other.SetItemData(other.InsertItem(0, ""), data);
    other.SelectItem(0, true);
    EXPECT_EQ(CSecLayoutLogFormview_OnMenuGetFile(&other, 0), "");
    EXPECT_EQ(CApprovalProcLogDlg_OnDblclkList1(&other, 0), "无文件");
  }
  CSecLayoutLogFormview_OnMenuDelFile(&other);
  EXPECT_EQ(other.GetItemCount(), 0);
  other.SetItemData(other.InsertItem(0, ""), 1);
  CSecLayoutLogFormview_OnButFind(&other, &end, &start);
  EXPECT_THAT(found(), SizeIs(9)) << "another list's records stand";
  const std::intptr_t freed = list.GetItemData(6);
  CSecLayoutLogFormview_OnButFind(&list, &end, &start);
  list.SetItemData(list.InsertItem(0, ""), freed);
  EXPECT_EQ(CSecLayoutLogFormview_OnMenuGetFile(&list, 0), "") << "a search frees what the last one gave";
  EXPECT_EQ(left("SEC_BEG_TABLE"), "1,2,3,4,5");
}

}  // namespace
}  // namespace consoledb::test
