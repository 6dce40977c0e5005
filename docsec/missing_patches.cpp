#include "consoledb/docsec.h"
#include "fill/list.h"

namespace consoledb {
namespace {

void add_patches(CListCtrl* list, const CString& sql) noexcept {
  static constexpr Cell cells[] = {{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}};
  constexpr FailureLog log = "Console!CClientLeakInfoListView::Init()  ";
  fill_control(list, log, [&](CListCtrl& control) {
    insert_rows(control, {.cells = cells, .data = std::nullopt}, log, "%s", Verbatim(sql));
  });
}

}  // namespace

void CClientLeakInfoListView_Init(CListCtrl* list) noexcept {
  guarded("Console!CClientLeakInfoListView::Init()   error:%d\n", [&] {
    add_patches(list,
                "Select UserName,LeakName,KBID,SeverityRating,Info,MessURL,LeakData,InstallDate from "
                "QD_Leak_INFO,QD_client_Info where QD_Leak_INFO.HDID=QD_client_Info.HDID and iType<2");
  });
}

void CClientLeakInfoListView_OnMenuRebrush(CListCtrl* list, CString sql) noexcept { add_patches(list, sql); }

void CClientLeakInfoListView_OnMenuSelect(CString sql, CListCtrl* list) noexcept { add_patches(list, sql); }

}  // namespace consoledb
