#include "org/pickers.h"

#include "fill/combo.h"
#include "session/account_scope.h"

namespace consoledb::org {

void fill_departments(CComboBox* combo, std::optional<int> wanted, FailureLog log) noexcept {
  fill_combo(combo, wanted, log, "Select ID,DepName from QD_sys_DepartMent");
}

void fill_departments_in_scope(CComboBox* combo, FailureLog log) noexcept {
  guarded(log, [&] {
    fill_combo(combo, std::nullopt, log, "Select ID,DepName from QD_sys_DepartMent%s",
               Verbatim(restriction(scope::departments)));
  });
}

void fill_clients(CComboBox* combo, int department, FailureLog log) noexcept {
  fill_combo(combo, std::nullopt, log, "Select HDID,UserName from QD_client_Info where DepNameID=%d", department);
}

void fill_clients_in_scope(CComboBox* combo, FailureLog log) noexcept {
  guarded(log, [&] {
    fill_combo(combo, std::nullopt, {.text = 0, .data = 1}, log, "Select UserName,HDID from QD_client_Info%s",
               Verbatim(restriction(scope::clients)));
  });
}

void fill_security_levels(CComboBox* combo, std::optional<int> wanted, FailureLog log) noexcept {
  fill_combo(combo, wanted, log, "Select ID,SecLevel from QD_sys_SecLevel");
}

void fill_responsible_persons(CComboBox* combo, std::optional<int> wanted, FailureLog log) noexcept {
  fill_combo(combo, wanted, log, "Select ID,Name from QD_sys_Leader");
}

}  // namespace consoledb::org
