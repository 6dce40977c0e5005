/// @file
/// Opening a long chat and reading a large print file, against the bare client.

#include <string>

#include "bench/clients.h"
#include "bench/pairs.h"
#include "consoledb/audit.h"
#include "consoledb/session.h"
#include "query/query.h"

namespace consoledb::bench {
namespace {

constexpr int client = 2'000'000'000;
constexpr const char* party = "party";

void open_bare() {
  const std::string conversation = "(HDID = " + std::to_string(client) + ") and RemoveName='" + party + "'";
  run_bare("SELECT  count(*) as 'NUM'  FROM QD_Get_Chat WHERE " + conversation);
  run_bare("SELECT SendRec,LocaName,LocaNum,RemoveName,RemoveNum,ChatContent,DataTime FROM QD_Get_Chat WHERE " +
           conversation + " ORDER BY DataTime");
}

void open() {
  int pages = 0;
  int current = 0;
  CString text;
  init_chat_msg(&pages, &current, client, &text, party);
  benchmark::DoNotOptimize(text.GetLength());
}

/// A fifth of the rows of the other benchmarks: 100,000 messages.
void OpeningAChat(benchmark::State& state) {
  connect();
  const CString messages(std::to_string(rows() / 5));
  execute("Chat mysql_real_query error:%s\n",
          "insert into QD_Get_Chat(HDID,tool,SendRec,LocaName,LocaNum,RemoveName,RemoveNum,ChatContent,DataTime) "
          "select %d,'QQ','in','user','1','%s','2','a message of the usual length, about fifty bytes',"
          "lpad(seq,8,'0') from seq_1_to_%s",
          client, party, messages);
  compare(
      state, [] { open_bare(); }, [] { open(); });
  state.counters["memory_kB"] = peak_growth([] { open(); });
  execute("Chat mysql_real_query error:%s\n", "delete from QD_Get_Chat where HDID=%d", client);
}
BENCHMARK(OpeningAChat)->Iterations(pairs())->UseManualTime();

/// Of a size that passes the packet limit of a server as installed, 16 MB.
void ReadingAPrintFile(benchmark::State& state) {
  connect();
  const int megabytes = quick() ? 1 : 12;
  execute("Print mysql_real_query error:%s\n",
          "insert into QD_Get_Print_File(ProjectID,FileContent) values(%d,repeat('x',%d))", client,
          megabytes * 1024 * 1024);
  CStringArray contents;
  compare(
      state, [] { run_bare("select FileContent from QD_Get_Print_File where ProjectID=" + std::to_string(client)); },
      [&] {
        contents.RemoveAll();
        get_file_buffers(client, &contents);
      });
  contents.RemoveAll();
  state.counters["MB"] = megabytes;
  state.counters["memory_kB"] = peak_growth([&] { get_file_buffers(client, &contents); });
  execute("Print mysql_real_query error:%s\n", "delete from QD_Get_Print_File where ProjectID=%d", client);
}
BENCHMARK(ReadingAPrintFile)->Iterations(pairs())->UseManualTime();

}  // namespace
}  // namespace consoledb::bench
