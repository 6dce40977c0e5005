#include "console/connection.h"
#include "console/views.h"
#include "consoledb/audit.h"
#include "ui/text.h"

namespace consoledb::console {
namespace {

/// The remote parties of a client, in the order of the programs that they used.
std::vector<std::string> parties_of(int hdid) {
  ui::MemoryTree tree;
  insert_chat_tree_msg(&tree, nullptr, hdid);
  std::vector<std::string> names;
  for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextSiblingItem(item)) {
    names.push_back(ui::to_utf8(tree.GetItemText(item)));
  }
  return names;
}

/// A text as it stands between the quotes of a statement.
CString quotable(const std::string& utf8) {
  std::string escaped;
  for (const char c : utf8) {
    if (c == '\'' || c == '\\') escaped += c;
    escaped += c;
  }
  return ui::to_gbk(escaped);
}

void fill_chat(const Request& request, Page& page) {
  const std::vector<std::string> parties = parties_of(request.hdid);
  std::string all;
  for (const std::string& name : parties) all += (all.empty() ? "" : ", ") + name;
  if (parties.empty()) throw Failure("client " + std::to_string(request.hdid) + " has talked with nobody");
  const std::string party = request.party.empty() ? parties.front() : request.party;
  const CString name = quotable(party);

  int pages = 0;
  int current = 0;
  CString text;
  init_chat_msg(&pages, &current, request.hdid, &text, name.GetString());
  if (request.number != 0) {
    current = request.number;
    CString sql;
    sql.Format(
        "SELECT SendRec,LocaName,LocaNum,RemoveName,RemoveNum,ChatContent,DataTime FROM QD_Get_Chat "
        "WHERE HDID=%d and RemoveName='%s' ORDER BY DataTime",
        request.hdid, name.GetString());
    show_page_msg(current, &text, sql);
  }
  page.fields = {{"talked with", all}, {"conversation with", party}, {"pages", pages}, {"page", current}};
  page.text = ui::to_utf8(text);
}

}  // namespace

std::span<const View> chat_views() {
  static const View all[] = {
      {"chat", "a client's conversation with one party", {Parameter::hdid, Parameter::conversation}, fill_chat},
  };
  return all;
}

}  // namespace consoledb::console
