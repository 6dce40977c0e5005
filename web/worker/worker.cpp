#include "web/worker/worker.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>
#include <system_error>

#include "console/account_state.h"
#include "console/border.h"
#include "console/database.h"
#include "console/describe.h"
#include "consoledb/audit.h"
#include "consoledb/session.h"

namespace consoledb::web {

namespace fs = std::filesystem;
using namespace console;

namespace {

struct AccountChanged {};

const View& view_of(const Json& asked) {
  const std::string name = asked.at("view").get<std::string>();
  if (const View* view = find_view(name)) return *view;
  wrong(Text{"没有视图“{}”", "there is no view \"{}\""}.with(printable(name)));
}

const Action& action_of(const Json& asked) {
  const std::string name = asked.at("action").get<std::string>();
  if (const Action* action = find_action(name)) return *action;
  wrong(Text{"没有操作“{}”", "there is no action \"{}\""}.with(printable(name)));
}

constexpr std::size_t id_digits = 32;
constexpr std::size_t most_values = 5000;

std::string new_id() {
  std::random_device random;
  constexpr const char* digits = "0123456789abcdef";
  std::string id;
  while (id.size() < id_digits) id += digits[random() & 15];
  return id;
}

/// The file that was uploaded under an ID.
fs::path uploaded(const std::string& id) {
  const bool is_id = id.size() == id_digits && id.find_first_not_of("0123456789abcdef") == std::string::npos;
  std::error_code none;
  if (is_id) {
    for (const fs::directory_entry& file : fs::directory_iterator(fs::path("in") / id, none)) return fs::absolute(file);
  }
  wrong({"没有此上传文件", "there is no such upload any more"});
}

/// The name of a file that is made: its ending counts, the browser gives it the name that the person sees.
std::string name_of_made(const std::string& wanted) {
  const std::string ending = fs::path(wanted).extension().string();
  const bool is_plain = std::ranges::all_of(ending, [](char c) {
    return c == '.' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
  constexpr std::size_t longest = 10;
  return "file" + (is_plain && ending.size() <= longest ? ending : "");
}

unsigned status_of(Failure::Kind kind) {
  if (kind == Failure::Kind::wrong) return 400;
  return kind == Failure::Kind::refused ? 403 : 422;
}

}  // namespace

void WorkerDesktop::hear_log_line(const char* line) {
  std::clog << ("worker " + std::to_string(getpid()) + ": " + shown(CString(line)) + "\n") << std::flush;
  ListeningDesktop::hear_log_line(line);
}

unsigned long Worker::connection() { return get_global_initdb()->mainDb.thread_id; }

Language Worker::language_of(const Json& asked) {
  const auto language = asked.find("language");
  return language != asked.end() && *language == "zh" ? Language::chinese : Language::english;
}

Reply Worker::answer(const Json& asked) {
  try {
    if (session_ && asked.contains("address")) session_->come_from(asked.at("address").get<std::string>());
    return dispatch(asked);
  } catch (const AccountChanged&) {
    return {.status = 401};
  } catch (const Failure& failure) {
    return {.status = status_of(failure.kind()),
            .body = {{"failure", printable(failure.text().in(language_of(asked)))}}};
  } catch (const Json::exception&) {  // something is missing or of another type
    const Text text = {"无法理解请求", "the request is not understood"};
    return {.status = 400, .body = {{"failure", text.in(language_of(asked))}}};
  } catch (const std::exception& error) {
    std::clog << ("worker " + std::to_string(getpid()) + ": " + printable(error.what()) + "\n") << std::flush;
    const Text text = {"请求失败，见服务器日志", "the request failed; the server's log tells more"};
    return {.status = 422, .body = {{"failure", text.in(language_of(asked))}}};
  }
}

Reply Worker::dispatch(const Json& asked) {
  const std::string op = asked.at("op").get<std::string>();
  if (op == "logon") return log_on(asked);
  if (op == "break") return break_off(asked);
  if (!session_) return {.status = 401};
  if (op == "check") {
    require_same_account();
    return {};
  }
  if (op == "describe") return {.body = describe(language_of(asked))};
  if (op == "show") return show(asked);
  if (op == "form") return form(asked);
  if (op == "start") return start(asked);
  return step(asked, op == "step");
}

Reply Worker::log_on(const Json& asked) {
  const auto account = asked.at("account").get<std::string>();
  session_.emplace(desktop_);
  session_->come_from(asked.at("address").get<std::string>());
  try {
    session_->log_on(account, asked.at("password").get<std::string>());
  } catch (const Failure& failure) {
    const bool is_logged = failure.kind() == Failure::Kind::refused && asked.at("log_failure").get<bool>();
    if (is_logged) session_->log_refused_logon(account);
    session_.reset();
    throw;
  }
  const int id = account_at_hand().id;
  const auto state = account_state(id);
  if (!state) throw Failure(Text{"无法读取帐户", "the account cannot be read"});
  account_at_logon_ = *state;
  return {.body = {{"account", account}, {"id", id}}};
}

/// Of another worker's connection, for whose account the server asks.
Reply Worker::break_off(const Json& asked) {
  Session session(desktop_);
  const auto connection = asked.at("connection").get<unsigned long>();
  if (connection != 0) execute_text("kill query " + std::to_string(connection));
  return {};
}

void Worker::require_same_account() {
  desktop_.take_failures();
  const auto state = account_state(account_at_hand().id);
  if (!state && !desktop_.take_failures().empty()) {
    throw Failure(Text{"无法读取帐户；未作更改", "the account cannot be read; nothing was changed"});
  }
  if (state != account_at_logon_) throw AccountChanged();
}

Given Worker::given_in(const Json& asked, const Parameters& parameters) {
  to_be_made_.clear();
  Given given;
  if (!asked.contains("given")) return given;
  if (!asked["given"].is_object()) wrong({"无法理解请求", "the request is not understood"});
  for (const auto& [name, values] : asked["given"].items()) {
    std::vector<std::string>& texts = given[name] = values.get<std::vector<std::string>>();
    const auto parameter = std::ranges::find(parameters, name, &Parameter::name);
    if (parameter == parameters.end()) continue;
    if (texts.size() > most_values) {
      wrong(Text{"{}：一次最多 {} 个", "{}: {} at once at most"}.with(name).with(static_cast<long long>(most_values)));
    }
    for (std::string& text : texts) {
      if (parameter->kind == Kind::file_to_read) text = uploaded(text).string();
      if (parameter->kind != Kind::file_to_write) continue;
      MadeFile& made = to_be_made_.emplace_back(MadeFile{.parameter = name, .id = new_id()});
      made.path = fs::absolute("out") / made.id / name_of_made(text);
      fs::create_directory(made.path.parent_path());
      text = made.path.string();
    }
  }
  return given;
}

Json Worker::files_made() const {
  Json all = Json::array();
  for (const MadeFile& made : to_be_made_) {
    std::error_code none;
    const auto size = fs::file_size(made.path, none);
    if (!none) all.push_back({{"parameter", made.parameter}, {"file", made.id}, {"size", size}});
  }
  return all;
}

Reply Worker::show(const Json& asked) {
  const View& view = view_of(asked);
  if (!view.changes.empty()) require_same_account();
  const Given given = given_in(asked, view.all_parameters());
  Reply reply{.body = to_json(session_->show(view, given, language_of(asked)), language_of(asked))};
  if (!to_be_made_.empty()) reply.body["files"] = files_made();
  return reply;
}

Reply Worker::form(const Json& asked) {
  const Action& action = action_of(asked);
  return {.body = to_json(session_->form(action, given_in(asked, action.about.parameters)), language_of(asked))};
}

Reply Worker::start(const Json& asked) {
  const Action& action = action_of(asked);
  require_same_account();
  work_.reset();
  work_.emplace(session_->start(action, given_in(asked, action.about.parameters)));
  return {.body = {{"work", ++work_number_}, {"total", work_->total()}}};
}

Reply Worker::step(const Json& asked, bool goes_on) {
  if (!work_ || asked.at("work").get<int>() != work_number_) {
    throw Failure(Text{"此操作已不在进行", "this action is no longer under way"});
  }
  const auto from = asked.value("from", std::size_t{0});
  constexpr auto longest = std::chrono::milliseconds(250);
  const auto begin = std::chrono::steady_clock::now();
  bool more = work_->results().size() < work_->total();
  if (goes_on && more) {
    require_same_account();
    while (more && std::chrono::steady_clock::now() - begin < longest) more = work_->step();
  }
  Reply reply{.body = {{"work", work_number_},
                       {"total", work_->total()},
                       {"done", work_->results().size()},
                       {"more", more && goes_on},
                       {"results", Json::array()}}};
  for (std::size_t at = from; at < work_->results().size(); ++at) {
    reply.body["results"].push_back(to_json(work_->results()[at], language_of(asked)));
  }
  if (!more && !to_be_made_.empty()) reply.body["files"] = files_made();
  return reply;
}

}  // namespace consoledb::web
