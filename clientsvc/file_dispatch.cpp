#include <array>
#include <span>
#include <unordered_set>
#include <vector>

#include "consoledb/clientsvc.h"
#include "fill/list.h"
#include "platform/local_time.h"
#include "query/batch.h"
#include "query/deletions.h"
#include "query/gbk.h"
#include "query/guard.h"
#include "query/query.h"

namespace consoledb {
namespace {

constexpr FailureLog reception_log = "Console!CFileDispatchView::GetRevAllNum  ";

/// Asks for the items of tasks.
Answers items_of(std::span<const int> tasks) {
  return query_each(aux_db(), reception_log, "Select bRec from QD_Policy_Dispatch_FILE_ITEM where TaskID=%d ", tasks,
                    each);
}

/// "received/all" of a task's items.
CString reception(Answer& items) noexcept {
  return guarded(reception_log, CString("0/0"), [&] {
    int received = 0;
    int all = 0;
    for (const Row& item : items) {
      ++all;
      if (item.integer(0) == 1) ++received;
    }
    CString text;
    text.Format("%d/%d", items.ok() ? received : 0, items.ok() ? all : 0);
    return text;
  });
}

/// Tasks as their list shows them.
struct Tasks {
  struct Texts {
    CString file_name;
    const char* action;
    CString message, time;
  };
  std::vector<int> ids;
  std::vector<Texts> texts;
};

constexpr ExceptionLine list_exception = "Console!CFileDispatchView::Init()    error:%d\n";

/// Reads all tasks, those before a failure where there is one.
Tasks read_tasks() noexcept {
  Tasks tasks;
  guarded(list_exception, [&] {
    Rows rows = query(main_db(), "Console!CFileDispatchView::Init()  ",
                      "Select ID,FileName,OpType,TipMess,DateTime from QD_Policy_Dispatch_FILE_TASK ");
    for (const auto& [id, file_name, action, message, time] : rows.as<int, Text, int, Text, Text>()) {
      tasks.texts.push_back({file_name, action != 0 ? "打开运行" : "无", message, time});
      tasks.ids.push_back(id);
    }
  });
  return tasks;
}

const char* reception_state(const Row& row, unsigned column, CString& /*space*/) {
  return row.integer(column) < 1 ? "未接收" : "已接收";
}

}  // namespace

void update_file_dispatch(CListCtrl* list) noexcept {
  fill_control(list, list_exception, [](CListCtrl& control) {
    control.DeleteAllItems();
    // Read to the end first, so that the items of all are asked for together.
    const Tasks tasks = read_tasks();
    for (Answer& items : items_of(tasks.ids)) {
      const auto& [file_name, action, message, time] = tasks.texts[items.index()];
      const CString received = reception(items);
      insert_row_at_top(control,
                        {file_name.GetString(), action, message.GetString(), time.GetString(), received.GetString()},
                        tasks.ids[items.index()]);
    }
  });
}

CString Get_Rev_AllNum(int taskId) noexcept {
  return guarded(reception_log, CString("0/0"), [&] {
    const std::array task{taskId};
    Answers answers = items_of(task);
    return reception(*answers.begin());
  });
}

void show_file_dispath_description(int taskId, CString* fileName, CString* path, int* isOpened, int* isRun,
                                   CString* message, CString* parameters, int* opensFolder, int* isSaved,
                                   CString* savePath, CListCtrl* recipients) noexcept {
  fill_control(recipients, "Console!CFileDispatchTaskDlg::OnInitDialog()   error:%d\n", [&](CListCtrl& control) {
    for (CString* text : {fileName, path, message, parameters, savePath}) required(text);
    for (int* flag : {isOpened, isRun, opensFolder, isSaved}) required(flag);
    {
      Rows rows = query(main_db(), "Console!CFileDispatchTaskDlg::OnInitDialog()  ",
                        "Select FileName,FilePatch,OpType,bTip,TipMess,szParam,bOpenPath,bSave,szSavePath from "
                        "QD_Policy_Dispatch_FILE_TASK where ID=%d ",
                        taskId);
      for (const auto& [file, file_path, action, is_shown, tip, arguments, opens, saves, folder] :
           rows.as<Text, Text, int, int, Text, Text, int, int, Text>()) {
        *fileName = file;
        *path = file_path;
        if (action == 1) *isOpened = 1;
        if (action == 2) *isRun = 1;
        if (is_shown != 0) *message = tip;
        *parameters = arguments;
        *opensFolder = opens;
        *isSaved = saves;
        *savePath = folder;
        break;
      }
    }
    constexpr auto time_of_reception = [](const Row& row, unsigned column, CString& /*space*/) {
      return row.integer(1) < 1 ? "" : row.text(column);
    };
    static constexpr Cell cells[] = {{4}, {3}, {1, reception_state}, {2, time_of_reception}};
    insert_rows(control, {.cells = cells}, "Console!CFileDispatchTaskDlg::OnInitDialog()1  ",
                "Select UID,bRec,RecDate,UserName,DepName from "
                "QD_Policy_Dispatch_FILE_ITEM,QD_client_Info,QD_sys_DepartMent where "
                "QD_Policy_Dispatch_FILE_ITEM.UID=QD_client_Info.HDID and "
                "QD_sys_DepartMent.ID=QD_client_Info.DepNameID and TaskID=%d ",
                taskId);
  });
}

namespace {

constexpr StatementLine not_saved = "Console!CFileDispatchTaskDlg::OnButSave()   mysql_real_query error:%s\n";
constexpr FailureLog save_log = "Console!CFileDispatchTaskDlg::OnButSave()  ";

/// The clients that are the data of a list's rows, each once, in their order.
std::vector<int> clients_in(const CListCtrl& list) {
  std::vector<int> hdids;
  std::unordered_set<int> met;
  const int count = list.GetItemCount();
  for (int row = 0; row < count; ++row) {
    const int hdid = static_cast<int>(list.GetItemData(row));
    if (met.insert(hdid).second) hdids.push_back(hdid);
  }
  return hdids;
}

CString folder_with_backslash(CString folder) {
  if (!folder.IsEmpty() && !ends_in_backslash(folder)) folder += "\\";
  return folder;
}

/// Inserts those items that a task lacks.
void insert_items(int task, std::span<const int> clients) {
  std::vector<int> without_item;
  for (Answer& items :
       query_each(main_db(), save_log, "Select * from QD_Policy_Dispatch_FILE_ITEM where TaskID=%d and UID=%d", clients,
                  task, each)) {
    if (items.begin() == items.end()) without_item.push_back(clients[items.index()]);
  }
  for (const int client : without_item) {
    execute(not_saved, "insert into QD_Policy_Dispatch_FILE_ITEM(TaskID,UID,bRec) values(%d,%d,0)", task, client);
  }
}

}  // namespace

int save_file_dispathc_j(CString fileName, CString path, CString parameters, CString savePath, CString message,
                         int showMessage, int action1, int action2, int openFolder, int save,
                         CListCtrl* recipients) noexcept {
  enum Result { saved, exists, not_found };
  return guarded(save_log, static_cast<int>(not_found), [&]() -> int {
    const std::vector<int> clients = clients_in(required(recipients));
    const CString path_in_sql = doubled_backslashes(path);
    if (has_row(main_db(), save_log,
                "Select * from QD_Policy_Dispatch_FILE_TASK where FileName='%s' and FilePatch ='%s'", fileName,
                path_in_sql))
      return exists;

    const int action = action2 != 0 ? 2 : action1 != 0 ? 1 : 0;
    const platform::LocalTime now = platform::local_time();
    CString time;
    time.Format("%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day, now.hour, now.minute, now.second);
    execute(
        not_saved,
        "insert into QD_Policy_Dispatch_FILE_TASK(FileName,FilePatch,OpType,bTip,TipMess,DateTime,szParam,bOpenPath,"
        "bSave,szSavePath) values('%s','%s',%d,%d,'%s','%s','%s',%d,%d,'%s')",
        fileName, path_in_sql, action, showMessage, message, time, doubled_backslashes(parameters), openFolder, save,
        doubled_backslashes(folder_with_backslash(savePath)));
    const int task = first_number(main_db(), save_log,
                                  "Select ID from QD_Policy_Dispatch_FILE_TASK where FileName='%s' and FilePatch ='%s'",
                                  fileName, path_in_sql)
                         .value_or(0);
    if (task <= 0) return not_found;
    insert_items(task, clients);
    return saved;
  });
}

int delete_file_dispatch_j(CListCtrl* list) noexcept {
  static constexpr Deletion<int> deletions[] = {
      {"Console!CFileDispatchView::OnMenuDelFileDispatch()   mysql_real_query error:%s\n",
       "delete from QD_Policy_Dispatch_FILE_TASK where ID=%d "},
      {"Console!CFileDispatchView::OnMenuDelFileDispatch() 1  mysql_real_query error:%s\n",
       "delete from QD_Policy_Dispatch_FILE_ITEM where TaskID=%d "},
  };
  int removed = 0;
  guarded("Console!CFileDispatchView::OnMenuDelFileDispatch()   error:%d\n", [&] {
    CListCtrl& control = required(list);
    const int rows_before = control.GetItemCount();
    int selected = 0;
    for (int row = -1; (row = control.GetNextSelectedItem(row)) >= 0;) ++selected;
    remove_selected_rows(
        control,
        [&](int row) {
          delete_in_order(deletions, static_cast<int>(control.GetItemData(row)));
          control.DeleteItem(row);
          removed = rows_before - control.GetItemCount();
        },
        selected);
  });
  return removed;
}

}  // namespace consoledb
