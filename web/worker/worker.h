#pragma once

#include <list>
#include <memory>
#include <optional>

#include "web/worker/given.h"
#include "web/worker/page_json.h"

namespace consoledb::web {

/// An answer, with the status that the browser gets.
struct Reply {
  unsigned status = 200;
  Json body = Json::object();
};

/// A desktop whose log lines go on to the server's log, by the error stream that they share.
class WorkerDesktop : public console::ListeningDesktop {
 public:
  void hear_log_line(const char* line) override;
};

/// One account at the page. It works in the current folder: uploads stand in in/ID/, what it makes in out/ID/.
class Worker {
 public:
  /// Does what is asked.
  Reply answer(const Json& asked);
  /// Its connection to the database at present; 0 without one.
  [[nodiscard]] static unsigned long connection();

 private:
  /// A view or an action under way: it goes on as long as the browser asks.
  struct Job {
    int number;
    GivenFiles files{};
    std::unique_ptr<console::Showing> showing{};
    std::optional<console::Work> work{};

    [[nodiscard]] bool is_over() const { return work && work->results().size() >= work->total(); }
  };

  Reply dispatch(const Json& asked);
  Reply log_on(const Json& asked);
  Reply break_off(const Json& asked);
  Reply show(const Json& asked);
  Reply form(const Json& asked);
  Reply start(const Json& asked);
  Reply step(const Json& asked);
  Reply stop(const Json& asked);
  Reply go_on_showing(Job& job, console::Language language);
  /// A new job. Of too many one that is over goes, or else the oldest, whose page may be gone.
  Job& begin_job();
  /// @throws Failure where it is over
  Job& job_of(const Json& asked, const char* kind);
  static Reply state_of(const Job& job, const Json& asked, bool more);
  /// Ends the session where the account is no longer as it was at logon. @throws AccountChanged
  void require_same_account();

  WorkerDesktop desktop_;
  std::optional<console::Session> session_;
  std::string account_at_logon_;
  std::list<Job> jobs_;
  int last_job_ = 0;
};

}  // namespace consoledb::web
