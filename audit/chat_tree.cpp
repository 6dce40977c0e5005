#include <vector>

#include "consoledb/audit.h"
#include "org/dep_walk.h"
#include "org/tree_items.h"
#include "query/guard.h"
#include "query/query.h"
#include "fill/redraw_pause.h"

namespace consoledb {


namespace {

/// The images of this tree; the selected image is the same.
namespace image {
constexpr int department = 0;
constexpr int client = 1;
constexpr int party = 3;
constexpr int qq_party = 4;
}  // namespace image

/// The remote parties of a client in one messaging program.
struct Tool {
  FailureLog log;
  ExceptionLine exception;
  SqlTemplate<int> parties;
  int image;
};

constexpr Tool tools[] = {
    {"Console!CRecordChatFormview::InsertChatMess MSN ", "Console!CRecordChatFormview::InsertChatMess MSN  error:%d\n",
     "SELECT DISTINCT RemoveName FROM QD_Get_Chat WHERE (HDID = %d) and tool='MSN'", image::party},
    {"Console!CRecordChatFormview::InsertChatMess QQ ", "Console!CRecordChatFormview::InsertChatMess  QQ error:%d\n",
     "SELECT DISTINCT RemoveName FROM QD_Get_Chat WHERE (HDID = %d) and tool='QQ'", image::qq_party},
    {"Console!CRecordChatFormview::InsertChatMess Sina ",
     "Console!CRecordChatFormview::InsertChatMess  Sina error:%d\n",
     "SELECT DISTINCT RemoveName FROM QD_Get_Chat WHERE (HDID = %d) and tool='Sina Uc'", image::party},
    {"Console!CRecordChatFormview::InsertChatMess 阿里旺旺 ",
     "Console!CRecordChatFormview::InsertChatMess  阿里旺旺 error:%d\n",
     "SELECT DISTINCT RemoveName FROM QD_Get_Chat WHERE (HDID = %d) and tool='阿里旺旺'", image::party},
};

}  // namespace

void insert_chat_tree_dep(CTreeCtrl* tree, HTREEITEM parent, int parentDepId) noexcept {
  guarded("Console!CRecordChatFormview::InsertDep   error:%d\n", [&] {
    org::insert_departments(
        tree, parent, parentDepId,
        {.log = "Console!CRecordChatFormview::InsertDep ",
         .exception = "Console!CRecordChatFormview::InsertDep   error:%d\n",
         .append = [&](HTREEITEM above, const char* name,
                       int id) { return org::append_item(*tree, above, name, image::department, id); },
         .insert_clients = [&](HTREEITEM item, int id) { insert_chat_tree_usr(tree, item, id, 1); }});
  });
}

void insert_chat_tree_usr(CTreeCtrl* tree, HTREEITEM depItem, int depId, int /*flag*/) noexcept {
  guarded("Console!CRecordChatFormview::InsertUser   error:%d\n", [&] {
    const RedrawPause pause(required(tree));
    struct Client {
      HTREEITEM item;
      int hdid;
    };
    std::vector<Client> clients;
    {
      Rows rows = query(main_db(), "Console!CRecordChatFormview::InsertUser ",
                        "Select UserName,PcName,HDID,Clientstate,IP from QD_client_Info where DepNameID=%d", depId);
      for (const Row& row : rows) {
        const char* user = row.text(0);
        const int hdid = row.integer(2);
        clients.push_back(
            {org::append_item(*tree, depItem, *user != '\0' ? user : row.text(1), image::client, hdid), hdid});
      }
      if (!rows.ok()) return;
    }
    for (const Client& client : clients) insert_chat_tree_msg(tree, client.item, client.hdid);
  });
}

void insert_chat_tree_msg(CTreeCtrl* tree, HTREEITEM clientItem, int hdid) noexcept {
  guarded(tools[0].exception, [&] {
    const RedrawPause pause(required(tree));
    for (const Tool& tool : tools) {
      guarded(tool.exception, [&] {
        Rows rows = query(aux_db(), tool.log, tool.parties, hdid);
        for (const Row& row : rows) org::append_item(*tree, clientItem, row.text(0), tool.image);
      });
    }
  });
}

}  // namespace consoledb
