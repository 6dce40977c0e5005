#include <algorithm>

#include "console/border.h"
#include "console/catalogue.h"
#include "console/database.h"
#include "console/docsec_rows.h"
#include "console/request_list.h"
#include "console/template_steps.h"
#include "consoledb/docsec.h"

namespace consoledb::console {
namespace {

const std::vector<Text> kind_words = {{"解密文件请求", "to decrypt a file"}, {"外发文件请求", "to send a file out"},
                                      {"打印文件请求", "to print a file"},   {"授权请求", "for an authorisation"},
                                      {"离线请求", "to work off-line"},      {"未知", "unknown"}};
const std::vector<Text> state_words = {{"未处理", "not handled"},
                                       {"处理中", "in progress"},
                                       {"通过", "approved"},
                                       {"拒绝", "refused"},
                                       {"超时", "timed out"}};
const std::vector<Text> period_words = {{"年-", "-"}, {"月-", "-"}, {"日 ", " "}, {"时：", ":"}, {"分", ""}};

const Columns template_columns = {
    {"id", {"编号", "number"}, ColumnKind::number},
    {"template", {"模板", "template"}},
    {"approvers", {"审批人", "approvers"}},
    {"kind", {"请求", "requests"}, ColumnKind::text, "", kind_words},
};
const Columns step_columns = {
    {"step", {"步骤", "step"}, ColumnKind::number},
    {"approvers", {"审批人", "approvers"}},
    {"clients", {"审批终端编号", "their clients"}},
    {"time_out", {"超时（小时）", "time-out in hours"}},
};
/// A request's number stands in the column of its kind.
const Columns request_columns = {
    {"decryption", {"解密编号", "decryption"}, ColumnKind::number},
    {"outgoing", {"外发编号", "outgoing"}, ColumnKind::number},
    {"offline", {"离线编号", "off-line"}, ColumnKind::number},
    {"user", {"用户", "user"}},
    {"state", {"状态", "state"}, ColumnKind::text, "", state_words},
    {"file", {"文件", "file"}},
    {"period", {"离线时段", "off-line from, to"}, ColumnKind::text, "", period_words},
    {"remark", {"备注", "remark"}},
    {"time", {"时间", "time"}, ColumnKind::time},
};
constexpr std::size_t first_text = 3;
const Columns decision_columns = {
    {"step", {"步骤", "step"}, ColumnKind::number},
    {"approver", {"审批人", "approver"}},
    {"state", {"状态", "state"}, ColumnKind::text, "", state_words},
    {"remark", {"意见", "remark"}},
    {"time", {"时间", "decided"}, ColumnKind::time},
};

/// The module lists a template by its steps, so one without any is added here: it is there to be deleted.
void show_templates(const ViewRequest& request, Page& page) {
  ui::MemoryList list{std::vector<CString>(template_columns.size())};
  const bool of_client = request.given.has("client");
  if (of_client) {
    CSecLayoutSetFormView_InitLayoutList(&list, client_uid(request.given.number("client")));
  } else {
    CSecLayoutSetFormView_InitList(&list);
  }
  page.table = table_of(list, template_columns, of_client);
  std::string empty = "SEC_LAYOUT T where not exists (select 1 from SEC_LAYOUT_ITEM where LayoutID=T.ID)";
  for (Table::Row& row : table_of(find_all_rows("T.ID", {"T.LayoutName", "''", "''"}, empty), template_columns).rows) {
    page.table->rows.push_back(std::move(row));
  }
}

/// A list whose rows have no data, from the last on: the module puts each above the one before.
Table numbered_table(const ui::MemoryList& list, Columns columns) {
  Table table{.columns = std::move(columns)};
  for (int row = list.GetItemCount() - 1; row >= 0; --row) {
    const int number = list.GetItemCount() - row;
    Table::Row& added = table.rows.emplace_back(Table::Row{.id = number, .cells = {{std::to_string(number)}}});
    for (std::size_t column = 1; column < table.columns.size(); ++column) {
      added.cells.push_back({.text = shown(list.GetItemText(row, static_cast<int>(column) - 1))});
    }
  }
  return table;
}

void show_template(const ViewRequest& request, Page& page) {
  const int id = request.given.number("template");
  const auto rows = find_rows("ID", {"LayoutName", "Type"}, "SEC_LAYOUT where ID=" + std::to_string(id));
  const TemplateSteps steps = read_steps(id);
  const auto kind = static_cast<std::size_t>(rows.at(0).number(1));
  const bool is_known = kind >= 1 && kind < kind_words.size();
  page.fields = {{"template", {"模板", "template"}, shown(rows[0].texts[0])},
                 {"kind", {"请求", "requests"}, is_known ? kind_words[kind - 1] : kind_words.back()},
                 {"step_type", {"步骤类型", "type of its steps"}, steps.type}};
  Table& table = page.table.emplace(Table{.columns = step_columns});
  for (const TemplateStep& step : steps.steps) {
    const auto number = static_cast<std::intptr_t>(table.rows.size() + 1);
    table.rows.push_back(
        {.id = number,
         .cells = {{std::to_string(number)}, {shown(step.names)}, {shown(step.ids)}, {shown(step.time_out)}}});
  }
}

/// What is requested, without the module's words for the kind, which has a column.
std::string without_kind(const std::string& text) {
  for (const std::string_view words : {"请求解密：", "请求外发：", "请求离线: "}) {
    if (text.starts_with(words)) return text.substr(words.size());
  }
  return text;
}

/// The cells of a request behind its numbers.
std::vector<std::string> texts_of(const RequestList& requests, int row) {
  enum Column { user, kind, state, detail, remark, time };
  const auto text = [&](int column) { return shown(requests.list().GetItemText(row, column)); };
  const std::string what = without_kind(text(detail));
  const bool has_file = requests.at(row).kind != request_kinds().back().code;
  return {text(user), text(state), has_file ? what : "", has_file ? "" : what, text(remark), text(time)};
}

/// By the database's clock, which notes when requests are filed.
void show_requests(const ViewRequest& request, Page& page) {
  const Arguments& given = request.given;
  const auto today = find_rows("1", {"curdate()", "curdate()-interval 30 day"}, "dual");
  if (today.empty()) throw Failure(Text{"无法读取日期", "the date cannot be read"});
  const Day from = day_of(given.has("from") ? given.text("from") : shown(today[0].texts[1]));
  const Day to = day_of(given.has("to") ? given.text("to") : shown(today[0].texts[0]));
  RequestList requests(from, to);
  Table& table = page.table.emplace(Table{.columns = request_columns});
  for (int row = 0; row < requests.list().GetItemCount(); ++row) {
    const ApprovalRequest& one = requests.at(row);
    Table::Row& added = table.rows.emplace_back(Table::Row{.id = one.begId});
    for (const RequestKind& kind : request_kinds()) {
      added.cells.push_back({.text = kind.code == one.kind ? std::to_string(one.begId) : ""});
    }
    for (std::string& text : texts_of(requests, row)) added.cells.push_back({.text = std::move(text)});
  }
}

void show_request(const RequestKind& kind, const ViewRequest& request, Page& page) {
  const int number = request.given.number("request");
  RequestList requests(kind, number);
  const std::vector<std::string> texts = texts_of(requests, requests.row());
  page.fields = {{"request", kind.title, number}};
  for (std::size_t at = 0; at < texts.size(); ++at) {
    const Column& column = request_columns[first_text + at];
    const bool is_other = texts[at].empty() && (column.name == "file" || column.name == "period");
    const Text text = {texts[at], cell_text(column, {.text = texts[at]}, Language::english)};
    if (!is_other) page.fields.push_back({column.name, column.title, text});
  }
  const std::string stored = shown(CApprovalProcLogDlg_OnDblclkList1(&requests.list(), requests.row()));
  const bool has_file = stored != "无文件";
  page.fields.push_back(
      {"stored", {"服务器上的文件", "file on the server"}, has_file ? Text{stored, stored} : Text{stored, "none"}});
  ui::MemoryList steps{std::vector<CString>(decision_columns.size())};
  CSecLayoutLogLeaderDlg_OnInitDialog(number, kind.code, &steps);
  page.table = numbered_table(steps, decision_columns);
}

}  // namespace

std::vector<View> approval_views() {
  const Parameter client = {
      .name = "client", .help = {"勾选此终端的模板", "check the templates that this client has"}, .kind = Kind::client};
  const Parameter one = {.name = "template",
                         .help = {"模板编号", "the template's number"},
                         .kind = Kind::row,
                         .required = true,
                         .rows = &template_rows};
  const Parameters period = {
      {.name = "from",
       .help = {"第一天，如 2026-01-31；不给则为 30 天前",
                "the first day, as in 2026-01-31; otherwise the 30th before today"},
       .kind = Kind::day},
      {.name = "to", .help = {"最后一天；不给则为今天", "the last day; otherwise today"}, .kind = Kind::day}};
  std::vector<View> all = {
      {.about = {.name = "templates",
                 .title = {"审批模板", "approval templates"},
                 .module = Right::encryption,
                 .audience = Audience::administrators,
                 .parameters = {client}},
       .columns = template_columns,
       .fill = show_templates},
      {.about = {.name = "template",
                 .title = {"一个审批模板的步骤", "the steps of an approval template"},
                 .module = Right::encryption,
                 .audience = Audience::administrators,
                 .parameters = {one}},
       .columns = step_columns,
       .fill = show_template},
      {.about = {.name = "requests",
                 .title = {"审批请求（不能按部门限制）", "requests for approval (cannot be restricted to departments)"},
                 .module = Right::encryption,
                 .audience = Audience::administrators,
                 .parameters = period},
       .columns = request_columns,
       .fill = show_requests},
  };
  for (const RequestKind& kind : request_kinds()) {
    all.push_back({.about = {.group = "request",
                             .name = kind.name,
                             .title = kind.title,
                             .module = Right::encryption,
                             .audience = Audience::administrators,
                             .parameters = {{.name = "request",
                                             .help = {"请求编号", "the request's number"},
                                             .kind = Kind::row,
                                             .required = true,
                                             .rows = &kind.rows}}},
                   .columns = decision_columns,
                   .fill = [&kind](const ViewRequest& request, Page& page) { show_request(kind, request, page); }});
  }
  return all;
}

}  // namespace consoledb::console
