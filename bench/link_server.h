#pragma once

/// @file
/// A system server in this process, and the desktop of its console.

#include <asio.hpp>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "consoledb/desktop.h"

namespace consoledb::bench {

using asio::ip::tcp;

inline constexpr const char* address = "127.0.0.77";
inline constexpr const char* address_as_number = "2130706509";
inline constexpr unsigned short link_port = 8008;

/// A server that does the same with every connection, each on a thread of its own. All have ended before it does.
class Server {
  struct Connection {
    std::unique_ptr<std::atomic<bool>> ended;
    std::jthread thread;
  };

 public:
  Server(unsigned short port, std::function<void(tcp::socket&)> serve)
      : acceptor_(context_, {asio::ip::make_address(address), port}), thread_([this, serve = std::move(serve)] {
          while (!ended_) {
            tcp::socket peer = acceptor_.accept();
            if (ended_) return;
            std::erase_if(connections_, [](const Connection& connection) { return connection.ended->load(); });
            auto ended = std::make_unique<std::atomic<bool>>(false);
            std::atomic<bool>& end = *ended;
            connections_.push_back({std::move(ended), std::jthread([serve, &end, peer = std::move(peer)]() mutable {
                                      asio::error_code ignored;
                                      peer.set_option(tcp::no_delay(true), ignored);
                                      try {
                                        serve(peer);
                                      } catch (const std::exception&) {  // a console that has gone
                                      }
                                      peer.close(ignored);
                                      end = true;
                                    })});
          }
        }) {}
  ~Server() {
    ended_ = true;
    asio::error_code ignored;
    tcp::socket(context_).connect(acceptor_.local_endpoint(), ignored);
    thread_.join();
  }
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

 private:
  asio::io_context context_;
  tcp::acceptor acceptor_;
  std::atomic<bool> ended_ = false;
  std::vector<Connection> connections_;
  std::jthread thread_;
};

/// A desktop whose window takes whatever is forwarded, and whose boxes are closed at once.
class CountingDesktop final : public Desktop {
 public:
  int show_message_box(const char*, const char*, unsigned) override {
    ++boxes;
    return message_box::ok;
  }
  int load_string(void*, unsigned, char*, int) override { return 0; }
  void* find_window(const char*) override { return this; }
  bool is_window(void*) override { return true; }
  void forward_message(void*, std::uintptr_t, const void*, std::uint32_t) override { ++messages; }
  void close_window(void*) override { ++files; }

  std::atomic<std::size_t> messages = 0;
  std::atomic<std::size_t> boxes = 0;
  std::atomic<std::size_t> files = 0;  ///< that came whole
};

}  // namespace consoledb::bench
