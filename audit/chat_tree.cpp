#include <array>
#include <vector>

#include "consoledb/audit.h"
#include "fill/control.h"
#include "fill/tree.h"
#include "org/dep_walk.h"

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

/// Puts clients under their departments, and under each client those that it talked with. Those are looked up for many
/// clients at a time.
class ChatClients {
 public:
  explicit ChatClients(CTreeCtrl& tree) : tree_(tree) {}

  /// Appends the clients of one department. Those of an answer that broke off stand without parties.
  void append(HTREEITEM department, Answer& clients) noexcept {
    const std::size_t before = items_.size();
    bool whole = false;
    guarded("Console!CRecordChatFormview::InsertUser   error:%d\n", [&] {
      for (const auto& [user, pc, hdid] : clients.as<Text, Text, int>()) {
        const char* name = *user != '\0' ? user : pc;
        remember(append_item(tree_, department, name, image::client, hdid), hdid);
      }
      whole = clients.ok();
    });
    if (!whole) forget_from(before);
    if (hdids_.size() >= many) append_parties();
  }

  void append_parties() {
    std::vector<LookUp> look_ups;
    for (const Tool& tool : tools) look_ups.push_back({tool.log, tool.parties.sql(), {0}});
    for (Answer& parties : query_each(aux_db(), std::move(look_ups), hdids_)) {
      const Tool& tool = tools[parties.look_up()];
      guarded(tool.exception, [&] {
        for (const Row& row : parties) append_item(tree_, items_[parties.index()], row.text(0), tool.image);
      });
    }
    forget_from(0);
  }

  void remember(HTREEITEM item, int hdid) {
    items_.push_back(item);
    hdids_.push_back(hdid);
  }

 private:
  static constexpr std::size_t many = 256;

  void forget_from(std::size_t first) noexcept {
    items_.resize(first);
    hdids_.resize(first);
  }

  CTreeCtrl& tree_;
  std::vector<HTREEITEM> items_;
  std::vector<int> hdids_;
};

Answers clients_of(std::span<const int> departments) {
  return org::clients_of(main_db(), "Console!CRecordChatFormview::InsertUser ", departments);
}

}  // namespace

void insert_chat_tree_dep(CTreeCtrl* tree, HTREEITEM parent, int parentDepId) noexcept {
  constexpr FailureLog log = "Console!CRecordChatFormview::InsertDep ";
  fill_control(tree, log, [&](CTreeCtrl& control) {
    ChatClients clients(control);
    const std::vector<org::Department> departments = org::read_departments(main_db(), parentDepId, log);
    org::insert_departments(parent, departments,
                            {.log = log,
                             .append =
                                 [&](HTREEITEM above, const org::Department& department) {
                                   return append_item(control, above, department.name.GetString(), image::department,
                                                      department.id);
                                 },
                             .clients = clients_of,
                             .append_clients = [&](HTREEITEM item, Answer& answer) { clients.append(item, answer); }});
    clients.append_parties();
  });
}

void insert_chat_tree_usr(CTreeCtrl* tree, HTREEITEM depItem, int depId, int /*flag*/) noexcept {
  fill_control(tree, "Console!CRecordChatFormview::InsertUser   error:%d\n", [&](CTreeCtrl& control) {
    ChatClients clients(control);
    const std::array department{depId};
    for (Answer& answer : clients_of(department)) clients.append(depItem, answer);
    clients.append_parties();
  });
}

void insert_chat_tree_msg(CTreeCtrl* tree, HTREEITEM clientItem, int hdid) noexcept {
  fill_control(tree, tools[0].exception, [&](CTreeCtrl& control) {
    ChatClients client(control);
    client.remember(clientItem, hdid);
    client.append_parties();
  });
}

}  // namespace consoledb
