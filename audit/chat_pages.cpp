#include <cstdint>
#include <cstring>

#include "consoledb/audit.h"
#include "query/guard.h"
#include "query/query.h"

namespace consoledb {
namespace {

constexpr int page_size = 100;

/// Appends a message from the columns SendRec,LocaName,LocaNum,RemoveName,RemoveNum,ChatContent,DataTime.
void append_message(CString& text, const Row& row) {
  const bool outgoing = std::strcmp(row.text(0), "发送") == 0;
  const char* const parts[] = {row.text(outgoing ? 1 : 3),
                               " (",
                               row.text(outgoing ? 2 : 4),
                               ") ",
                               row.text(6),
                               "\r\n\t",
                               row.text(5),
                               "\r\n\r\n"};
  for (const char* part : parts) text += part;
}

}  // namespace

void init_chat_msg(int* pageCount, int* currentPage, int hdid, CString* text, const char* remoteName) noexcept {
  guarded("Console!CRecordChatFormview::InitMess   error:%d\n", [&] {
    required(text).Empty();
    if (hdid <= 0 || remoteName == nullptr) return;
    required(pageCount);
    required(currentPage);
    const std::optional<int> count = first_number(
        main_db(), "Console!CRecordChatFormview::InitMess ",
        "SELECT  count(*) as 'NUM'  FROM QD_Get_Chat WHERE (HDID = %d) and RemoveName='%s'", hdid, remoteName);
    if (!count) return;
    *pageCount = *count / page_size + (*count % page_size > 0 ? 1 : 0);
    *currentPage = *pageCount;

    Rows rows = query(main_db(), "Console!CRecordChatFormview::InsertChatMess ",
                      "SELECT SendRec,LocaName,LocaNum,RemoveName,RemoveNum,ChatContent,DataTime FROM QD_Get_Chat "
                      "WHERE (HDID = %d) and RemoveName='%s' ORDER BY DataTime",
                      hdid, remoteName);
    std::int64_t index = 0;
    for (const Row& row : rows) {
      if (index++ >= *count - page_size) append_message(*text, row);
    }
  });
}

void show_page_msg(int page, CString* text, CString sql) noexcept {
  guarded("Console!CRecordChatFormview::ShowPageMess   error:%d\n", [&] {
    required(text).Empty();
    const std::int64_t first = std::int64_t{page} * page_size - page_size;
    std::int64_t index = 0;
    int shown = 0;
    Rows rows = query(main_db(), "Console!CRecordChatFormview::ShowPageMess ", "%s", Verbatim(sql));
    for (const Row& row : rows) {
      if (index++ < first) continue;
      append_message(*text, row);
      if (++shown > page_size) break;  // the next page's first message stands on both
    }
  });
}

void find_chat_msg_bysql(CString sql, CString* text) noexcept {
  guarded("Console!CRecordChatFormview::OnButFind   error:%d\n", [&] {
    required(text);
    Rows rows = query(main_db(), "Console!CRecordChatFormview::OnButFind ", "%s", Verbatim(sql));
    for (const Row& row : rows) append_message(*text, row);
  });
}

void del_chat_msg_bysql(CString sql) noexcept {
  execute("Console!CRecordChatFormview::OnButDel()  mysql_real_query error:%s\n", "%s", Verbatim(sql));
}

}  // namespace consoledb
