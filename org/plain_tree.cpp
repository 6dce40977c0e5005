#include "org/plain_tree.h"

#include <array>

#include "fill/control.h"
#include "fill/tree.h"
#include "org/client_item.h"
#include "org/dep_walk.h"

namespace consoledb::org {
namespace {

constexpr int department_image = 0;
constexpr int client_image = 1;

HTREEITEM append_department(CTreeCtrl& tree, HTREEITEM parent, const Department& department) {
  return append_item(tree, parent, department.name.GetString(), department_image, department.id);
}

void append_clients(CTreeCtrl& tree, HTREEITEM parent, Answer& clients, int label_mode, FailureLog log) noexcept {
  guarded(log, [&] {
    for (const auto& [user, pc, hdid, state, address] : clients.as<Text, Text, int, int, Text>()) {
      append_item(tree, parent, client_label(user, pc, address, label_mode).GetString(), client_image, hdid);
    }
  });
}

}  // namespace

void insert_plain_departments(CTreeCtrl* tree, HTREEITEM parent, int parent_id, int label_mode,
                              const PlainTree& kind) noexcept {
  fill_control(tree, kind.departments, [&](CTreeCtrl& control) {
    insert_departments(
        parent, read_departments(main_db(), parent_id, kind.departments),
        {.log = kind.departments,
         .append = [&](HTREEITEM above,
                       const Department& department) { return append_department(control, above, department); },
         .clients = [&](std::span<const int> ids) { return clients_of(main_db(), kind.clients, ids); },
         .append_clients = [&](HTREEITEM item,
                               Answer& clients) { append_clients(control, item, clients, label_mode, kind.clients); }});
  });
}

void insert_plain_departments(CTreeCtrl* tree, HTREEITEM parent, int parent_id, FailureLog log) noexcept {
  fill_control(tree, log, [&](CTreeCtrl& control) {
    insert_departments(parent, read_departments(main_db(), parent_id, log),
                       {.log = log, .append = [&](HTREEITEM above, const Department& department) {
                          return append_department(control, above, department);
                        }});
  });
}

void insert_plain_clients(CTreeCtrl* tree, HTREEITEM parent, int department, int label_mode, FailureLog log) noexcept {
  fill_control(tree, log, [&](CTreeCtrl& control) {
    const std::array ids{department};
    for (Answer& clients : clients_of(main_db(), log, ids)) append_clients(control, parent, clients, label_mode, log);
  });
}

}  // namespace consoledb::org
