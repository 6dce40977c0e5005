#pragma once

/// @file
/// Document security in the walk over all descriptions.

#include <fstream>
#include <map>
#include <string>

#include "console/parameter.h"

namespace consoledb::console {

/// The client 1002 has no policies of its own.
inline const std::map<std::string, Given> docsec_examples = {
    {"keys", {{"department", {"1"}}}},
    {"policies", {}},
    {"policy-categories", {}},
    {"deployment", {{"client", {"1001"}}}},
    {"secure-application", {{"department", {"1"}}}},
    {"templates", {{"client", {"1001"}}}},
    {"template", {{"template", {"1"}}}},
    {"requests", {}},
    {"request decryption", {{"request", {"1"}}}},
    {"request outgoing", {{"request", {"1"}}}},
    {"request offline", {{"request", {"1"}}}},
    {"backups", {{"department", {"1"}}, {"below", {"yes"}}}},
    {"backup-settings", {{"department", {"1"}}, {"below", {"yes"}}}},
    {"patches", {{"department", {"1"}}, {"below", {"yes"}}}},
    {"new-key", {{"name", {"new"}}, {"key", {"text"}}}},
    {"edit-key", {{"key", {"1"}}, {"name", {"new"}}}},
    {"delete-keys", {{"key", {"2"}}}},
    {"assign-key", {{"department", {"1"}}, {"key", {"2"}}}},
    {"export-keys", {{"file", {"walk.exported"}}, {"overwrite", {"yes"}}}},
    {"import-keys", {{"file", {"walk.keys"}}}},
    {"new-policy", {{"name", {"new"}}, {"program", {"p"}}}},
    {"edit-policy", {{"policy", {"1"}}, {"encrypted", {".x"}}}},
    {"move-policies", {{"policy", {"1"}}}},
    {"new-policy-category", {{"name", {"new"}}}},
    {"rename-policy-category", {{"category", {"1"}}, {"name", {"new"}}}},
    {"delete-policy-categories", {{"category", {"1"}}}},
    {"deploy-to-departments", {{"department", {"1"}}, {"policy", {"1", "2"}}}},
    {"deploy-to-clients", {{"client", {"1001"}}, {"policy", {"2"}}}},
    {"own-policies", {{"client", {"1002"}}}},
    {"inherit-policies", {{"client", {"1001"}}}},
    {"secure-departments", {{"department", {"1"}}, {"send", {"on"}}}},
    {"secure-clients", {{"client", {"1001"}}, {"hours", {"2"}}}},
    {"new-template", {{"name", {"new"}}, {"kind", {"print"}}, {"step", {"1001@1"}}}},
    {"edit-template", {{"template", {"1"}}, {"kind", {"print"}}}},
    {"delete-templates", {{"template", {"1"}}}},
    {"give-templates", {{"client", {"1002"}}, {"template", {"1"}}}},
    {"give-templates-to-departments", {{"department", {"1"}}, {"none", {"yes"}}}},
    {"delete-requests decryption", {{"request", {"1"}}}},
    {"delete-requests outgoing", {{"request", {"1"}}}},
    {"set-backup", {{"client", {"1001"}}, {"extensions", {".x"}}}},
    {"set-backup-of-departments", {{"department", {"1"}}, {"without", {"D:\\"}}, {"below", {"yes"}}}},
};

/// Fills its tables for the walk's clients and departments, and writes the file that is imported.
inline std::string docsec_rows() {
  std::ofstream("walk.keys") << "delete from SEC_KEY where SEC_KEY.`Keys`='k'\r\n"
                                "INSERT INTO SEC_KEY (SEC_KEY.`Keys`, KEY_Name, REMARK) VALUES ('k','n','r')\r\n";
  std::string sql;
  for (const char* table :
       {"SEC_KEY", "SEC_KEY_USE", "SEC_POLICY", "SEC_POLICY_M", "SEC_POLICY_DEPLOY", "SEC_INHERIT_SET",
        "SEC_APP_POLICY_DEPLOY", "SEC_APP_INHERIT_SET", "SEC_LAYOUT", "SEC_LAYOUT_ITEM", "SEC_LAYOUT_DEPLOY",
        "SEC_FILE_BACKUP", "sec_file_backup_list", "QD_Leak_INFO"}) {
    sql += std::string("delete from ") + table + ";";
  }
  sql +=
      "insert into SEC_KEY(ID,`Keys`,KEY_Name) values(1,'a','n'),(2,'b','n');"
      "insert into SEC_KEY_USE(DEPID,KeyID) values(1,1),(2,1),(3,1);"
      "insert into SEC_POLICY_M(ID,PolicySortName) values(1,'c');"
      "insert into SEC_POLICY(ID,PolicyName,PolicySortID) values(1,'p',1),(2,'p',0);"
      "insert into SEC_LAYOUT(ID,LayoutName,Type) values(1,'t',1);"
      "insert into SEC_LAYOUT_ITEM(LayoutID,UIDLIST,UNameList,OutTime) values(1,'1001;','n;','1'),(1,'1002;','n;','2');"
      "insert into SEC_INHERIT_SET(UID) values(1001),(1003);";
  for (const char* number : {"", "2", "5"}) {
    const std::string table = std::string("SEC_BEG") + number;
    sql += "delete from " + table + "_TABLE; delete from " + table + "_STEP_TABLE;";
    sql += "insert into " + table + "_TABLE(BegID,DateTime) values(1,now()); insert into " + table +
           "_STEP_TABLE(BegID,Name) values(1,'n');";
  }
  const std::string clients =
      " from (select 1001 ID union select 1002 union select 1003 union select 1004 union select 1009) C;";
  sql += "insert into SEC_POLICY_DEPLOY(UID,PolicyID) select ID,1" + clients +
         "insert into SEC_APP_POLICY_DEPLOY(UID) select ID" + clients;
  sql += "insert into SEC_LAYOUT_DEPLOY(UID,LayoutID) select ID,1" + clients;
  sql += "insert into SEC_FILE_BACKUP(UID,IncFix) select ID,'.x'" + clients;
  sql += "insert into sec_file_backup_list(ID,UID,FileName) select ID,ID,'f'" + clients;
  sql += "insert into QD_Leak_INFO(HDID) select ID" + clients;
  sql +=
      "insert into SEC_POLICY_DEPLOY(UID,PolicyID) values(1,1),(3,1); insert into SEC_APP_POLICY_DEPLOY(UID) "
      "values(1),(3);";
  return sql;
}

}  // namespace consoledb::console
