#pragma once

/// @file
/// Client services in the walk over all descriptions.

#include <map>
#include <string>

#include "console/parameter.h"

namespace consoledb::console {

inline const std::map<std::string, Given> services_examples = {
    {"network", {{"client", {"1001"}}}},
    {"dispatches", {}},
    {"dispatch", {{"dispatch", {"1"}}}},
    {"summary", {{"client", {"1001"}}}},
    {"set-network", {{"client", {"1001"}}, {"dns1", {"10.0.0.9"}}}},
    {"do dispatch", {{"file", {"D:\\a.txt"}}, {"to", {"1002"}}, {"department", {"1"}}}},
    {"delete-dispatch", {{"dispatch", {"1"}}}},
    {"resend-dispatch", {{"dispatch", {"1"}}}},
};

/// The clients stand.
inline const char* const services_rows =
    "replace into QD_client_NetSet(HDID) select HDID from QD_client_Info;"
    "delete from QD_Policy_Dispatch_FILE_TASK; delete from QD_Policy_Dispatch_FILE_ITEM;"
    "insert into QD_Policy_Dispatch_FILE_TASK(ID,FileName,FilePatch) values(1,'outside','outside');"
    "insert into QD_Policy_Dispatch_FILE_ITEM(TaskID,UID,bRec) values(1,1001,1),(1,1003,0)";

}  // namespace consoledb::console
