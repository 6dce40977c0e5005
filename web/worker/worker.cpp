#include "web/worker/worker.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>

#include "console/account_state.h"
#include "console/border.h"
#include "console/database.h"
#include "console/describe.h"
#include "consoledb/session.h"

namespace consoledb::web {

using namespace console;

namespace {

struct AccountChanged {};

const Action& action_of(const Json& asked) {
  const std::string name = asked.at("action").get<std::string>();
  if (const Action* action = find_action(name)) return *action;
  wrong(Text{"没有操作“{}”", "there is no action \"{}\""}.with(printable(name)));
}

constexpr std::size_t most_jobs = 4;
constexpr auto longest_step = std::chrono::milliseconds(250);

Language language_of(const Json& asked) {
  const auto language = asked.find("language");
  return language != asked.end() && *language == "zh" ? Language::chinese : Language::english;
}

/// Steps until it is done, or for a moment. @return whether there is more
template <class Stepped>
bool step_for_a_moment(Stepped& stepped) {
  const auto begin = std::chrono::steady_clock::now();
  bool more = true;
  while (more && std::chrono::steady_clock::now() - begin < longest_step) more = stepped.step();
  return more;
}

Json to_json(const Progress& progress, Language language) {
  Json json = {{"rows", progress.rows}};
  if (progress.percent) json["percent"] = *progress.percent;
  if (!progress.at.empty()) json["at"] = printable(progress.at.in(language));
  return json;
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
  if (op == "step") return step(asked);
  return stop(asked);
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
    throw Failure(Text{"无法读取帐户；此后未作更改", "the account cannot be read; nothing was changed from here on"});
  }
  if (state != account_at_logon_) throw AccountChanged();
}

Worker::Job& Worker::begin_job() {
  if (jobs_.size() >= most_jobs) {
    const auto over = std::ranges::find_if(jobs_, &Job::is_over);
    jobs_.erase(over != jobs_.end() ? over : jobs_.begin());
  }
  return jobs_.emplace_back(Job{.number = ++last_job_});
}

Worker::Job& Worker::job_of(const Json& asked, const char* kind) {
  const auto job = std::ranges::find(jobs_, asked.at(kind).get<int>(), &Job::number);
  if (job == jobs_.end()) throw Failure(Text{"已不在进行", "this is no longer under way"});
  return *job;
}

Reply Worker::show(const Json& asked) {
  const std::string name = asked.at("view").get<std::string>();
  const View* view = find_view(name);
  if (view == nullptr) wrong(Text{"没有视图“{}”", "there is no view \"{}\""}.with(printable(name)));
  if (!view->changes.empty()) require_same_account();
  GivenFiles files;
  const Given given = files.take(asked, view->all_parameters());
  auto showing = session_->begin(*view, given, language_of(asked));
  Job& job = begin_job();
  job.files = std::move(files);
  job.showing = std::move(showing);
  return go_on_showing(job, language_of(asked));
}

Reply Worker::go_on_showing(Job& job, Language language) {
  const int number = job.number;
  const auto end = [&] { std::erase_if(jobs_, [&](const Job& one) { return one.number == number; }); };
  try {
    if (step_for_a_moment(*job.showing)) {
      return {.body = {{"showing", number}, {"progress", to_json(job.showing->progress(), language)}}};
    }
    Reply reply{.body = to_json(job.showing->take(), language)};
    job.files.put_names(reply.body);
    job.files.add_made(reply.body);
    end();
    return reply;
  } catch (const Failure& failure) {
    const Text text = {job.files.with_names(failure.text().zh), job.files.with_names(failure.text().en)};
    end();
    throw Failure(failure.kind(), text);
  } catch (...) {
    end();
    throw;
  }
}

Reply Worker::form(const Json& asked) {
  const Action& action = action_of(asked);
  GivenFiles files;
  const Given given = files.take(asked, action.about.parameters);
  return {.body = to_json(session_->form(action, given), language_of(asked))};
}

Reply Worker::start(const Json& asked) {
  const Action& action = action_of(asked);
  require_same_account();
  GivenFiles files;
  auto work = session_->start(action, files.take(asked, action.about.parameters));
  Job& job = begin_job();
  job.files = std::move(files);
  job.work.emplace(std::move(work));
  return {.body = {{"work", job.number}, {"total", job.work->total()}}};
}

Reply Worker::state_of(const Job& job, const Json& asked, bool more) {
  const Language language = language_of(asked);
  const std::vector<Result>& results = job.work->results();
  Reply reply{.body = {{"work", job.number},
                       {"total", job.work->total()},
                       {"done", results.size()},
                       {"more", more},
                       {"results", Json::array()}}};
  for (std::size_t at = asked.value("from", std::size_t{0}); at < results.size(); ++at) {
    reply.body["results"].push_back(to_json(results[at], language));
  }
  if (const auto progress = job.work->progress()) reply.body["progress"] = to_json(*progress, language);
  job.files.put_names(reply.body);
  if (!more) job.files.add_made(reply.body);
  return reply;
}

Reply Worker::step(const Json& asked) {
  if (asked.contains("showing")) {
    Job& job = job_of(asked, "showing");
    if (!job.showing) throw Failure(Text{"已不在进行", "this is no longer under way"});
    return go_on_showing(job, language_of(asked));
  }
  Job& job = job_of(asked, "work");
  if (!job.work) throw Failure(Text{"已不在进行", "this is no longer under way"});
  bool more = job.work->results().size() < job.work->total();
  if (more) {
    require_same_account();
    more = step_for_a_moment(*job.work);
  }
  return state_of(job, asked, more);
}

/// What is not stepped on is stopped; what was found or done so far is told.
Reply Worker::stop(const Json& asked) {
  const bool is_showing = asked.contains("showing");
  Job& job = job_of(asked, is_showing ? "showing" : "work");
  Reply reply;
  if (is_showing && job.showing) {
    reply.body = to_json(job.showing->take(), language_of(asked));
  } else if (!is_showing && job.work) {
    reply = state_of(job, asked, false);
  } else {
    throw Failure(Text{"已不在进行", "this is no longer under way"});
  }
  const int number = job.number;
  std::erase_if(jobs_, [&](const Job& one) { return one.number == number; });
  return reply;
}

}  // namespace consoledb::web
