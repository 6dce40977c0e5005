#include <algorithm>

#include "consoledb/docsec.h"
#include "fill/checked_rows.h"
#include "fill/list.h"
#include "org/checked_clients.h"
#include "org/plain_tree.h"
#include "query/batch.h"
#include "query/deletions.h"

namespace consoledb {
namespace {

const char* request_type(int type) {
  switch (type) {
    case 1:
      return "解密文件请求";
    case 2:
      return "外发文件请求";
    case 3:
      return "打印文件请求";
    case 4:
      return "授权请求";
    case 5:
      return "离线请求";
    default:
      return "未知";
  }
}

/// Fills a list with the templates. The query gives a row for each step, in the steps' order: neighbours that belong to
/// one template share its row, so a template whose steps stand between those of others has several.
void fill_templates(CListCtrl* list, const CheckMarks& marks) noexcept {
  constexpr FailureLog log = "Console!CSecLayoutSetFormView::OnInitDialog()  ";
  fill_control(list, log, [&](CListCtrl& control) {
    control.DeleteAllItems();
    CheckedRows inserted(control, marks);
    guarded(log, [&] {
      constexpr std::size_t approvers_column = 1;
      int previous = 0;
      CheckedRows::Row* shown = nullptr;
      Rows rows = query(main_db(), log,
                        "Select SEC_LAYOUT.ID,LayoutName,UNameList,SEC_LAYOUT.Type from SEC_LAYOUT,SEC_LAYOUT_ITEM "
                        "where SEC_LAYOUT.ID =SEC_LAYOUT_ITEM.LayoutID ORDER BY SEC_LAYOUT_ITEM.ID");
      for (const auto& [id, name, approvers, type] : rows.as<int, Text, Text, int>()) {
        if (shown == nullptr || id != previous) {
          shown = &inserted.add({{name, approvers, request_type(type)}, id});
        } else {
          shown->texts[approvers_column] += " -> ";
          shown->texts[approvers_column] += approvers;
        }
        previous = id;
      }
    });
    inserted.insert();
  });
}

constexpr SqlTemplate<int, int> assignments = "Select * from SEC_LAYOUT_DEPLOY where UID=%d and LayoutID=%d";

}  // namespace

void CSecLayoutSetFormView_InitList(CListCtrl* list) noexcept { fill_templates(list, nullptr); }

void CSecLayoutSetFormView_InitLayoutList(CListCtrl* list, int uid) noexcept {
  fill_templates(list, [uid](std::span<const int> templates) {
    return have_rows(aux_db(), silent, assignments, templates, uid, each);
  });
}

int CSecLayoutSetFormView_IsSelect(int uid, int templateId) noexcept {
  return guarded_silently(0, [&] { return has_row(aux_db(), silent, assignments, uid, templateId) ? 1 : 0; });
}

int CSecLayoutSetFormView_OnMenuDelLayout(CListCtrl* list) noexcept {
  static constexpr Deletion<int> deletions[] = {
      {"Console!CSecLayoutSetFormView::OnMenuDelLayout()   mysql_real_query error:%s\n",
       "delete from SEC_LAYOUT_DEPLOY where LayoutID=%d"},
      {"Console!CSecLayoutSetFormView::OnMenuDelLayout()1   mysql_real_query error:%s\n",
       "delete from SEC_LAYOUT_ITEM where LayoutID=%d"},
      {"Console!CLayOutSetDlg::OnMenuDelLayout()   mysql_real_query error:%s\n", "delete from SEC_LAYOUT where ID=%d"},
  };
  return guarded("Console!CSecLayoutSetFormView::OnMenuDelLayout()   error:%d\n", -1, [&] {
    remove_selected_rows(required(list), [&](int row) {
      delete_in_order(deletions, static_cast<int>(list->GetItemData(row)));
      list->DeleteItem(row);
    });
    return -1;
  });
}

namespace {

/// The templates whose rows are checked, each once.
std::vector<int> checked_templates(const CListCtrl& list) {
  std::vector<int> templates;
  for (int row = 0; row < list.GetItemCount(); ++row) {
    const int id = static_cast<int>(list.GetItemData(row));
    if (list.GetCheck(row) && std::ranges::find(templates, id) == templates.end()) templates.push_back(id);
  }
  return templates;
}

std::vector<int> step_counts(std::span<const int> templates) {
  std::vector<int> counts(templates.size());
  for (Answer& steps :
       query_each(main_db(), silent, "Select * from SEC_LAYOUT_ITEM where  LayoutID=%d", templates, each)) {
    int count = 0;
    for ([[maybe_unused]] const Row& step : steps) ++count;
    if (steps.ok()) counts[steps.index()] = count;
  }
  return counts;
}

/// Assigns templates to a client, each with the number of its steps.
void assign(int uid, std::span<const int> templates, std::span<const int> steps) {
  constexpr StatementLine not_saved = "Console!CLayOutSetDlg::Save   mysql_real_query error:%s\n";
  const std::vector<bool> assigned = have_rows(
      main_db(), silent, "Select * from SEC_LAYOUT_DEPLOY where UID =%d and LayoutID=%d", templates, uid, each);
  for (std::size_t i = 0; i < templates.size(); ++i) {
    if (!assigned[i]) {
      execute(not_saved, "insert into SEC_LAYOUT_DEPLOY(UID,LayoutID,StapNum,State) values(%d,%d,%d,0)", uid,
              templates[i], steps[i]);
    } else {
      execute(not_saved,
              "update SEC_LAYOUT_DEPLOY set UID=%d,LayoutID=%d,StapNum=%d,State=0 where UID =%d and LayoutID=%d", uid,
              templates[i], steps[i], uid, templates[i]);
    }
  }
}

}  // namespace

int CSecLayoutSetFormView_EnumUserTreeChild(CTreeCtrl* tree, HTREEITEM parent, CListCtrl* templates) noexcept {
  return guarded("Console!CSecLayoutSetFormView::EnumUserTreeChild(HTREEITEM hItem)    error:%d\n", 1, [&] {
    const std::vector<int> clients = org::checked_clients(required(tree), parent);
    const std::vector<int> checked = checked_templates(required(templates));
    const std::vector<int> steps = step_counts(checked);
    for (const int hdid : clients) {
      execute("Console!CSecLayoutSetFormView::EnumUserTreeChild(HTREEITEM hItem)   mysql_real_query error:%s\n",
              "delete from SEC_LAYOUT_DEPLOY where UID =%d ", hdid);
      assign(hdid, checked, steps);
    }
    return 1;
  });
}

namespace {

constexpr org::PlainTree tree_logs = {.departments = "Console!CSecLayoutSetFormView::InsertDep  ",
                                      .clients = "Console!CSecLayoutSetFormView::InsertUser  "};

}  // namespace

void CSecLayoutSetFormView_InsertDep(CTreeCtrl* tree, HTREEITEM parent, int parentDepId) noexcept {
  org::insert_plain_departments(tree, parent, parentDepId, org::names_alone, tree_logs);
}

void CSecLayoutSetFormView_InsertUser(CTreeCtrl* tree, HTREEITEM department, int depId, int labelMode) noexcept {
  org::insert_plain_clients(tree, department, depId, labelMode, tree_logs.clients);
}

void CSecLayoutAddDlg_InsertDep(CTreeCtrl* tree, HTREEITEM parent, int parentDepId) noexcept {
  org::insert_plain_departments(
      tree, parent, parentDepId, org::names_alone,
      {.departments = "Console!CSecLayoutAddDlg::InsertDep  ", .clients = "Console!CSecLayoutAddDlg::InsertUser  "});
}

}  // namespace consoledb
