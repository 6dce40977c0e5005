#pragma once

#include <memory>
#include <string>
#include <vector>

#include "console/description.h"
#include "console/desktop.h"

namespace consoledb::console {

/// What a view gave, with what went wrong meanwhile.
struct Shown {
  Page page;
  std::vector<std::string> failures;  ///< the log's lines since the request before: what is shown may be incomplete
};

/// What an action did to one target.
struct Result {
  int target = 0;                              ///< 0 where the action has none
  std::string name{};                          ///< the target's
  bool done = false;                           ///< without any failure
  Text failure{};                              ///< why not
  Failure::Kind kind = Failure::Kind::failed;  ///< of the failure
};

class Session;

/// An action under way, one target a step. Between steps its session serves other requests, and whoever stops stepping
/// has stopped it.
class Work {
 public:
  /// Does it to the next target. @return whether there are more
  bool step();
  [[nodiscard]] std::size_t total() const { return targets_.size(); }
  /// One for each target that was tried.
  [[nodiscard]] const std::vector<Result>& results() const { return results_; }

 private:
  friend Session;
  Work(Session& session, const Action& action, Arguments given);

  Session& session_;
  const Action& action_;
  Arguments given_;
  std::vector<int> targets_;
  std::vector<Result> results_;
};

/// A form of an action: what it would be done to, with the present values, and what is asked before.
struct Form {
  Fields present;
  std::vector<Text> confirmations;  ///< one for each target; empty where nothing is asked
};

/// An account at the console. It serves one request after another, all on one thread, and there is one in a process,
/// as the module's session is.
class Session {
 public:
  /// Opens the database that the settings of the working directory name. @throws Failure
  Session(ListeningDesktop& desktop);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();

  /// Whoever has the settings file has the database's login: everything is read, nothing changed. Without this, and
  /// without a logon, nothing is shown.
  static void read_without_logon();
  /// @throws Failure where no account has this name and password
  void log_on(const std::string& account, const std::string& password);

  /// @throws Failure where the account may not, where something that was named is not there, or where the view cannot
  /// be shown at all
  Shown show(const View& view, const Given& given, Language language);
  /// @throws Failure as show does; nothing was changed then
  Form form(const Action& action, const Given& given);
  /// @throws Failure as form does
  Work start(const Action& action, const Given& given);

 private:
  friend Work;
  Arguments check(const Action& action, const Given& given) const;
  Result perform(const Action& action, const Arguments& given, int target);

  ListeningDesktop& desktop_;
};

}  // namespace consoledb::console
