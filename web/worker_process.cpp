#include "web/worker_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio/buffer.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <charconv>
#include <csignal>
#include <set>

namespace consoledb::web {

namespace asio = boost::asio;

namespace {

constexpr int worker_socket = 3;
constexpr std::size_t longest_reply = 256U << 20;

/// Processes whose end was not yet taken, so that their numbers are still theirs.
std::set<pid_t>& running() {
  static std::set<pid_t> all;
  return all;
}

void check(int error) {
  if (error != 0) throw boost::system::system_error(error, boost::system::system_category());
}

/// The program with one end of a socket pair; nothing else of the server's is open in it. It is out of the reach of the
/// terminal's Ctrl-C, so that the server ends what is under way.
pid_t spawn(const std::filesystem::path& program, const std::filesystem::path& folder, int socket) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  check(posix_spawn_file_actions_init(&actions));
  check(posix_spawnattr_init(&attributes));
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, socket, worker_socket);
  posix_spawn_file_actions_addclosefrom_np(&actions, worker_socket + 1);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  std::string name = program.string();
  char* arguments[] = {name.data(), nullptr};
  pid_t process = 0;
  const int error = posix_spawn(&process, program.c_str(), &actions, &attributes, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  check(error);
  return process;
}

/// "STATUS CONNECTION JSON"
WorkerProcess::Reply reply_of(std::string_view line) {
  WorkerProcess::Reply reply;
  const char* end = line.data() + line.size();
  const auto status = std::from_chars(line.data(), end, reply.status);
  if (status.ec != std::errc() || status.ptr == end) throw WorkerProcess::Gone();
  const auto connection = std::from_chars(status.ptr + 1, end, reply.connection);
  if (connection.ec != std::errc() || connection.ptr == end) throw WorkerProcess::Gone();
  reply.body.assign(connection.ptr + 1, end);
  return reply;
}

}  // namespace

WorkerProcess::WorkerProcess(asio::io_context& io, const std::filesystem::path& program,
                             const std::filesystem::path& folder)
    : socket_(io) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) check(errno);
  socket_.assign({}, ends[0]);
  const std::shared_ptr<void> close_other(nullptr, [&](void*) { ::close(ends[1]); });
  process_ = spawn(program, folder, ends[1]);
  running().insert(process_);
}

void WorkerProcess::end(bool at_once) {
  if (at_once) kill();
  boost::system::error_code ignored;
  socket_.shutdown(asio::socket_base::shutdown_both, ignored);
}

void WorkerProcess::kill() const {
  if (running().contains(process_)) ::kill(process_, SIGKILL);
}

asio::awaitable<WorkerProcess::Reply> WorkerProcess::ask(const std::string& line, std::chrono::seconds limit) {
  asio::steady_timer timer(co_await asio::this_coro::executor, limit);
  // The timer may have run out just as the reply came, and its handler is called afterwards.
  const auto waits = std::make_shared<bool>(true);
  const std::shared_ptr<void> stop_waiting(nullptr, [waits](void*) { *waits = false; });
  timer.async_wait([this, waits](const boost::system::error_code& cancelled) {
    if (!cancelled && *waits) kill();
  });
  try {
    co_await asio::async_write(socket_, asio::buffer(line + "\n"), asio::use_awaitable);
    const std::size_t length = co_await asio::async_read_until(socket_, asio::dynamic_buffer(received_, longest_reply),
                                                               '\n', asio::use_awaitable);
    Reply reply = reply_of(std::string_view(received_).substr(0, length - 1));
    received_.erase(0, length);
    received_.shrink_to_fit();
    connection_ = reply.connection;
    co_return reply;
  } catch (const boost::system::system_error&) {
    throw Gone();
  }
}

asio::awaitable<void> WorkerProcess::reap() {
  asio::signal_set ends(co_await asio::this_coro::executor, SIGCHLD);
  for (;;) {
    co_await ends.async_wait(asio::use_awaitable);
    std::erase_if(running(), [](pid_t process) { return waitpid(process, nullptr, WNOHANG) == process; });
  }
}

}  // namespace consoledb::web
