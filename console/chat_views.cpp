#include <algorithm>

#include "console/border.h"
#include "console/catalogue.h"
#include "consoledb/audit.h"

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

/// The party that was asked for, otherwise the first. @throws Failure where there is no such party
CString choose(const std::vector<CString>& parties, const std::string& wanted) {
  if (parties.empty()) throw Failure(Text{"该终端没有聊天记录", "the client has talked with nobody"});
  if (wanted.empty()) return parties.front();
  CString name = typed(wanted);
  if (std::ranges::find(parties, name) != parties.end()) return name;
  throw Failure(Text{"该终端没有与“{}”聊过", "the client has not talked with \"{}\""}.with(wanted));
}

std::string messages_of(int hdid, const std::string& conditions) {
  return "SELECT SendRec,LocaName,LocaNum,RemoveName,RemoveNum,ChatContent,DataTime FROM QD_Get_Chat WHERE HDID=" +
         std::to_string(hdid) + conditions + " ORDER BY DataTime";
}

void show_chat(const ViewRequest& request, Page& page) {
  const int hdid = request.given.number("client");
  const std::vector<CString> parties = parties_of(hdid);
  const CString party = choose(parties, request.given.text("with"));
  std::string all;
  for (const CString& name : parties) all += (all.empty() ? "" : ", ") + shown(name);

  int pages = 0;
  int current = 0;
  CString text;
  init_chat_msg(&pages, &current, hdid, &text, as_value(party).GetString());
  if (request.given.has("page")) {
    current = request.given.number("page");
    if (current > pages) throw Failure(Text{"最后一页是 {}", "the last page is {}"}.with(pages));
    show_page_msg(current, &text, CString(messages_of(hdid, " and RemoveName=" + literal(party))));
  }
  page.fields = {{"parties", {"聊天对象", "talked with"}, all},
                 {"party", {"本对话", "conversation with"}, shown(party)},
                 {"pages", {"页数", "pages"}, pages},
                 {"page", {"页", "page"}, current}};
  page.text = shown_lines(text);
}

void search_chats(const ViewRequest& request, Page& page) {
  CString text;
  find_chat_msg_bysql(CString(messages_of(request.given.number("client"),
                                          " and ChatContent like " + pattern_of(request.given.text("text")))),
                      &text);
  page.text = shown_lines(text);
}

/// The module restricts this tree to nobody's departments.
void show_chats(const ViewRequest& /*request*/, Page& page) {
  ui::MemoryTree tree;
  insert_chat_tree_dep(&tree, nullptr, 0);
  page.tree = tree_of(tree, {{0, "department", {"部门", "department"}},
                             {1, "client", {"终端", "client"}},
                             {3, "party", {"聊天对象", "talked with"}, "- "},
                             {4, "party_by_qq", {"QQ 聊天对象", "talked with by QQ"}, "- "}});
}

}  // namespace

std::vector<View> chat_views() {
  const Parameter client = {
      .name = "client", .help = {"终端编号", "the client's number"}, .kind = Kind::client, .required = true};
  const Parameter with = {
      .name = "with",
      .help = {"聊天对象；不给则为第一个", "with whom; otherwise with the first of those that it talked with"},
      .highest = 255};
  const Parameter number = {.name = "page",
                            .help = {"第几页（每页 100 条，从 1 起）；不给则为最新的 100 条",
                                     "a page of 100 messages, from 1; otherwise the newest 100"},
                            .kind = Kind::number,
                            .lowest = 1};
  const Parameter text = {.name = "text",
                          .help = {"要找的文字", "what the messages contain"},
                          .required = true,
                          .lowest = 1,
                          .highest = 255};
  return {
      {.about = {.name = "chat",
                 .title = {"终端与一个对象的聊天", "a client's conversation with one party"},
                 .module = Right::security_audit,
                 .parameters = {client, with, number}},
       .fill = show_chat},
      {.about = {.name = "chat-search",
                 .title = {"在一台终端的聊天中查找", "a client's messages that contain a text"},
                 .module = Right::security_audit,
                 .parameters = {client, text}},
       .fill = search_chats},
      {.about = {.name = "chats",
                 .title = {"所有终端的聊天对象（不能按部门限制）",
                           "with whom the clients talked (cannot be restricted to departments)"},
                 .module = Right::security_audit,
                 .audience = Audience::administrators},
       .fill = show_chats},
  };
}

}  // namespace consoledb::console
