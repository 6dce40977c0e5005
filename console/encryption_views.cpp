#include <map>

#include "console/catalogue.h"
#include "console/database.h"
#include "console/docsec_rows.h"
#include "consoledb/docsec.h"

namespace consoledb::console {
namespace {

const Columns key_columns = {
    {"id", {"编号", "number"}, ColumnKind::number},
    {"key", {"密钥", "key"}},
    {"remark", {"备注", "remark"}},
    {"departments", {"使用部门数", "departments"}, ColumnKind::number},
};

const Columns policy_columns = {
    {"id", {"编号", "number"}, ColumnKind::number, "T.ID"},
    {"policy", {"策略", "policy"}, ColumnKind::text, "T.PolicyName"},
    {"program", {"进程", "program"}, ColumnKind::text, "T.ProcName"},
    {"encrypted", {"加密的扩展名", "encrypted extensions"}, ColumnKind::text, "T.EncExt"},
    {"hard", {"强制扩展名", "hard extensions"}, ColumnKind::text, "T.HardExt"},
    {"category_id", {"分类编号", "category number"}, ColumnKind::number, "T.PolicySortID"},
    {"category", {"分类", "category"}, ColumnKind::text, "ifnull(M.PolicySortName,'')"},
};

const Columns category_columns = {
    {"id", {"编号", "number"}, ColumnKind::number, "T.ID"},
    {"category", {"分类", "category"}, ColumnKind::text, "T.PolicySortName"},
    {"policies", {"策略数", "policies"}, ColumnKind::number},
};

/// The texts of keys stay where they are.
void show_keys(const ViewRequest& request, Page& page) {
  ui::MemoryList list{std::vector<CString>(2)};
  CSecKeyFormView_InitList(request.given.number("department"), &list);
  std::map<int, std::string> departments;
  for (const FoundRow& row : find_all_rows("T.ID",
                                           {"(select count(distinct D.ID) from SEC_KEY_USE U join QD_sys_DepartMent D "
                                            "on D.ID=U.DEPID where U.KeyID=T.ID)"},
                                           "SEC_KEY T where 1=1")) {
    departments[row.key] = row.texts[0].GetString();
  }
  page.table = table_of(list, {key_columns.begin(), key_columns.end() - 1}, request.given.has("department"));
  page.table->columns = key_columns;
  for (Table::Row& row : page.table->rows) row.cells.push_back({.text = departments[static_cast<int>(row.id)]});
}

void show_policies(const ViewRequest& request, Page& page) {
  page.table = table_of(
      find_all_rows(
          "T.ID",
          {"T.PolicyName", "T.ProcName", "T.EncExt", "T.HardExt", "T.PolicySortID", "ifnull(M.PolicySortName,'')"},
          "SEC_POLICY T left join SEC_POLICY_M M on M.ID=T.PolicySortID where 1=1" + request.conditions),
      policy_columns);
}

void show_categories(const ViewRequest& request, Page& page) {
  page.table =
      table_of(find_all_rows("T.ID", {"T.PolicySortName", "(select count(*) from SEC_POLICY where PolicySortID=T.ID)"},
                             "SEC_POLICY_M T where 1=1" + request.conditions),
               category_columns);
}

}  // namespace

std::vector<View> encryption_views() {
  const Parameter department = {.name = "department",
                                .help = {"勾选此部门的密钥", "check the key that this department has"},
                                .kind = Kind::department};
  return {
      {.about = {.name = "keys",
                 .title = {"加密密钥", "encryption keys"},
                 .module = Right::encryption,
                 .audience = Audience::administrators,
                 .parameters = {department}},
       .columns = key_columns,
       .fill = show_keys},
      {.about = {.name = "policies",
                 .title = {"加密策略", "encryption policies"},
                 .module = Right::encryption,
                 .audience = Audience::administrators},
       .columns = policy_columns,
       .fill = show_policies},
      {.about = {.name = "policy-categories",
                 .title = {"加密策略的分类", "categories of encryption policies"},
                 .module = Right::encryption,
                 .audience = Audience::administrators},
       .columns = category_columns,
       .fill = show_categories},
  };
}

}  // namespace consoledb::console
