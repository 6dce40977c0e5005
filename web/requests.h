#pragma once

#include <boost/asio/awaitable.hpp>
#include <filesystem>
#include <string>

#include "web/page_files.h"
#include "web/turns.h"

namespace consoledb::web {

class Sessions;

/// Every request of a browser, whatever carries it.
class Requests {
 public:
  Requests(const Settings& settings, Sessions& sessions)
      : gate_(settings), page_files_(settings.page), sessions_(sessions) {}

  /// How a body is taken.
  struct Intake {
    std::size_t most_bytes = 0;
    std::filesystem::path file{};       ///< where it goes; otherwise into memory
    std::optional<Turns::Turn> turn{};  ///< of an upload: a session has one at a time
  };
  /// Looked at before the body is read. @return the answer where nothing of it is wanted
  std::optional<Answer> refusal(const Head& head, Intake& intake);
  /// @param body in memory; of a file that was taken, its name as of the intake
  boost::asio::awaitable<Answer> answer(const Head& head, const std::string& body, const Intake& intake);

 private:
  boost::asio::awaitable<Answer> log_on(const Head& head, const std::string& body);
  Answer file_of(const Head& head);

  Gate gate_;
  PageFiles page_files_;
  Sessions& sessions_;
};

}  // namespace consoledb::web
