#include <fstream>

#include "consoledb/audit.h"
#include "platform/local_time.h"
#include "query/query.h"
#include "tests/support/export_test.h"

namespace consoledb::test {
namespace {

std::vector<std::string> texts(const CStringArray& array) {
  std::vector<std::string> texts;
  for (int i = 0; i < array.GetSize(); ++i) texts.emplace_back(array[i].view());
  return texts;
}

using Recordings = ExportTest;

TEST_F(Recordings, PathsAreCountedAndListedAndFailuresGiveOneAndNoPaths) {
  int count = 0;
  CString first;
  CStringArray paths;
  const char* const three = "select 'c:\\\\a.rec',1 union all select null,2 union all select 'c',3";
  EXPECT_EQ(get_record_filepath(&count, &first, three), 1);
  EXPECT_EQ(get_record_filepath(&count, &first, "select 'later'"), 1);
  get_next_rcd_filepath("select 'before'", &paths);
  get_next_rcd_filepath(three, &paths);
  EXPECT_THAT(take_log(), IsEmpty());

  const std::string where = " BOOL CScreenPlayDlg::OnInitDialog() ";
  for (const char* sql : {"select from", "delete from QD_client_Info", "select 'a'; select nothing"}) {
    EXPECT_EQ(get_record_filepath(&count, &first, sql), 1);
    get_next_rcd_filepath(sql, &paths);
    EXPECT_THAT(take_log(), ElementsAre(logged(where + "mysql_"))) << sql;
  }
  get_next_rcd_filepath("select 1", nullptr);
  EXPECT_EQ(get_record_filepath(nullptr, &first, "select 1"), 1);
  EXPECT_THAT(take_log(), ElementsAre(logged(where + "异常")));
  EXPECT_EQ(count, 5);  // with the row before the statement that failed
  EXPECT_EQ(first, "c:\\a.rec");
  EXPECT_THAT(texts(paths), ElementsAre("before", "c:\\a.rec", "", "c"));
}

class PrintFiles : public ServerTest {
 protected:
  PrintFiles() {
    server.run(
        "insert into QD_Get_Print_File(ProjectID,FileContent) values(5,'0123456789'),(5,null),(5,''),(5,'ab\\0cd'),"
        "(5,'\\0x'),(5,'慭'),(6,'other')");
    init_database_server(nullptr, "");
  }
  /// Reads job 5. @return what went to the standard output.
  std::string read() {
    contents.RemoveAll();
    testing::internal::CaptureStdout();
    get_file_buffers(5, &contents);
    return testing::internal::GetCapturedStdout();
  }
  CStringArray contents;
};

TEST_F(PrintFiles, EachRowIsATextUpToItsFirstZeroByte) {
  ASSERT_EQ(connect(), 1);
  for (const char* type : {"longblob", "longtext"}) {  // each is read by other code of the client
    alter_schema(std::string("alter table QD_Get_Print_File modify FileContent ") + type);
    EXPECT_EQ(read(),
              "total_length=10\ntotal_length=0\ntotal_length=0\ntotal_length=5\ntotal_length=2\ntotal_length=2\n");
    EXPECT_THAT(texts(contents), ElementsAre("0123456789", "", "", "ab", "", "慭"));
  }
}

TEST_F(PrintFiles, FailuresAreSilentAndLeaveTheSessionUsable) {
  EXPECT_EQ(read(), "");  // before there is a connection
  ASSERT_EQ(connect(), 1);
  get_file_buffers(5, nullptr);
  {
    Rows rows = query(main_db(), "Outer ", "select 1");
    for ([[maybe_unused]] const Row& row : rows) EXPECT_EQ(read(), "");
    EXPECT_TRUE(rows.ok());
  }
  alter_schema("rename table QD_Get_Print_File to hidden");
  EXPECT_EQ(read(), "");
  server.run("rename table hidden to QD_Get_Print_File");
  server.kill_module_connections();
  read();  // over a link that is made anew
  EXPECT_EQ(contents.GetSize(), 6);
  server.kill_module_connections();
  EXPECT_TRUE(has_row(main_db(), "Main ", "select 1"));  // the client restores its link as before
  EXPECT_THAT(take_log(), IsEmpty());
}

TEST_F(PrintFiles, AServerThatStopsInTheMiddleIsASilentFailure) {
  alter_schema(
      "drop table QD_Get_Print_File; create view QD_Get_Print_File as "
      "select 5 ProjectID,repeat('x',if(seq<50,100000,sleep(30))) FileContent from seq_1_to_50");
  time_outs().read_seconds = 1;
  ASSERT_EQ(connect(), 1);
  const std::int64_t start = platform::steady_milliseconds();
  read();
  EXPECT_LT(platform::steady_milliseconds() - start, 5'000);
  EXPECT_EQ(contents.GetSize(), 0);
  EXPECT_THAT(take_log(), IsEmpty());
  EXPECT_FALSE(has_row(main_db(), "Main ", "select 1"));
  EXPECT_THAT(take_log(), ElementsAre("Main mysql_real_query error:the server does not answer"));
  server.kill_module_connections();  // what still sleeps there
  alter_schema("drop view QD_Get_Print_File");
}

/// The most memory that the process has held; 0 where that is not known, or where a sanitizer takes a part of it.
long peak_kilobytes() {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  }
#endif
  return 0;
}

TEST_F(PrintFiles, SixtyFourMegabytesAreNotKeptOften) {
  alter_server("set global max_allowed_packet=268435456", "set global max_allowed_packet=default");
  alter_schema(
      "drop table QD_Get_Print_File; create view QD_Get_Print_File as "
      "select 5 ProjectID,cast(repeat('x',67108864) as binary) FileContent");
  ASSERT_EQ(connect(), 1);
  read();
  EXPECT_LT(peak_kilobytes(), 4L * 65'536);
  alter_schema("drop view QD_Get_Print_File");
  ASSERT_EQ(contents.GetSize(), 1);
  EXPECT_EQ(contents[0].GetLength(), 67108864);
}

}  // namespace
}  // namespace consoledb::test
