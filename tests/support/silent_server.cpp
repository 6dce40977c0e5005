#include "tests/support/silent_server.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace consoledb::test {

using asio::ip::tcp;

/// The system completes connections to a listening socket by itself.
struct SilentServer::State {
  asio::io_context context;
  tcp::acceptor acceptor{context, tcp::endpoint(asio::ip::address_v4::loopback(), 0)};
};

SilentServer::SilentServer() : state_(std::make_unique<State>()) {}
SilentServer::~SilentServer() = default;

int SilentServer::port() const { return state_->acceptor.local_endpoint().port(); }

int closed_port() { return SilentServer().port(); }

}  // namespace consoledb::test
