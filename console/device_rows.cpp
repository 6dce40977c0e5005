#include "console/device_rows.h"

namespace consoledb::console {

const NamedRows device_rows = {.name = "device",
                               .title = {"移动存储设备", "device"},
                               .view = "devices",
                               .column = "id",
                               .from = "QD_Policy_RemoveReg",
                               .key = "ID",
                               .label = "DevName",
                               .department = "DepID"};

const NamedRows right_rows = {.name = "right",
                              .title = {"设备权限", "right"},
                              .view = "device-rights",
                              .column = "id",
                              .from =
                                  "QD_Policy_RemoveDev R join QD_client_Info C on C.HDID=R.HDID and R.pState<>2 "
                                  "join QD_Policy_RemoveReg G on G.ID=R.DevID",
                              .key = "R.ID",
                              .label = "concat(if(C.UserName='',C.PcName,C.UserName),': ',G.DevName)",
                              .department = "C.DepNameID"};

}  // namespace consoledb::console
