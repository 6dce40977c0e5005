#include "web/sessions.h"

#include <algorithm>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace consoledb::web {

namespace asio = boost::asio;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::size_t logons_at_once = 2;
constexpr std::size_t waiting_logons = 30;
/// Each holds two connections to the database as long as it takes to break off a statement.
constexpr std::size_t breakers_at_once = 2;
constexpr std::size_t waiting_breakers = 60;
constexpr std::size_t secret_bytes = 32;
constexpr auto longest_logon = 60s;
/// The database may be silent for 300 s, and an action asks it several times.
constexpr auto longest_request = 30min;
constexpr auto longest_check = 330s;

// Lines for workers, apart: the compiler fails at initialiser lists in coroutines.

std::string logon_line(const std::string& account, const std::string& password, const std::string& address,
                       bool log_failure) {
  return Json{
      {"op", "logon"}, {"account", account}, {"password", password}, {"address", address}, {"log_failure", log_failure}}
      .dump();
}

std::string break_line(unsigned long connection) { return Json{{"op", "break"}, {"connection", connection}}.dump(); }

Json check_request() { return {{"op", "check"}}; }

Answer wait_answer(int seconds) {
  Answer answer = failure(429, "too many attempts to log on; wait for " + std::to_string(seconds) + " s",
                          "登录尝试过多，请等待 " + std::to_string(seconds) + " 秒");
  Json body = Json::parse(answer.body);
  body["seconds"] = seconds;
  answer.body = body.dump();
  answer.retry_after = seconds;
  return answer;
}

Answer ended_answer(const std::string& why) {
  struct Reason {
    const char* english;
    const char* chinese;
  };
  static const std::map<std::string, Reason> reasons = {
      {"none", {"log on first; the server may have been started anew", "请先登录；服务器可能已重新启动"}},
      {"idle", {"the session was idle for too long; log on again", "会话闲置过久，请重新登录"}},
      {"account", {"the account was changed; log on again", "帐户已被更改，请重新登录"}},
      {"worker",
       {"the process behind the session has ended; look whether the last change was made, and log on again",
        "会话的进程已结束；请重新登录，并确认最后的更改是否已完成"}},
      {"logoff", {"logged off", "已退出登录"}}};
  const Reason& reason = reasons.at(why);
  Answer answer = failure(401, reason.english, reason.chinese);
  Json body = Json::parse(answer.body);
  body["ended"] = why;
  answer.body = body.dump();
  return answer;
}

}  // namespace

Sessions::Sessions(asio::io_context& io, const Settings& settings, const RunFolders& folders)
    : io_(io),
      settings_(settings),
      folders_(folders),
      logons_(logons_at_once, waiting_logons),
      breakers_(breakers_at_once, waiting_breakers) {}

asio::awaitable<Answer> Sessions::log_on(const Json& asked, const std::string& address, SessionPointer& session) {
  const std::string account = asked.at("account").get<std::string>();
  const std::string password = asked.at("password").get<std::string>();
  if (const int seconds = brake_.seconds_to_wait(account, address, Clock::now()); seconds > 0) {
    co_return wait_answer(seconds);
  }
  brake_.begin(account, address, Clock::now());
  const auto turn = co_await logons_.take();
  if (!turn || sessions_.size() >= settings_.sessions) {
    brake_.withdraw(account, address);
    co_return failure(503, "too many are logged on; try again later", "登录的人数过多，请稍后再试");
  }
  WorkerProcess::Reply reply;
  try {
    session = std::make_shared<Session>(io_, settings_, folders_);
    const std::string line = logon_line(account, password, address, brake_.may_be_logged(Clock::now()));
    reply = co_await session->worker.ask(line, longest_logon);
  } catch (const std::exception& error) {
    log("no worker: " + std::string(error.what()));
    reply.status = 503;
    reply.body = failure(503, "no worker can be started", "无法启动会话进程").body;
  }
  if (reply.status != 200) {
    session.reset();
    if (reply.status == 403) {
      brake_.count_refusal(Clock::now());
      log("logon refused: " + quoted(account) + " from " + address);
    } else {
      brake_.withdraw(account, address);
    }
    co_return Answer{.status = reply.status, .body = reply.body};
  }
  brake_.succeed(account, address);
  session->id = random_name(secret_bytes);
  session->token = random_name(secret_bytes);
  session->account = Json::parse(reply.body);
  session->account["token"] = session->token;
  sessions_[session->id] = session;
  log("logon: " + quoted(account) + " from " + address + ", worker " + std::to_string(session->worker.process()));
  co_return Answer{.body = session->account.dump()};
}

SessionPointer Sessions::find(const std::string& id, Answer& why_not) {
  const auto found = sessions_.find(id);
  if (found != sessions_.end()) return found->second;
  const auto ended = ended_.find(id);
  why_not = ended_answer(ended != ended_.end() ? ended->second.why : "none");
  return nullptr;
}

asio::awaitable<Answer> Sessions::ask_in_turn(SessionPointer session, const Json& asked) {
  if (!session->ended.empty()) co_return ended_answer(session->ended);
  WorkerProcess::Reply reply;
  try {
    const bool is_check = asked["op"] == "check";
    const bool reads = asked["op"] == "show" || asked["op"] == "form";
    session->reading = reads ? asked.value("reading", none_to_break_off) : none_to_break_off;
    session->reads = reads;
    reply =
        co_await session->worker.ask(asked.dump(), is_check ? std::chrono::seconds(longest_check) : longest_request);
    session->reads = false;
    session->reading = none_to_break_off;
  } catch (const WorkerProcess::Gone&) {
    end(*session, "worker");
    co_return ended_answer(session->ended);
  }
  if (reply.status == 401) {
    end(*session, "account");
    co_return ended_answer(session->ended);
  }
  co_return Answer{.status = reply.status, .body = reply.body};
}

asio::awaitable<Answer> Sessions::ask(SessionPointer session, Json asked) {
  session->last_used = Clock::now();
  const auto turn = co_await session->turns.take();
  if (!turn) co_return failure(503, "too many requests at once", "同时的请求过多");
  { const auto none_is_broken_off = co_await session->breaks.take(); }
  if (std::exchange(session->is_check_due, false)) co_await ask_in_turn(session, check_request());
  Answer answer = co_await ask_in_turn(session, asked);
  session->last_used = Clock::now();
  session->folder.remove_old();
  co_return answer;
}

asio::awaitable<Answer> Sessions::break_off(SessionPointer session, std::int64_t reading) {
  const auto place = co_await breakers_.take();
  const auto turn = session->breaks.take_at_once();
  if (!place || !turn || !session->reads || session->reading != reading) co_return Answer{};
  Session other(io_, settings_, folders_);
  const auto reply = co_await other.worker.ask(break_line(session->worker.connection()), longest_logon);
  co_return Answer{.status = reply.status, .body = reply.body};
}

void Sessions::end(Session& session, const std::string& why) {
  if (!session.ended.empty()) return;
  session.ended = why;
  session.worker.end(session.reads);
  log("session of " + quoted(session.account.value("account", "")) + " ended: " + why);
  constexpr auto remembered_for = 24h;
  const auto now = Clock::now();
  std::erase_if(ended_, [&](const auto& one) { return one.second.when + remembered_for < now; });
  constexpr std::size_t most_remembered = 10'000;
  if (ended_.size() >= most_remembered) {
    ended_.erase(std::ranges::min_element(ended_, {}, [](const auto& one) { return one.second.when; }));
  }
  ended_[session.id] = {.why = why, .when = now};
  sessions_.erase(session.id);
}

asio::awaitable<void> Sessions::check(SessionPointer session) {
  session->folder.remove_old();
  const auto turn = session->turns.take_at_once();
  if (!turn) {  // it is in use: before the next request then
    session->is_check_due = true;
    co_return;
  }
  if (Clock::now() - session->last_used > settings_.idle) {
    end(*session, "idle");
    co_return;
  }
  co_await ask_in_turn(session, check_request());
}

asio::awaitable<void> Sessions::watch() {
  asio::steady_timer timer(co_await asio::this_coro::executor);
  for (;;) {
    timer.expires_after(settings_.check);
    co_await timer.async_wait(asio::use_awaitable);
    for (const auto& [id, session] : std::map(sessions_)) asio::co_spawn(io_, check(session), asio::detached);
  }
}

}  // namespace consoledb::web
