#include "consoledb/org.h"
#include "org/client_item.h"
#include "query/guard.h"
#include "query/query.h"

namespace consoledb {

int is_have_rule(int kind, int id) noexcept {
  const bool is_client = kind == org::image::online || kind == org::image::offline;
  return guarded_silently(0, [&] {
    const bool storage_rule =
        is_client ? has_row(main_db(), silent, "select * from QD_Policy_RemoveDev where HDID=%d", id)
                  : has_row(main_db(), silent,
                            "select * from QD_Policy_RemoveDev,QD_client_Info where "
                            "QD_client_Info.HDID=QD_Policy_RemoveDev.HDID and QD_client_Info.DepNameID=%d",
                            id);
    const bool antivirus_rule =
        is_client ? has_row(main_db(), silent, "select * from QD_Policy_RemoveAntiVirus where HDID=%d", id)
                  : has_row(main_db(), silent,
                            "select * from QD_Policy_RemoveAntiVirus,QD_client_Info where "
                            "QD_client_Info.HDID=QD_Policy_RemoveAntiVirus.HDID and QD_client_Info.DepNameID=%d",
                            id);
    return storage_rule || antivirus_rule ? 1 : 0;
  });
}

int IsSecUser(int hdid) noexcept {
  return guarded_silently(
      0, [&] { return has_row(main_db(), silent, "select * from SEC_POLICY_DEPLOY where UID=%d", hdid) ? 1 : 0; });
}

}  // namespace consoledb
