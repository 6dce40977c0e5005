#include "docsec/policy_tree.h"

#include "fill/tree.h"
#include "query/batch.h"
#include "query/guard.h"
#include "query/query.h"

namespace consoledb::docsec {
namespace {

constexpr int image = 0;

}  // namespace

HTREEITEM append_category(CTreeCtrl& tree, const char* name, int id) {
  return append_item(tree, nullptr, name, image, id);
}

std::vector<Entry> append_categories(CTreeCtrl& tree, FailureLog log) noexcept {
  std::vector<Entry> categories;
  guarded(log, [&] {
    Rows rows = query(main_db(), log, "Select ID,PolicySortName from SEC_POLICY_M");
    for (const auto& [id, name] : rows.as<int, Text>()) categories.push_back({append_category(tree, name, id), id});
  });
  return categories;
}

std::vector<Entry> append_policies(CTreeCtrl& tree, std::span<const Entry> categories, FailureLog log) {
  std::vector<int> ids;
  for (const Entry& category : categories) ids.push_back(category.id);
  std::vector<Entry> policies;
  for (Answer& answer :
       query_each(main_db(), log, "Select ID,PolicyName from SEC_POLICY where PolicySortID = %d", ids, each)) {
    guarded(log, [&] {
      const HTREEITEM category = categories[answer.index()].item;
      for (const auto& [id, name] : answer.as<int, Text>()) {
        policies.push_back({append_item(tree, category, name, image, id), id});
      }
    });
  }
  return policies;
}

}  // namespace consoledb::docsec
