#include <array>

#include "consoledb/docsec.h"
#include "fill/list.h"

namespace consoledb {
namespace {

/// The columns of the list of steps.
enum Column { approver_names = 1, approver_ids = 2, time_out = 3 };

}  // namespace

void CSecLayoutMouldDlg_OnInitDialog(int* stepType, int* nextStep, const int* templateId, CListCtrl* list) noexcept {
  fill_control(list, "Console!CSecLayoutMouldDlg::OnInitDialog()  error:%d\n", [&](CListCtrl& control) {
    for (int* number : {stepType, nextStep}) required(number);
    if (required(templateId) < 1) return;
    *nextStep = 1;
    Rows rows =
        query(main_db(), "Console!CSecLayoutMouldDlg::OnInitDialog()  ",
              "Select Type,UNameList,UIDLIST,OutTime from SEC_LAYOUT_ITEM where LayoutID =%d ORDER BY ID", *templateId);
    CString title;
    for (const auto& [type, names, ids, time] : rows.as<int, Text, Text, Text>()) {
      *stepType = type;
      title.Format("第%d次审批人员", *nextStep);
      insert_row(control, 0, std::array{title.GetString(), names, ids, time});
      ++*nextStep;
    }
  });
}

namespace {

constexpr StatementLine not_saved = "Console!CSecLayoutMouldDlg::OnButSave()   mysql_real_query error:%s\n";

/// Stores the template of this name. @return its ID; of several the last one's; 0 where it is not found.
int save_template(const CString& name, int type) {
  if (!has_row(main_db(), silent, "Select * from SEC_LAYOUT where LayoutName='%s'", name)) {
    execute(not_saved, "insert into SEC_LAYOUT(LayoutName,Type,Remarks) values('%s',%d,' ')", name, type);
  } else {
    execute(not_saved, "update SEC_LAYOUT set LayoutName='%s',Type=%d,Remarks=' ' where  LayoutName='%s'", name, type,
            name);
  }
  const auto ids = column(main_db(), "Console!CSecLayoutMouldDlg::OnButSave()1  ",
                          "Select ID from SEC_LAYOUT where LayoutName='%s'", name);
  return ids && !ids->empty() ? ids->back() : 0;
}

/// Replaces the steps of a template by the rows of the list.
void save_steps(int template_id, const CListCtrl& list, int step_type) {
  execute(not_saved, "delete from SEC_LAYOUT_ITEM where LayoutID=%d", template_id);
  for (int row = 0; row < list.GetItemCount(); ++row) {
    execute(not_saved,
            "insert into SEC_LAYOUT_ITEM(UIDLIST,UNameList,LayoutID,Type,OutTime) values('%s','%s',%d,%d,'%s')",
            list.GetItemText(row, approver_ids), list.GetItemText(row, approver_names), template_id, step_type,
            list.GetItemText(row, time_out));
  }
}

}  // namespace

int CSecLayoutMouldDlg_OnButSave(CListCtrl* steps, CString name, int typeIndex, int stepType) noexcept {
  const int id = guarded("Console!CSecLayoutMouldDlg::OnButSave()   error:%d\n", 0, [&] {
    required(steps);
    return save_template(name, static_cast<int>(static_cast<unsigned>(typeIndex) + 1));
  });
  if (id < 1) return 0;
  return guarded("Console!CSecLayoutMouldDlg::OnButSave()1   error:%d\n", 0, [&] {
    save_steps(id, *steps, stepType);
    return 1;
  });
}

}  // namespace consoledb
