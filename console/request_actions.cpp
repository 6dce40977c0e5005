#include "console/catalogue.h"
#include "console/database.h"
#include "console/request_list.h"

namespace consoledb::console {
namespace {

/// The module's codes of the kinds that it deletes from the database: it removes an off-line request from its list
/// alone.
constexpr int last_deleted = 2;

Text deletion(const RequestKind& kind, int number) {
  const std::string of_number = " where BegID=" + std::to_string(number);
  return Text{"删除{} {}（{}）及其 {} 个审批步骤", "deletes the {} {} ({}) with the {} steps of its approval"}
      .with(kind.title)
      .with(number)
      .with(find_row(kind.rows, number))
      .with(count_rows(kind.step_table + of_number));
}

void erase(const RequestKind& kind, int number) {
  RequestList requests(kind, number);
  requests.list().SelectItem(requests.row(), true);
  CSecLayoutLogFormview_OnMenuDelFile(&requests.list());
}

}  // namespace

std::vector<Action> request_actions() {
  std::vector<Action> all;
  for (const RequestKind& kind : request_kinds()) {
    if (kind.code > last_deleted) continue;
    all.push_back({.about = {.group = "delete-requests",
                             .name = kind.name,
                             .title = Text{"删除请求：{}", "delete requests: {}"}.with(kind.title),
                             .module = Right::encryption,
                             .audience = Audience::administrators,
                             .parameters = {{.name = "request",
                                             .help = {"请求编号", "the request's number"},
                                             .kind = Kind::row,
                                             .required = true,
                                             .many = true,
                                             .rows = &kind.rows}}},
                   .target = "request",
                   .confirmation = [&kind](const Arguments& /*given*/, int number) { return deletion(kind, number); },
                   .perform = [&kind](const Arguments& /*given*/, int number) { erase(kind, number); },
                   .log_action = "删除审批请求"});
  }
  return all;
}

}  // namespace consoledb::console
