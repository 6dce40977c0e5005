#include "org/pickers.h"
#include "consoledb/docsec.h"
#include "fill/combo.h"
#include "session/account_scope.h"

namespace consoledb {
namespace {

constexpr std::nullopt_t none = std::nullopt;
constexpr ComboLayout text_first = {.text = 0, .data = 1};

/// The department that is selected, -1 where none is.
int selected(const CComboBox* departments) {
  return static_cast<int>(required(departments).GetItemData(departments->GetCurSel()));
}

/// Appends the clients of the selected department.
void fill_clients(const CComboBox* departments, CComboBox* clients, FailureLog log) noexcept {
  guarded(log, [&] {
    fill_combo(clients, none, log, "Select HDID,UserName from QD_client_Info where DepNameID=%d",
               selected(departments));
  });
}

}  // namespace

void CSecDecryptFileFormView_OnInitialUpdate(CComboBox* departments) noexcept {
  org::fill_departments_in_scope(departments, "Console!CSecDecryptFileFormView::OnInitialUpdate()  ");
}

void CSecDecryptFileFormView_OnSelchangeComboDep(CComboBox* departments, CComboBox* clients) noexcept {
  fill_clients(departments, clients, "Console!CSecDecryptFileFormView::OnSelchangeComboDep()  ");
}

void CSecFileBackFormView_OnInitialUpdate(CComboBox* departments) noexcept {
  org::fill_departments(departments, none, "Console!CSecFileBackFormView::OnInitialUpdate()  ");
}

void CSecFileBackFormView_OnSelchangeComboDep(CComboBox* departments, CComboBox* clients) noexcept {
  fill_clients(departments, clients, "Console!CSecFileBackFormView::OnSelchangeComboDep()  ");
}

void CSelectLeakInfoDlg_OnInitDialog(CComboBox* departments, CComboBox* clients) noexcept {
  constexpr FailureLog log = "Console!CSelectLeakInfoDlg::OnInitDialog()  ";
  org::fill_departments_in_scope(departments, log);
  guarded(log, [&] {
    fill_combo(clients, none, text_first, log, "Select UserName,HDID from QD_client_Info%s",
               Verbatim(restriction(scope::clients)));
  });
}

void CSelectLeakInfoDlg_OnSelchangeComboDep(CComboBox* departments, CComboBox* clients) noexcept {
  constexpr FailureLog log = "Console!CSelectLeakInfoDlg::OnSelchangeComboDep()  ";
  guarded(log, [&] {
    fill_combo(clients, none, text_first, log, "Select UserName,HDID from QD_client_Info where DepNameID =%d",
               selected(departments));
  });
}

void CDisPatchPolicyForm_OnInitialUpdate(CComboBox* departments) noexcept {
  org::fill_departments_in_scope(departments, "Console!CDisPatchPolicyForm::OnInitialUpdate()  ");
}

}  // namespace consoledb
