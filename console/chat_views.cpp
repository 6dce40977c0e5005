#include <algorithm>

#include "console/connection.h"
#include "console/views.h"
#include "consoledb/audit.h"
#include "ui/text.h"

namespace consoledb::console {
namespace {

/// The remote parties of a client, each once, in the order of the programs that they used.
std::vector<CString> parties_of(int hdid) {
  ui::MemoryTree tree;
  insert_chat_tree_msg(&tree, nullptr, hdid);
  std::vector<CString> names;
  for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextSiblingItem(item)) {
    const CString name = tree.GetItemText(item);
    if (std::ranges::find(names, name) == names.end()) names.push_back(name);
  }
  return names;
}

/// The party that was asked for, otherwise the first. @throws Failure where there is no such party.
CString choose(const std::vector<CString>& parties, const Request& request) {
  if (parties.empty()) throw Failure("client " + std::to_string(request.hdid) + " has talked with nobody");
  if (request.party.empty()) return parties.front();
  const auto found = std::ranges::find(parties, request.party, [](const CString& name) { return ui::to_utf8(name); });
  if (found == parties.end())
    throw Failure("client " + std::to_string(request.hdid) + " has not talked with " + request.party);
  return *found;
}

/// A name as it stands between the quotes of a statement, on a server that takes a backslash as an escape.
CString quotable(const CString& name) {
  const std::string utf8 = ui::to_utf8(name);
  if (utf8.find_first_of("'\\") == std::string::npos) return name;
  std::string escaped;
  for (const char c : utf8) {
    if (c == '\'' || c == '\\') escaped += c;
    escaped += c;
  }
  return ui::to_gbk(escaped);
}

void fill_chat(const Request& request, Page& page) {
  const std::vector<CString> parties = parties_of(request.hdid);
  const CString party = choose(parties, request);
  std::string all;
  for (const CString& name : parties) all += (all.empty() ? "" : ", ") + ui::to_utf8(name);
  const CString name = quotable(party);

  int pages = 0;
  int current = 0;
  CString text;
  init_chat_msg(&pages, &current, request.hdid, &text, name.GetString());
  if (request.number != 0) {
    if (request.number > pages) throw Failure("the last page is " + std::to_string(pages));
    current = request.number;
    CString sql;
    sql.Format(
        "SELECT SendRec,LocaName,LocaNum,RemoveName,RemoveNum,ChatContent,DataTime FROM QD_Get_Chat "
        "WHERE HDID=%d and RemoveName='%s' ORDER BY DataTime",
        request.hdid, name.GetString());
    show_page_msg(current, &text, sql);
  }
  page.fields = {{"talked with", all}, {"conversation with", ui::to_utf8(party)}, {"pages", pages}, {"page", current}};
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
