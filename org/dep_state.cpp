#include <vector>

#include "consoledb/org.h"
#include "org/tree_items.h"
#include "fill/item_index.h"
#include "query/guard.h"
#include "query/query.h"
#include "fill/redraw_pause.h"

namespace consoledb {


namespace {

/// @return whether all client states were read.
bool refresh_client_images(CTreeCtrl& tree, const ItemIndex& items) {
  Rows rows =
      query(main_db(), "Console!CClientTreeCtrl::BrushState()  ", "select HDID,Clientstate from QD_client_Info");
  for (const Row& row : rows) {
    const HTREEITEM item = items.find(row.integer(0));
    if (item == nullptr) continue;
    const int image = org::client_image(row.integer(1));
    tree.SetItemImage(item, image, image);
  }
  return rows.ok();
}

void refresh_department_labels(CTreeCtrl& tree, const ItemIndex& items) {
  struct Department {
    int id;
    CString name;
  };
  std::vector<Department> departments;
  {
    Rows rows = query(main_db(), "Console!CClientTreeCtrl::BrushState()1  ",
                      "Select ID,DepName,ParentsDepID from QD_sys_DepartMent ");
    for (const Row& row : rows) departments.push_back({row.integer(0), row.text(1)});
    if (!rows.ok()) return;
  }
  org::DepartmentCounter counter;
  for (const Department& department : departments) {
    const CString label = org::department_label(department.name.GetString(), counter.count(department.id));
    const HTREEITEM item = items.find(department.id);
    if (item != nullptr) tree.SetItemText(item, label.GetString());
  }
}

/// The number in the first column of the first row, 0 on any failure.
int number_of_clients(SqlTemplate<> sql) noexcept {
  return guarded("Console!CClientTreeCtrl::Change()   error:%d\n", 0, [&] {
    Rows rows = query(main_db(), "Console!CClientTreeCtrl::Change()  ", sql);
    const auto first = rows.begin();
    return first != rows.end() ? (*first).integer(0) : 0;
  });
}

}  // namespace

void refreshtree(CTreeCtrl* tree) noexcept {
  guarded("Console!CClientTreeCtrl::BrushState()   error:%d\n", [&] {
    const RedrawPause pause(required(tree));
    const ItemIndex items(*tree);
    if (refresh_client_images(*tree, items)) refresh_department_labels(*tree, items);
  });
}

void move_to_dep(int targetDep, int id, int isClient) noexcept {
  if (isClient != 0) {
    execute("Console!CClientTreeCtrl::MoveToDep  mysql_real_query error:%s\n",
            "update QD_client_Info set DepNameID=%d where HDID=%d", targetDep, id);
  } else {
    execute("Console!CClientTreeCtrl::MoveToDep1  mysql_real_query error:%s\n",
            "update QD_sys_DepartMent set ParentsDepID=%d where ID=%d", targetDep, id);
  }
}

int get_client_num() noexcept { return number_of_clients("select count(*) as 'NUM' from QD_client_Info "); }

int get_online_client_num() noexcept {
  return number_of_clients("select count(*) as 'NUM' from QD_client_Info where Clientstate>0");
}

int is_have_rule(int kind, int id) noexcept {
  const bool is_client = kind == org::image::online || kind == org::image::offline;
  return guarded_silently(0, [&] {
    const bool storage_rule =
        is_client ? has_row(main_db(), silent, "select * from QD_Policy_RemoveDev where HDID=%d", id)
                  : has_row(main_db(), silent,
                            "select * from QD_Policy_RemoveDev,QD_client_Info where "
                            "QD_client_Info.HDID=QD_Policy_RemoveDev.HDID and QD_client_Info.DepNameID=%d",
                            id);
    const bool antivirus_rule =
        is_client ? has_row(main_db(), silent, "select * from QD_Policy_RemoveAntiVirus where HDID=%d", id)
                  : has_row(main_db(), silent,
                            "select * from QD_Policy_RemoveAntiVirus,QD_client_Info where "
                            "QD_client_Info.HDID=QD_Policy_RemoveAntiVirus.HDID and QD_client_Info.DepNameID=%d",
                            id);
    return storage_rule || antivirus_rule ? 1 : 0;
  });
}

int IsSecUser(int hdid) noexcept {
  return guarded_silently(
      0, [&] { return has_row(main_db(), silent, "select * from SEC_POLICY_DEPLOY where UID=%d", hdid) ? 1 : 0; });
}

}  // namespace consoledb
