#include <array>
#include <utility>

#include "console/views.h"
#include "consoledb/admin.h"
#include "ui/text.h"

namespace consoledb::console {
namespace {

void fill_accounts(const Request& /*request*/, Page& page) {
  update_system_account_list(&page.make_list({"name", "roles", "last address", "last logon", "remark"}));
}

void fill_clients(const Request& request, Page& page) {
  ui::MemoryList& list =
      page.make_list({"department", "user", "PC", "address", "MAC address", "security level", "responsible", "remark"});
  if (request.clause.empty()) {
    update_user_inf_list(&list);
  } else {
    update_user_inf_list_use_filter(&list, ui::to_gbk(" and (" + request.clause + ")"));
  }
}

void fill_levels(const Request& /*request*/, Page& page) { update_security_list(&page.make_list({"level", "remark"})); }

void fill_leaders(const Request& /*request*/, Page& page) { update_leader_list(&page.make_list({"name", "remark"})); }

/// The kinds of record in the order of their settings, under the names of the table's columns where nothing else
/// tells what they are.
constexpr std::array record_kinds = {"logons",
                                     "operations",
                                     "ARP warnings",
                                     "backed-up files",
                                     "nBackVer",
                                     "chat",
                                     "file dispatch",
                                     "file operations",
                                     "hardware",
                                     "nInet",
                                     "leaks",
                                     "offline records",
                                     "mail",
                                     "nNoRun",
                                     "computers switched in",
                                     "prints",
                                     "program runs",
                                     "screen recordings",
                                     "nSeg",
                                     "software",
                                     "removable storage",
                                     "web visits"};

template <std::size_t... kind>
void read_clean_up(std::array<int, sizeof...(kind)>& settings, std::index_sequence<kind...> /*kinds*/) {
  get__qd_sys_ClearDb(&settings[kind]...);
}

void fill_cleanup(const Request& /*request*/, Page& page) {
  std::array<int, record_kinds.size()> settings{};
  read_clean_up(settings, std::make_index_sequence<record_kinds.size()>());
  for (std::size_t kind = 0; kind < settings.size(); ++kind)
    page.fields.push_back({record_kinds[kind], settings[kind]});
}

}  // namespace

std::span<const View> admin_views() {
  static const View all[] = {
      {"accounts", "the console's accounts with their roles", {}, fill_accounts, true},
      {"clients", "the clients that the account may see", {Parameter::clause}, fill_clients, true},
      {"levels", "security levels", {}, fill_levels, true},
      {"leaders", "responsible persons", {}, fill_leaders, true},
      {"cleanup", "the clean-up setting of each kind of record", {}, fill_cleanup},
  };
  return all;
}

}  // namespace consoledb::console
