#include <vector>

#include "consoledb/policy.h"
#include "fill/check_list.h"
#include "fill/control.h"
#include "org/dep_walk.h"
#include "query/query.h"

namespace consoledb {

int set_list_usr_diskplc(int hdid, ClientRightsArray* records) noexcept {
  constexpr FailureLog log = "Console!CUDiskUsrSetDlg::ShowUserPolicy  ";
  return guarded(log, 0, [&] {
    ClientRightsArray& array = required(records);
    Rows rows =
        query(main_db(), log,
              "Select QD_Policy_RemoveDev.ID,QD_client_Info.UserName,QD_Policy_RemoveReg.DevName,"
              "QD_Policy_RemoveDev.RegCreat,QD_Policy_RemoveDev.RegRead,QD_Policy_RemoveDev.RegWrite,"
              "QD_Policy_RemoveDev.RegRename,QD_Policy_RemoveDev.RegDel from QD_Policy_RemoveDev,QD_Policy_RemoveReg,"
              "QD_client_Info where QD_client_Info.HDID=QD_Policy_RemoveDev.HDID and DevID =QD_Policy_RemoveReg.ID and "
              "pState<>2 and QD_Policy_RemoveDev.HDID=%d",
              hdid);
    for (const auto& [id, user, device, create, read, write, rename, del] :
         rows.as<int, Text, Text, int, int, int, int, int>()) {
      array.Add({id, user, device, create, read, write, rename, del, id});
    }
    return rows.ok() ? 1 : 0;
  });
}

int save_udisk_use_plc_byid(int create, int read, int write, int rename, int del, int id) noexcept {
  return execute("Console!CUDiskUsrSetDlg::OnButSave()    mysql_real_query error:%s\n",
                 "update QD_Policy_RemoveDev set RegCreat=%d,RegRead=%d,RegWrite=%d,RegRename=%d,RegDel=%d,pState=0  "
                 "where ID =%d",
                 create, read, write, rename, del, id)
             ? 1
             : 0;
}

void del_udisk_use_plc_byid(int id) noexcept {
  execute("Console!CUDiskUsrSetDlg::OnButDel()   mysql_real_query error:%s\n",
          "update QD_Policy_RemoveDev set pState=2 where ID=%d", id);
}

void show_dep_plc_recursion(CXListCtrl* list, CString depName, int depId, int recurse) noexcept {
  constexpr FailureLog log = "Console!CRegRemoveUsePolicyView::ShowDepPolicy  ";
  fill_control(list, log, [&](CXListCtrl& control) {
    std::vector<org::Department> departments{{.id = depId, .name = depName}};
    if (recurse != 0) {
      for (org::Department& below :
           org::read_departments(aux_db(), depId, "Console!CRegRemoveUsePolicyView::ShowDepPolicy1  ",
                                 "Select ID,DepName  from QD_sys_DepartMent where  ParentsDepID=%d ")) {
        if (below.is_entered) departments.push_back(std::move(below));
      }
    }
    const std::vector<int> ids = org::ids_of(departments);
    for (Answer& answer : query_each(
             aux_db(), log,
             "Select QD_Policy_RemoveDev.ID,QD_client_Info.UserName,QD_Policy_RemoveReg.DevName,"
             "QD_Policy_RemoveDev.RegCreat,QD_Policy_RemoveDev.RegRead,QD_Policy_RemoveDev.RegWrite,"
             "QD_Policy_RemoveDev.RegRename,QD_Policy_RemoveDev.RegDel from QD_Policy_RemoveDev,QD_Policy_RemoveReg,"
             "QD_client_Info where QD_Policy_RemoveDev.HDID =QD_client_Info.HDID and DevID =QD_Policy_RemoveReg.ID "
             "and DepNameID=%d and pState<>2",
             ids, each)) {
      guarded(log, [&] {
        for (const auto& [id, user, device, create, read, write, rename, del] :
             answer.as<int, Text, Text, int, int, int, int, int>()) {
          const char* department = departments[answer.index()].name.GetString();
          insert_row_at_top(control,
                            {{department},
                             {user},
                             {device},
                             {.checked = create != 0},
                             {.checked = read != 0},
                             {.checked = write != 0},
                             {.checked = rename != 0},
                             {.checked = del != 0}},
                            id);
        }
      });
    }
  });
}

}  // namespace consoledb
