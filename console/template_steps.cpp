#include "console/template_steps.h"

#include <algorithm>
#include <limits>

#include "console/border.h"
#include "console/docsec_rows.h"
#include "console/parameter.h"
#include "console/scope.h"
#include "consoledb/docsec.h"
#include "ui/memory/list.h"
#include "ui/text.h"

namespace consoledb::console {
namespace {

/// The columns of the module's list; the first is a title.
enum Column { names = 1, ids = 2, time_out = 3, columns = 4 };

constexpr char between = ';';
constexpr int longest_time_out = 100'000;
constexpr std::size_t longest_list = 4096;  // the database's columns hold as many characters

std::vector<std::string> split(const std::string& text, char at) {
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == at) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

[[noreturn]] void refuse_step(const std::string& text) {
  wrong(Text{"“{}”不是审批步骤，应写作 1001,1002@24：审批人的终端编号，@ 后为超时小时数",
             "\"{}\" is no step; write it as 1001,1002@24: the approvers' clients, and behind @ the time-out in hours"}
            .with(printable(text)));
}

}  // namespace

TemplateSteps read_steps(int template_id) {
  constexpr int unread = std::numeric_limits<int>::min();
  TemplateSteps read;
  int next = unread;
  ui::MemoryList list{std::vector<CString>(columns)};
  CSecLayoutMouldDlg_OnInitDialog(&read.type, &next, &template_id, &list);
  if (next != list.GetItemCount() + 1) throw Failure(Text{"无法读取模板的步骤", "the steps cannot be read"});
  for (int row = list.GetItemCount() - 1; row >= 0; --row) {  // the module puts each above the one before
    read.steps.push_back({.names = list.GetItemText(row, names),
                          .ids = list.GetItemText(row, ids),
                          .time_out = list.GetItemText(row, time_out)});
  }
  return read;
}

TemplateStep step_of(const std::string& text) {
  const std::vector<std::string> halves = split(text, '@');
  if (halves.size() != 2) refuse_step(text);
  std::string all_names;
  std::string all_ids;
  std::vector<int> known;
  for (const std::string& approver : split(halves[0], ',')) {
    const Client client = find_client(client_uid(number_of(approver, 1, std::numeric_limits<int>::max())));
    if (std::ranges::find(known, client.hdid) != known.end()) refuse_step(text);
    known.push_back(client.hdid);
    all_names += client.name + between;
    all_ids += approver + between;
  }
  if (static_cast<std::size_t>(length_of(all_names)) > longest_list || all_ids.size() > longest_list) {
    wrong(Text{"步骤的审批人太多", "a step has too many approvers"});
  }
  number_of(halves[1], 0, longest_time_out);
  return {.names = ui::to_gbk(all_names), .ids = CString(all_ids), .time_out = CString(halves[1])};
}

std::string written(const TemplateStep& step) {
  std::string approvers = shown(step.ids);
  std::ranges::replace(approvers, between, ',');
  if (approvers.ends_with(',')) approvers.pop_back();
  return approvers + "@" + shown(step.time_out);
}

void save_template(const CString& name, int kind, const TemplateSteps& steps) {
  ui::MemoryList list{std::vector<CString>(columns)};
  int row = 0;
  for (const TemplateStep& step : steps.steps) {
    list.InsertItem(row, "");
    list.SetItemText(row, names, as_value(step.names).GetString());
    list.SetItemText(row, ids, as_value(step.ids).GetString());
    list.SetItemText(row++, time_out, as_value(step.time_out).GetString());
  }
  if (CSecLayoutMouldDlg_OnButSave(&list, as_value(name), kind - 1, steps.type) == 0) {
    throw Failure(Text{"未能保存模板", "the template was not saved"});
  }
}

}  // namespace consoledb::console
