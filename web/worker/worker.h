#pragma once

#include <filesystem>
#include <memory>
#include <optional>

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
  Reply dispatch(const Json& asked);
  Reply log_on(const Json& asked);
  Reply break_off(const Json& asked);
  Reply show(const Json& asked);
  Reply form(const Json& asked);
  Reply start(const Json& asked);
  Reply step(const Json& asked, bool goes_on);

  /// A parameter of a request, by the file's ID and name.
  struct MadeFile {
    std::string parameter;
    std::string id;
    std::filesystem::path path{};
  };
  /// What was given, with paths in place of the names of files.
  console::Given given_in(const Json& asked, const console::Parameters& parameters);
  /// Those of the files that were to be made that are there.
  Json files_made() const;
  static console::Language language_of(const Json& asked);
  /// Ends the session where the account is no longer as it was at logon. @throws AccountChanged
  void require_same_account();

  WorkerDesktop desktop_;
  std::optional<console::Session> session_;
  std::string account_at_logon_;
  std::optional<console::Work> work_;
  int work_number_ = 0;
  std::vector<MadeFile> to_be_made_;
};

}  // namespace consoledb::web
