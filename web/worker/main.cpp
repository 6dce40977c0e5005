/// @file
/// The process behind a session of the page: a line of JSON each way over the socket that the server gave it, until the
/// server closes it.

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string>

#include "web/worker/worker.h"

namespace {

constexpr int server_socket = 3;

/// @return whether there is one
bool read_line(std::string& received, std::string& line) {
  for (;;) {
    const std::size_t end = received.find('\n');
    if (end != std::string::npos) {
      line = received.substr(0, end);
      received.erase(0, end + 1);
      return true;
    }
    char bytes[65536];
    const ssize_t count = read(server_socket, bytes, sizeof bytes);
    if (count <= 0) return false;
    received.append(bytes, static_cast<std::size_t>(count));
  }
}

bool write_whole(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const ssize_t count = write(server_socket, text.data() + at, text.size() - at);
    if (count <= 0) return false;
    at += static_cast<std::size_t>(count);
  }
  return true;
}

int run() {
  consoledb::web::Worker worker;
  std::string received;
  std::string line;
  while (read_line(received, line)) {
    const consoledb::web::Reply reply = worker.answer(consoledb::web::Json::parse(line));
    const std::string text = reply.body.dump(-1, ' ', false, consoledb::web::Json::error_handler_t::replace);
    const bool written = write_whole(std::to_string(reply.status) + " " +
                                     std::to_string(consoledb::web::Worker::connection()) + " " + text + "\n");
    if (!written) break;
  }
  return 0;
}

}  // namespace

int main() {
  std::signal(SIGPIPE, SIG_IGN);
  try {
    return run();
  } catch (const std::exception& failure) {
    std::cerr << "consoledb-web-worker: " << failure.what() << '\n';
    return 1;
  }
}
