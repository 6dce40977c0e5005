#include "consoledb/policy.h"
#include "fill/list.h"

namespace consoledb {
namespace {

const char* megabytes(const Row& row, unsigned column, CString& space) {
  space.Format("%u MB", static_cast<unsigned>(row.integer(column)));
  return space.GetString();
}

const char* device_class(const Row& row, unsigned column, CString& /*space*/) {
  switch (row.integer(column)) {
    case 0:
      return "A类";
    case 1:
      return "B类";
    case 2:
      return "高";
    default:
      return "";
  }
}

}  // namespace

void init_udisk_policy_inf(CListCtrl* list, CString sql) noexcept {
  static constexpr Cell cells[] = {{0}, {1}, {2}, {3}, {4, megabytes}, {5, device_class}, {6}, {7}};
  constexpr FailureLog log = "Console!CEditUDiskInfDlg::Init(CString sqlstring)  ";
  fill_control(list, log,
               [&](CListCtrl& control) { insert_rows(control, {.cells = cells}, log, "%s", Verbatim(sql)); });
}

int del_udisk_plc_inf(int id) noexcept {
  return execute("Console!CEditUDiskInfDlg::OnButtonDel()     mysql_real_query error:%s\n",
                 "delete from QD_Policy_RemoveReg where ID=%d", id)
             ? 1
             : 0;
}

int get_qd_rmvreg_clt_inf(int id, int* depId, int* devLevels, int* leaderId, CString* devName,
                          CString* remark) noexcept {
  constexpr FailureLog log = "Console!CEditRegInfoDlg::OnInitDialog()  ";
  return guarded(log, 0, [&] {
    for (int* number : {depId, devLevels, leaderId}) required(number);
    for (CString* text : {devName, remark}) required(text);
    Rows rows = query(main_db(), log,
                      "Select DevName,Remark,DepID,DevLevels,LeaderID from QD_Policy_RemoveReg where ID=%d", id);
    for (const auto& [name, note, department, level, leader] : rows.as<Text, Text, int, int, int>()) {
      *devName = name;
      *remark = note;
      *depId = department;
      *devLevels = level;
      *leaderId = leader;
      break;
    }
    return rows.ok() ? 1 : 0;
  });
}

void update_qd_plc_rmvreg(CString devName, CString remark, int leaderId, int devLevels, int depId, int id) noexcept {
  execute("Console!CEditRegInfoDlg::OnOK()   mysql_real_query error:%s\n",
          "update QD_Policy_RemoveReg set DevName='%s',Remark='%s',LeaderID=%d,DevLevels=%d,DepID=%d where ID=%d",
          devName, remark, leaderId, devLevels, depId, id);
}

int save_reg_inf(int id, int depId, int secLevels, int leaderId, int devSize, int devLevels, CString devName,
                 CString remark, CString devKey) noexcept {
  constexpr StatementLine not_saved = "Console!CRegDevWizard4Dlg::SaveRegInfo()   mysql_real_query error:%s\n";
  return guarded("Console!CRegDevWizard4Dlg::SaveRegInfo()   error:%d\n", 0, [&] {
    const bool exists = has_row(main_db(), silent, "Select * from QD_Policy_RemoveReg where ID =%d", id);
    const bool saved =
        exists ? execute(not_saved,
                         "update QD_Policy_RemoveReg set DevName='%s',DepID=%d,SecLevels=%d,LeaderID=%d,DevKey='%s',"
                         "DevSize=%d,Remark='%s',DevLevels=%d where ID =%d",
                         devName, depId, secLevels, leaderId, devKey, devSize, remark, devLevels, id)
               : execute(not_saved,
                         "insert into QD_Policy_RemoveReg(DevName,DepID,SecLevels,LeaderID,DevKey,DevSize,Remark,"
                         "DevLevels) values('%s',%d,%d,%d,'%s',%d,'%s',%d)",
                         devName, depId, secLevels, leaderId, devKey, devSize, remark, devLevels);
    return saved ? 1 : 0;
  });
}

}  // namespace consoledb
