#include "console/session.h"

#include <algorithm>

#include "console/border.h"
#include "console/condition.h"
#include "console/database.h"
#include "console/export.h"
#include "console/scope.h"
#include "consoledb/session.h"
#include "ui/text.h"

namespace consoledb::console {
namespace {

/// The failure that a request ends with, with the log's lines that it brought.
[[noreturn]] void rethrow_with(const std::vector<std::string>& lines, const Failure& failure) {
  Text text = failure.text();
  for (const std::string& line : lines) {
    text.zh += "\n  " + line;
    text.en += "\n  " + line;
  }
  throw Failure(failure.kind(), text);
}

/// Looks up all that is named, in the account's scope. @throws Failure where one is not there
void look_up(const Parameters& parameters, const Arguments& given) {
  for (const Parameter& parameter : parameters) {
    if (parameter.kind < Kind::client) continue;
    for (const int number : given.numbers(parameter.name)) find_named(parameter, number);
  }
}

/// Follows what is asked of a table, whatever the view is.
void arrange(const Arguments& given, Language language, ListeningDesktop& desktop, Page& page) {
  if (!page.table) return;
  if (given.has("sort")) sort(*page.table, given.text("sort"), given.has("descending"));
  if (given.has("export")) {
    const std::string& path = given.text("export");
    export_table(*page.table, path, given.has("overwrite"), language, desktop);
    page.notes.push_back(Text{"{} 行已写入 {}", "rows written: {}, to {}"}
                             .with(static_cast<long long>(page.table->rows.size()))
                             .with(path));
  }
}

}  // namespace

Session::Session(ListeningDesktop& desktop) : desktop_(desktop) {
  init_database_server(nullptr, "consoledb");
  get_global_initdb()->desktop = &desktop;
  const CString host = get_database_ip();
  const int port = get_database_svr_port();
  if (connect_batabase_server(host, get_database_account(), get_database_password(), port) == 0) {
    get_global_initdb()->desktop = nullptr;
    rethrow_with(
        desktop_.take_failures(),
        Failure(Text{"无法打开工作目录中 QDSet.ini 所指的数据库 QDsoftdb（{}:{}）",
                     "the database QDsoftdb on {}:{}, which QDSet.ini in the working directory names, cannot be "
                     "opened"}
                    .with(shown(host))
                    .with(port)));
  }
  get_global_initdb()->accountId = 0;
  get_global_initdb()->accountType = 0;
  get_global_initdb()->moduleRights = 0;
}

void Session::read_without_logon() {
  get_global_initdb()->accountId = 0;
  get_global_initdb()->accountType = role::administrator;
  get_global_initdb()->moduleRights = all_rights;
}

Session::~Session() { get_global_initdb()->desktop = nullptr; }

void Session::log_on(const std::string& account, const std::string& password) {
  const CString name = typed(account);
  const bool can_match = flaw_of(password) == Flaw::none;
  if (!can_match || logon_as_user(as_value(account), as_value(password)) == 0) {
    rethrow_with(desktop_.take_failures(),
                 Failure(Failure::Kind::refused,
                         Text{"没有名为“{}”且密码相符的帐户", "no account has the name \"{}\" and this password"}.with(
                             account)));
  }
  set_system_last_account(name);  // as it is, not as it stood in the statement
}

Shown Session::show(const View& view, const Given& given, Language language) {
  Shown shown;
  try {
    const bool changes = !view.changes.empty();
    if (const auto no = refusal(account_at_hand(), view.about.module, view.about.audience, changes)) refuse(*no);
    const Parameters parameters = view.all_parameters();
    const Arguments arguments(parameters, given);
    if (arguments.has("sort")) column_of(view.columns, arguments.text("sort"));
    look_up(parameters, arguments);
    ViewRequest request{.given = arguments, .limit = arguments.has("limit") ? arguments.number("limit") : most_rows};
    for (const std::string& condition : arguments.texts("where")) {
      request.conditions += condition_clause(view.columns, condition);
    }
    view.fill(request, shown.page);
    shown.failures = desktop_.take_failures();
    arrange(arguments, language, desktop_, shown.page);
  } catch (const Failure& failure) {
    std::vector<std::string> lines = std::move(shown.failures);
    std::ranges::copy(desktop_.take_failures(), std::back_inserter(lines));
    rethrow_with(lines, failure);
  }
  for (const std::string& message : desktop_.take_messages()) shown.page.notes.push_back({message, message});
  return shown;
}

Arguments Session::check(const Action& action, const Given& given) const {
  if (const auto no = refusal(account_at_hand(), action.about.module, action.about.audience, true)) refuse(*no);
  Arguments arguments(action.about.parameters, given);
  look_up(action.about.parameters, arguments);
  return arguments;
}

Form Session::form(const Action& action, const Given& given) {
  desktop_.take_failures();
  try {
    const Arguments arguments = check(action, given);
    Form form;
    const std::vector<int>& targets = arguments.numbers(action.target);
    if (action.present && targets.size() == 1) form.present = action.present(targets[0]);
    if (action.confirmation) {
      for (const int target : targets.empty() ? std::vector<int>{0} : targets) {
        form.confirmations.push_back(action.confirmation(arguments, target));
      }
    }
    // What is asked must not rest on half an answer.
    if (const auto lines = desktop_.take_failures(); !lines.empty()) {
      rethrow_with(lines, Failure(Text{"无法读取现有内容", "what is there cannot be read"}));
    }
    return form;
  } catch (const Failure& failure) {
    rethrow_with(desktop_.take_failures(), failure);
  }
}

Work Session::start(const Action& action, const Given& given) {
  desktop_.take_failures();
  try {
    return {*this, action, check(action, given)};
  } catch (const Failure& failure) {
    rethrow_with(desktop_.take_failures(), failure);
  }
}

Result Session::perform(const Action& action, const Arguments& given, int target) {
  Result result{.target = target};
  desktop_.take_failures();
  desktop_.take_messages();
  try {
    // Looked up anew: since the beginning it may have gone, or have left the scope.
    if (const Parameter* parameter = action.target_parameter()) result.name = find_named(*parameter, target);
    action.perform(given, target);
    if (!action.log_action.empty()) {
      const std::string object = action.log_object ? action.log_object(given, result.name) : result.name;
      constexpr int longest = 255;  // characters of the log's column
      WriteOpLog(as_value(ui::to_gbk(action.log_action)), as_value(ui::to_gbk(beginning_of(object, longest))));
    }
  } catch (const Failure& failure) {
    result.failure = failure.text();
    result.kind = failure.kind();
  }
  for (const auto& lines : {desktop_.take_messages(), desktop_.take_failures()}) {
    for (const std::string& line : lines) {
      if (result.failure.empty()) result.failure = {"未能全部完成", "it was not done whole"};
      result.failure.zh += "\n  " + line;
      result.failure.en += "\n  " + line;
    }
  }
  result.done = result.failure.empty();
  return result;
}

Work::Work(Session& session, const Action& action, Arguments given)
    : session_(session), action_(action), given_(std::move(given)), targets_(given_.numbers(action.target)) {
  if (action.target.empty()) targets_ = {0};
}

bool Work::step() {
  if (results_.size() < targets_.size()) {
    results_.push_back(session_.perform(action_, given_, targets_[results_.size()]));
  }
  return results_.size() < targets_.size();
}

}  // namespace consoledb::console
