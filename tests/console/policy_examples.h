#pragma once

/// @file
/// Endpoint policies in the walk over all descriptions.

#include <fstream>
#include <map>
#include <string>

#include "console/parameter.h"

namespace consoledb::console {

/// Devices and rights are numbered as clients.
inline const std::map<std::string, Given> policy_examples = {
    {"devices", {{"department", {"1"}}, {"below", {"yes"}}, {"where", {"class=high"}}}},
    {"device-rights", {{"department", {"1"}}, {"below", {"yes"}}}},
    {"device-use", {{"client", {"1001"}}, {"from", {"2000-01-01"}}}},
    {"audit-policy", {{"department", {"1"}}, {"below", {"yes"}}}},
    {"device-mode", {{"department", {"1"}}, {"below", {"yes"}}}},
    {"register-device",
     {{"name", {"new"}},
      {"department", {"1"}},
      {"key", {"new"}},
      {"size", {"1"}},
      {"class", {"b"}},
      {"level", {"2"}},
      {"person", {"2"}}}},
    {"edit-device", {{"device", {"1001"}}, {"department", {"2"}}, {"remark", {"new"}}}},
    {"delete-device", {{"device", {"1001"}}}},
    {"grant", {{"device", {"1001"}}, {"client", {"1002"}}, {"right", {"read"}}}},
    {"revoke", {{"right", {"1001"}}}},
    {"set-audit-policy", {{"client", {"1001"}}, {"record", {"web"}}}},
    {"set-device-mode", {{"client", {"1001"}}, {"mode", {"all"}}}},
    {"export-rules", {{"file", {"walk.plo"}}, {"department", {"1"}}, {"overwrite", {"yes"}}}},
    {"import-rules", {{"file", {"rules.plo"}}}},
};

/// The clients stand.
inline std::string policy_rows() {
  std::ofstream("rules.plo") << "delete from QD_Policy_RemoveAntiVirus where HDID=1001\n"
                                "INSERT INTO QD_Policy_RemoveAntiVirus (HDID, nState) VALUES (1001,1)\n";
  return "delete from QD_Policy_RemoveReg; delete from QD_Policy_RemoveDev; delete from QD_Policy_Record;"
         "delete from QD_Policy_RemoveSet; delete from QD_Policy_RemoveAntiVirus; delete from QD_RemoveRecord_DevLog;"
         "insert into QD_Policy_RemoveReg(ID,DevName,DepID,DevLevels) select HDID,UserName,DepNameID,2 from "
         "QD_client_Info; insert into QD_Policy_RemoveDev(ID,HDID,DevID) select HDID,HDID,HDID from QD_client_Info;"
         "insert into QD_RemoveRecord_DevLog(HDID,DevName) select HDID,UserName from QD_client_Info";
}

}  // namespace consoledb::console
