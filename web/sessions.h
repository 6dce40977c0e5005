#pragma once

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <chrono>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "web/head.h"
#include "web/logon_brake.h"
#include "web/run_folder.h"
#include "web/turns.h"
#include "web/worker_process.h"

namespace consoledb::web {

using Json = nlohmann::json;

constexpr std::int64_t none_to_break_off = 0;

/// A browser that has logged on, with the worker behind it.
struct Session {
  Session(boost::asio::io_context& io, const Settings& settings, const RunFolders& folders)
      : folder(folders.path(), settings.workplace / "QDSet.ini"), worker(io, settings.worker, folder.path()) {}

  std::string id;
  std::string token;
  Json account;  ///< what the browser is told of it
  RunFolder folder;
  WorkerProcess worker;
  Turns turns{1, 16};
  Turns breaks{1, 1};  ///< while a view is being broken off, the next request waits
  Turns uploads{1, 0};
  bool reads = false;                        ///< what is under way changes nothing
  std::int64_t reading = none_to_break_off;  ///< its number, as the browser gave it
  bool is_check_due = false;                 ///< the account is to be looked at, as soon as the worker is free
  std::chrono::steady_clock::time_point last_used = std::chrono::steady_clock::now();
  std::string ended;  ///< why, once it has
};
using SessionPointer = std::shared_ptr<Session>;

/// All of them: how they begin, what they are asked, why they end.
class Sessions {
 public:
  Sessions(boost::asio::io_context& io, const Settings& settings, const RunFolders& folders);

  /// A new session for the account, where name and password are right.
  boost::asio::awaitable<Answer> log_on(const Json& asked, const std::string& address, SessionPointer& session);
  /// The session of an ID. @return null, and the answer that says why
  SessionPointer find(const std::string& id, Answer& why_not);
  /// Asks the worker, behind what it was asked before.
  boost::asio::awaitable<Answer> ask(SessionPointer session, Json asked);
  /// Breaks off the view or the form of this number, where it is being read at this moment.
  boost::asio::awaitable<Answer> break_off(SessionPointer session, std::int64_t reading);
  void end(Session& session, const std::string& why);

  /// Ends those that are idle and those whose account has changed, for as long as the server runs.
  boost::asio::awaitable<void> watch();

 private:
  struct Ended {
    std::string why;
    std::chrono::steady_clock::time_point when;
  };
  boost::asio::awaitable<void> check(SessionPointer session);
  boost::asio::awaitable<Answer> ask_in_turn(SessionPointer session, const Json& asked);

  boost::asio::io_context& io_;
  const Settings& settings_;
  const RunFolders& folders_;
  std::map<std::string, SessionPointer> sessions_;
  std::map<std::string, Ended> ended_;
  LogonBrake brake_;
  Turns logons_;
  Turns breakers_;
};

}  // namespace consoledb::web
