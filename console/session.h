#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/description.h"
#include "console/desktop.h"
#include "console/steps.h"

namespace consoledb::console {

class TableFile;

/// What a view gave, with what went wrong meanwhile.
struct Shown {
  Page page;
  std::vector<std::string> failures;  ///< the log's lines since the request before: what is shown may be incomplete
};

/// A view under way: a search, or the export of a whole filter, takes many steps. Between steps its session serves
/// other requests; what it would have written is removed with it where it was stopped.
class Showing {
 public:
  Showing(const Showing&) = delete;
  Showing& operator=(const Showing&) = delete;
  ~Showing();

  /// @return whether there is more to do @throws Failure as Session::show does; then it is over
  bool step();
  [[nodiscard]] Progress progress() const;
  /// What there is: all of it behind the last step, what was found so far before it.
  Shown take();

 private:
  friend class Session;
  Showing(ListeningDesktop& desktop, const View& view, Arguments given, Language language);
  void finish();

  ListeningDesktop& desktop_;
  const View& view_;
  const Arguments given_;
  const Language language_;
  ViewRequest request_;
  std::unique_ptr<Reading> reading_;
  std::unique_ptr<TableFile> file_;  ///< where the rows go, of an export
  Shown shown_;
};

/// What an action did to one target.
struct Result {
  int target = 0;                              ///< 0 where the action has none
  std::string name{};                          ///< the target's
  bool done = false;                           ///< without any failure
  Text told{};                                 ///< what there is to say of it, where there is something
  Text failure{};                              ///< why not
  Failure::Kind kind = Failure::Kind::failed;  ///< of the failure
};

class Session;

/// The failure that a request ends with, with the log's lines that it brought.
[[noreturn]] void rethrow_with(const std::vector<std::string>& lines, const Failure& failure);

/// An action under way: a target a step, or, where one takes many, a part of it. Between steps its session serves other
/// requests, and whoever stops stepping has stopped it.
class Work {
 public:
  /// Does the next step. @return whether there are more
  bool step();
  /// Of the target at hand, where it takes many steps.
  [[nodiscard]] std::optional<Progress> progress() const;
  [[nodiscard]] std::size_t total() const { return targets_.size(); }
  /// One for each target that was done with.
  [[nodiscard]] const std::vector<Result>& results() const { return results_; }

 private:
  friend Session;
  Work(Session& session, const Action& action, Arguments given);

  Session& session_;
  const Action& action_;
  Arguments given_;
  std::vector<int> targets_;
  std::vector<Result> results_;
  Result at_hand_;  ///< of the next target, where it takes many steps
  std::unique_ptr<Task> task_;
};

/// A form of an action: what it would be done to, with the present values, and what is asked before.
struct Form {
  Fields present;
  std::vector<Text> confirmations;  ///< one for each target of which something is asked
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
  /// A line of the operation log, of no account, about a logon that was refused.
  void log_refused_logon(const std::string& account) const;

  /// The address of the person's own machine, where that is another one: it then stands in the operation log.
  void come_from(const std::string& address) { address_ = address; }

  /// @throws Failure where the account may not, where something that was named is not there, or where the view cannot
  /// be shown at all
  Shown show(const View& view, const Given& given, Language language);
  /// The same a step at a time. @throws Failure as show does
  std::unique_ptr<Showing> begin(const View& view, const Given& given, Language language);
  /// What is missing beside the target is not filled in yet: then nothing is asked.
  /// @throws Failure as show does; nothing was changed then
  Form form(const Action& action, const Given& given);
  /// @throws Failure as form does
  Work start(const Action& action, const Given& given);

 private:
  friend Work;
  /// Does an action to a target, or the next step of it. @return whether it takes further steps
  bool carry_on(const Action& action, const Arguments& given, Result& result, std::unique_ptr<Task>& task);
  Arguments check(const Action& action, const Parameters& parameters, const Given& given) const;

  void log(const Action& action, const std::string& object) const;

  ListeningDesktop& desktop_;
  std::string address_;
};

}  // namespace consoledb::console
