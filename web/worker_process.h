#pragma once

#include <sys/types.h>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/local/stream_protocol.hpp>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace consoledb::web {

/// The process behind a session: a line of JSON each way, one after the other.
class WorkerProcess {
 public:
  struct Reply {
    unsigned status = 0;           ///< as the answer to the browser
    unsigned long connection = 0;  ///< the worker's connection to the database
    std::string body;              ///< JSON
  };
  struct Gone : std::runtime_error {
    Gone() : std::runtime_error("the worker is gone") {}
  };

  /// Starts the program in a folder, which holds its settings file. @throws boost::system::system_error
  WorkerProcess(boost::asio::io_context& io, const std::filesystem::path& program, const std::filesystem::path& folder);
  WorkerProcess(const WorkerProcess&) = delete;
  WorkerProcess& operator=(const WorkerProcess&) = delete;
  ~WorkerProcess() { end(false); }

  /// It ends by itself behind what is under way, such as a change; or at once.
  void end(bool at_once);

  /// @throws Gone where it ends meanwhile, or where it takes so long that it is killed
  boost::asio::awaitable<Reply> ask(const std::string& line, std::chrono::seconds limit);
  /// Its connection to the database, as of the last reply.
  [[nodiscard]] unsigned long connection() const { return connection_; }
  [[nodiscard]] pid_t process() const { return process_; }

  /// Takes the ends of processes for as long as the server runs.
  static boost::asio::awaitable<void> reap();

 private:
  void kill() const;

  boost::asio::local::stream_protocol::socket socket_;
  pid_t process_ = 0;
  unsigned long connection_ = 0;
  std::string received_;
};

}  // namespace consoledb::web
