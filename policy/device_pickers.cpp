#include "consoledb/policy.h"
#include "fill/combo.h"
#include "org/pickers.h"

namespace consoledb {

void set_combo_leader_all(CComboBox* combo) noexcept {
  fill_combo(combo, std::nullopt, {.text = 0, .data = 0}, "Console!CEditUDiskInfDlg::OnFilter() 1  ",
             "Select ID,Name from QD_sys_Leader");
}

void set_combo_leader_byid(CComboBox* combo, int id) noexcept {
  org::fill_responsible_persons(combo, id, "Console!CEditRegInfoDlg::OnInitDialog()3  ");
}

void set_combo_dep_all(CComboBox* combo) noexcept {
  org::fill_departments(combo, std::nullopt, "Console!CEditUDiskInfDlg::OnFilter()   ");
}

void set_combo_dep_byid(CComboBox* combo, int id) noexcept {
  org::fill_departments(combo, id, "Console!CEditRegInfoDlg::OnInitDialog()1  ");
}

void set_combo_seclevel_all(CComboBox* combo) noexcept {
  org::fill_security_levels(combo, std::nullopt, "Console!CRegDevWizard2Dlg::OnInitDialog()2  ");
}

void set_combo_seclevel_byid(CComboBox* combo, int id) noexcept {
  org::fill_security_levels(combo, id, "Console!CEditRegInfoDlg::OnInitDialog()2  ");
}

void set_cb_udisk_dep_all(CComboBox* combo) noexcept {
  org::fill_departments_in_scope(combo, "Console!CUDiskUsrSetDlg::OnInitDialog()  ");
}

void set_cb_dep_by_accounttype(CComboBox* combo) noexcept {
  org::fill_departments_in_scope(combo, "Console!CUdiskUseLogDlg::OnInitDialog()  ");
}

void set_cb_usr_bydepid(CComboBox* combo, int depId) noexcept {
  org::fill_clients(combo, depId, "Console!CUDiskUsrSetDlg::OnSelchangeComboDep()  ");
}

void set_cb_usr_by_accounttype(CComboBox* combo) noexcept {
  org::fill_clients_in_scope(combo, "Console!CUdiskUseLogDlg::OnInitDialog() 1  ");
}

}  // namespace consoledb
