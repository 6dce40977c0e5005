#include "console/session.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "console/border.h"
#include "console/condition.h"
#include "console/database.h"
#include "console/export.h"
#include "console/scope.h"
#include "console/server_lock.h"
#include "consoledb/session.h"
#include "ui/text.h"

namespace consoledb::console {
namespace {

/// A line of the operation log; the address, where there is one, stands at the end of the object.
void write_operation(const std::string& action, const std::string& object, const std::string& address) {
  constexpr int longest = 255;  // characters of the log's column
  const std::string end = address.empty() ? "" : " [" + address + "]";
  WriteOpLog(as_value(ui::to_gbk(action)), as_value(ui::to_gbk(beginning_of(object, longest - length_of(end)) + end)));
}

/// Looks up all that is named, in the account's scope. @throws Failure where one is not there
void look_up(const Parameters& parameters, const Arguments& given) {
  for (const Parameter& parameter : parameters) {
    if (parameter.kind < Kind::client) continue;
    for (const int number : given.numbers(parameter.name)) find_named(parameter, number);
  }
}

}  // namespace

void rethrow_with(const std::vector<std::string>& lines, const Failure& failure) {
  Text text = failure.text();
  for (const std::string& line : lines) {
    text.zh += "\n  " + line;
    text.en += "\n  " + line;
  }
  throw Failure(failure.kind(), text);
}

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
  if (!address_.empty()) write_operation("登录页面", account, address_);
}

void Session::log_refused_logon(const std::string& account) const { write_operation("登录失败", account, address_); }

std::unique_ptr<Showing> Session::begin(const View& view, const Given& given, Language language) {
  try {
    const bool changes = !view.changes.empty();
    if (const auto no = refusal(account_at_hand(), view.about.module, view.about.audience, changes)) refuse(*no);
    const Parameters parameters = view.all_parameters();
    Arguments arguments(parameters, given);
    if (arguments.has("sort")) column_of(view.columns, arguments.text("sort"));
    look_up(parameters, arguments);
    return std::unique_ptr<Showing>(new Showing(desktop_, view, std::move(arguments), language));
  } catch (const Failure& failure) {
    rethrow_with(desktop_.take_failures(), failure);
  }
}

Shown Session::show(const View& view, const Given& given, Language language) {
  const std::unique_ptr<Showing> showing = begin(view, given, language);
  while (showing->step()) {
  }
  return showing->take();
}

Showing::Showing(ListeningDesktop& desktop, const View& view, Arguments given, Language language)
    : desktop_(desktop),
      view_(view),
      given_(std::move(given)),
      language_(language),
      request_{.given = given_,
               .limit = given_.has("limit") ? given_.number("limit") : most_rows,
               .all = given_.has("export")} {
  for (const std::string& condition : given_.texts("where")) {
    request_.conditions += condition_clause(view.columns, condition);
  }
  if (!view.read) return;
  reading_ = view.read(request_);
  if (request_.all) {
    file_ = std::make_unique<TableFile>(given_.text("export"), given_.has("overwrite"), view.columns, language);
  }
}

Showing::~Showing() = default;

bool Showing::step() {
  Page& page = shown_.page;
  try {
    bool more = false;
    if (reading_) {
      more = reading_->step(page);
    } else {
      view_.fill(request_, page);
    }
    std::ranges::move(desktop_.take_failures(), std::back_inserter(shown_.failures));
    if (file_) {
      // What broke in the middle must not pass for the whole.
      if (!shown_.failures.empty())
        throw Failure(Text{"无法全部读出，未写文件", "not all was read; no file was written"});
      file_->add(*page.table);
      page.table->rows.clear();
    }
    more = more && shown_.failures.empty();
    if (!more) finish();
    return more;
  } catch (const Failure& failure) {
    std::vector<std::string> lines = std::move(shown_.failures);
    std::ranges::copy(desktop_.take_failures(), std::back_inserter(lines));
    file_.reset();
    rethrow_with(lines, failure);
  }
}

void Showing::finish() {
  Page& page = shown_.page;
  const std::string& path = given_.text("export");
  std::optional<long long> written;
  if (file_) {
    file_->finish();
    written = file_->rows();
    page.table.reset();
  } else if (!reading_ && page.table) {
    if (given_.has("sort")) sort(*page.table, given_.text("sort"), given_.has("descending"));
    if (request_.all) {
      export_table(*page.table, path, given_.has("overwrite"), language_, desktop_);
      written = static_cast<long long>(page.table->rows.size());
    }
  }
  if (written) page.notes.push_back(Text{"{} 行已写入 {}", "rows written: {}, to {}"}.with(*written).with(path));
  for (const std::string& message : desktop_.take_messages()) page.notes.push_back({message, message});
}

Progress Showing::progress() const {
  Progress progress = reading_ ? reading_->progress() : Progress{};
  if (file_) progress.rows = file_->rows();
  return progress;
}

Shown Showing::take() { return std::move(shown_); }

Arguments Session::check(const Action& action, const Parameters& parameters, const Given& given) const {
  if (const auto no = refusal(account_at_hand(), action.about.module, action.about.audience, true)) refuse(*no);
  Arguments arguments(parameters, given);
  look_up(parameters, arguments);
  return arguments;
}

Form Session::form(const Action& action, const Given& given) {
  desktop_.take_failures();
  try {
    bool is_filled_in = true;
    Parameters parameters = action.about.parameters;
    for (Parameter& parameter : parameters) {
      if (!parameter.required || parameter.name == action.target || given.contains(parameter.name)) continue;
      is_filled_in = parameter.required = false;
    }
    const Arguments arguments = check(action, parameters, given);
    Form form;
    const std::vector<int>& targets = arguments.numbers(action.target);
    if (action.present && targets.size() == 1) form.present = action.present(targets[0]);
    if (action.confirmation && is_filled_in) {
      for (const int target : targets.empty() ? std::vector<int>{0} : targets) {
        if (Text question = action.confirmation(arguments, target); !question.empty()) {
          form.confirmations.push_back(std::move(question));
        }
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
    return {*this, action, check(action, action.about.parameters, given)};
  } catch (const Failure& failure) {
    rethrow_with(desktop_.take_failures(), failure);
  }
}

/// Where the module has written a line of its own, a second one tells the address.
void Session::log(const Action& action, const std::string& object) const {
  if (action.log_action.empty() && address_.empty()) return;
  write_operation(action.log_action.empty() ? "操作来源" : action.log_action, object, address_);
}

bool Session::carry_on(const Action& action, const Arguments& given, Result& result, std::unique_ptr<Task>& task) {
  desktop_.take_failures();
  desktop_.take_messages();
  bool more = false;
  try {
    if (task) {
      more = task->step();
    } else {
      std::optional<ServerLock> turn;
      if (!action.turn.empty()) turn.emplace(action.turn);
      // Looked up anew: since the beginning it may have gone, or have left the scope.
      if (const Parameter* parameter = action.target_parameter()) result.name = find_named(*parameter, result.target);
      const std::string object = action.log_object ? action.log_object(given, result.name) : result.name;
      if (action.begin) {
        task = action.begin(given, result.target);
        more = true;
      } else {
        try {
          action.perform(given, result.target);
        } catch (const HalfDone&) {
          log(action, object);
          throw;
        }
      }
      log(action, object);
    }
  } catch (const Failure& failure) {
    result.failure = failure.text();
    result.kind = failure.kind();
    more = false;
  }
  for (const auto& lines : {desktop_.take_messages(), desktop_.take_failures()}) {
    for (const std::string& line : lines) {
      if (result.failure.empty()) result.failure = {"未能全部完成", "it was not done whole"};
      result.failure.zh += "\n  " + line;
      result.failure.en += "\n  " + line;
      more = false;
    }
  }
  result.done = result.failure.empty();
  if (task) result.told = task->told();
  if (!more) task.reset();
  return more;
}

Work::Work(Session& session, const Action& action, Arguments given)
    : session_(session), action_(action), given_(std::move(given)), targets_(given_.numbers(action.target)) {
  if (action.target.empty()) targets_ = {0};
}

bool Work::step() {
  if (results_.size() == targets_.size()) return false;
  if (!task_) at_hand_ = {.target = targets_[results_.size()]};
  if (!session_.carry_on(action_, given_, at_hand_, task_)) results_.push_back(std::exchange(at_hand_, {}));
  return results_.size() < targets_.size();
}

std::optional<Progress> Work::progress() const { return task_ ? std::optional(task_->progress()) : std::nullopt; }

}  // namespace consoledb::console
