#include "console/connection.h"
#include "console/views.h"
#include "consoledb/admin.h"
#include "consoledb/org.h"
#include "ui/memory/combo.h"
#include "ui/text.h"

namespace consoledb::console {
namespace {

constexpr int top_level = 0;
constexpr int names_only = 0;

void fill_tree(const Request& request, Page& page) {
  const int mode = request.addresses ? label_with_address : names_only;
  ui::MemoryTree& tree = page.tree.emplace();
  clienttree_insert_dep(&tree, nullptr, top_level, mode, request.hdid);
  show_nodep_usr(&tree, mode);
  page.fields = {{"clients", get_client_num()}, {"online", get_online_client_num()}};
}

std::string selected_text(const ui::MemoryCombo& combo) {
  const int selected = combo.GetCurSel();
  return selected < 0 ? "" : ui::to_utf8(combo.GetLBText(selected));
}

void fill_client(const Request& request, Page& page) {
  const CString unset("\x01");
  CString address = unset;
  CString name;
  if (get_usr_ip_name(request.hdid, &address, &name) == 0) throw Failure("the client cannot be looked up");
  if (address == unset) throw Failure("there is no client " + std::to_string(request.hdid));
  CString pc;
  CString work_group;
  CString user;
  CString remark;
  ui::MemoryCombo departments;
  ui::MemoryCombo levels;
  ui::MemoryCombo leaders;
  update_user_inf_edit(request.hdid, &pc, &work_group, &user, &remark, &departments, &levels, &leaders);
  page.fields = {{"hdid", request.hdid},
                 {"address", ui::to_utf8(address)},
                 {"name", ui::to_utf8(name)},
                 {"pc", ui::to_utf8(pc)},
                 {"work group", ui::to_utf8(work_group)},
                 {"department", selected_text(departments)},
                 {"security level", selected_text(levels)},
                 {"responsible person", selected_text(leaders)},
                 {"remark", ui::to_utf8(remark)},
                 {"device or antivirus policy", is_have_rule(2, request.hdid) != 0},
                 {"document security", IsSecUser(request.hdid) != 0}};
}

}  // namespace

std::span<const View> org_views() {
  static const View all[] = {
      {"tree", "departments with their clients; ● online, ○ offline", {Parameter::addresses}, fill_tree},
      {"client", "one client, as its editor shows it", {Parameter::hdid}, fill_client},
  };
  return all;
}

}  // namespace consoledb::console
