#pragma once

#include <boost/asio/io_context.hpp>
#include <memory>

#include "web/settings.h"

namespace consoledb::web {

class Requests;

/// What listens: HTTP/1.1, plain or under TLS.
class Server {
 public:
  /// Listens; a port of 0 becomes that which was free. @throws std::exception where it cannot
  Server(boost::asio::io_context& io, Settings& settings);
  ~Server();

  /// Serves for as long as the context runs.
  void start(Requests& requests);

 private:
  struct Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace consoledb::web
