#include <span>

#include "admin/account_departments.h"
#include "consoledb/admin.h"
#include "query/guard.h"
#include "query/query.h"
#include "session/global_db.h"
#include "session/installed_desktop.h"

namespace consoledb {
namespace {

using admin::department_limit;

constexpr int module_count = 10;
/// Where that array begins in the editor's block, in 32-bit words.
constexpr std::ptrdiff_t departments_in_block = 100;

/// Stores the departments of an account, as far as the array reaches, and hands each one's name to `add_name`.
void read_departments(int account, std::span<int, department_limit> departments, auto&& add_name) {
  Rows rows = query(main_db(), "Console!CEditAccountDlg::OnInitDialog()1 ",
                    "Select DepID,DepName from QD_sys_DepartMent,QD_sys_AccountMan_Power where "
                    "DepID=QD_sys_DepartMent.ID and AccountID =%d",
                    account);
  std::size_t count = 0;
  for (const auto& [department, name] : rows.as<int, Text>()) {
    add_name(name);
    if (count < department_limit) departments[count++] = department;
  }
}

}  // namespace

int get_system_account_inf(int id, CString* name, CString* pass, int* isAdmin, int* isOperator, int* isAuditor,
                           int* module0, int* module1, int* module2, int* module3, int* module4, int* module5,
                           int* module6, int* module7, int* module8, int* module9, CString* remark, CString* depNames,
                           int* depIds) noexcept {
  return guarded("Console!CEditAccountDlg::OnInitDialog()   error:%d\n", 0, [&] {
    int* const modules[] = {module0, module1, module2, module3, module4, module5, module6, module7, module8, module9};
    for (int* module : modules) required(module);
    for (CString* text : {name, pass, remark, depNames}) required(text);
    for (int* number : {isAdmin, isOperator, isAuditor, depIds}) required(number);

    {
      Rows rows = query(main_db(), "Console!CEditAccountDlg::OnInitDialog() ",
                        "Select Name,Pass,Type,SysModule,Remark from QD_sys_AccountMan where ID =%d", id);
      for (const auto& [account, password, type, rights, note] : rows.as<Text, Text, int, int, Text>()) {
        *name = account;
        *pass = password;
        *isAdmin = type & 1;
        *isOperator = type & 2;
        if ((type & 4) != 0) *isAuditor = 1;
        for (int bit = 0; bit < module_count; ++bit) {
          if ((rights >> bit & 1) != 0) *modules[bit] = 1;
        }
        *remark = note;
        break;
      }
    }
    read_departments(id, std::span<int, department_limit>(depIds, department_limit), [&](const char* department) {
      *depNames += department;
      *depNames += "\r\n";
    });
    return 1;
  });
}

int get_department_inf_of_account(int* editorBlock, int accountId) noexcept {
  return guarded("Console!CEditAccountDlg::OnInitDialog()   error:%d\n", 0, [&] {
    int* const departments = &required(editorBlock) + departments_in_block;
    read_departments(accountId, std::span<int, department_limit>(departments, department_limit), [](const char*) {});
    return 1;
  });
}

namespace {

constexpr StatementLine not_saved = "Console!CEditAccountDlg::OnOK() mysql_real_query error:%s\n";

/// What the editor holds of an account.
struct Account {
  int id;
  CString name, password, remark;
  int type, modules;
};

/// Writes the account, with a fixed time that marks an account that has not logged on since. So what was known of its
/// last logon is lost.
void write_account(const Account& account) {
  const bool exists = has_row(main_db(), "Console!CEditAccountDlg::OnOK() ",
                              "Select * from QD_sys_AccountMan where ID =%d", account.id);
  if (!exists) {
    execute(not_saved,
            "insert into QD_sys_AccountMan(Name,Pass,Type,Remark,LastIP,LastTime,SysModule) "
            "values('%s','%s',%d,'%s','127.0.0.1','2010-5-1 8:8:8',%d)",
            account.name, account.password, account.type, account.remark, account.modules);
  } else {
    execute(not_saved,
            "update QD_sys_AccountMan set Name='%s',Pass='%s',Type=%d,Remark='%s',LastIP='127.0.0.1',"
            "LastTime='2010-5-1 8:8:8',SysModule=%d where ID =%d",
            account.name, account.password, account.type, account.remark, account.modules, account.id);
  }
}

/// The ID that the database gave a new account, 0 where it cannot be found.
int find_new_account(const Account& account) {
  return first_number(main_db(), "Console!CEditAccountDlg::OnOK()1 ",
                      "select ID from QD_sys_AccountMan where Name ='%s' and Pass='%s'  and "
                      "LastTime='2010-5-1 8:8:8'",
                      account.name, account.password)
      .value_or(0);
}

void replace_departments(int account, std::span<const int, department_limit> departments) noexcept {
  execute(not_saved, "delete from QD_sys_AccountMan_Power where AccountID =%d", account);
  for (const int department : departments) {
    if (department == 0) break;
    execute(not_saved, "insert into QD_sys_AccountMan_Power(AccountID,DepID) values(%d,%d)", account, department);
  }
}

/// So that editing one's own account takes effect at once.
void refresh_own_modules() noexcept {
  guarded("Console!CEditAccountDlg::OnOK()4   error:%d\n", [] {
    Rows rows = query(main_db(), "Console!CEditAccountDlg::OnOK()4 ",
                      "Select SysModule from QD_sys_AccountMan where ID=%d", global_db.accountId);
    for (const Row& row : rows) global_db.moduleRights = row.integer(0);
  });
}

}  // namespace

int save_system_account_inf(int id, CString name, CString pass, int isAdmin, int isOperator, int isAuditor, int module0,
                            int module1, int module2, int module3, int module4, int module5, int module6, int module7,
                            int module8, int module9, CString remark, CString /*unused*/, int* depIds) noexcept {
  return guarded("Console!CEditAccountDlg::OnOK()   error:%d\n", 0, [&] {
    const std::span<const int, department_limit> departments(&required(depIds), department_limit);
    Account account{id, name, pass, remark, 0, 0};
    account.type = (isAdmin != 0 ? 1 : 0) + (isOperator != 0 ? 2 : 0) + (isAuditor != 0 ? 4 : 0);
    int bit = 1;
    for (const int module :
         {module0, module1, module2, module3, module4, module5, module6, module7, module8, module9}) {
      if (module != 0) account.modules += bit;
      bit <<= 1;
    }

    write_account(account);
    if (account.id == 0) account.id = find_new_account(account);
    if (account.id == 0) {
      desktop().show_message_box("保存失败！", "提示！", message_box::plain);
      return 0;
    }
    replace_departments(account.id, departments);
    refresh_own_modules();
    return 1;
  });
}

}  // namespace consoledb
