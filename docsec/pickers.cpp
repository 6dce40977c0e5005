#include "org/pickers.h"
#include "consoledb/docsec.h"
#include "fill/combo.h"

namespace consoledb {
namespace {

/// The department that is selected, -1 where none is.
int selected(const CComboBox* departments) {
  return static_cast<int>(required(departments).GetItemData(departments->GetCurSel()));
}

/// Appends the clients of the selected department.
void fill_clients(const CComboBox* departments, CComboBox* clients, FailureLog log) noexcept {
  guarded(log, [&] { org::fill_clients(clients, selected(departments), log); });
}

}  // namespace

void CSecDecryptFileFormView_OnInitialUpdate(CComboBox* departments) noexcept {
  org::fill_departments_in_scope(departments, "Console!CSecDecryptFileFormView::OnInitialUpdate()  ");
}

void CSecDecryptFileFormView_OnSelchangeComboDep(CComboBox* departments, CComboBox* clients) noexcept {
  fill_clients(departments, clients, "Console!CSecDecryptFileFormView::OnSelchangeComboDep()  ");
}

void CSecFileBackFormView_OnInitialUpdate(CComboBox* departments) noexcept {
  org::fill_departments(departments, std::nullopt, "Console!CSecFileBackFormView::OnInitialUpdate()  ");
}

void CSecFileBackFormView_OnSelchangeComboDep(CComboBox* departments, CComboBox* clients) noexcept {
  fill_clients(departments, clients, "Console!CSecFileBackFormView::OnSelchangeComboDep()  ");
}

void CSelectLeakInfoDlg_OnInitDialog(CComboBox* departments, CComboBox* clients) noexcept {
  constexpr FailureLog log = "Console!CSelectLeakInfoDlg::OnInitDialog()  ";
  org::fill_departments_in_scope(departments, log);
  org::fill_clients_in_scope(clients, log);
}

void CSelectLeakInfoDlg_OnSelchangeComboDep(CComboBox* departments, CComboBox* clients) noexcept {
  constexpr FailureLog log = "Console!CSelectLeakInfoDlg::OnSelchangeComboDep()  ";
  guarded(log, [&] {
    fill_combo(clients, std::nullopt, {.text = 0, .data = 1}, log,
               "Select UserName,HDID from QD_client_Info where DepNameID =%d", selected(departments));
  });
}

void CDisPatchPolicyForm_OnInitialUpdate(CComboBox* departments) noexcept {
  org::fill_departments_in_scope(departments, "Console!CDisPatchPolicyForm::OnInitialUpdate()  ");
}

}  // namespace consoledb
