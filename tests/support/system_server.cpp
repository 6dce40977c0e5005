#include "tests/support/system_server.h"

#include <array>
#include <asio/buffer.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <chrono>
#include <optional>
#include <random>
#include <stdexcept>

namespace consoledb::test {

using asio::ip::tcp;

namespace {

/// Runs what was started until it is done, or cancels it. @return whether it was done.
bool finish(asio::io_context& context, const std::optional<asio::error_code>& done, auto& io_object) {
  context.restart();
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(patience_milliseconds);
  while (!done && context.run_one_until(end) > 0) {
  }
  if (done) return true;
  io_object.cancel();
  context.run();
  return false;
}

}  // namespace

struct ServerSide::State {
  asio::io_context context;
  tcp::socket socket{context};
};

ServerSide::ServerSide(std::unique_ptr<State> state) : state_(std::move(state)) {}
ServerSide::~ServerSide() = default;
ServerSide::ServerSide(ServerSide&&) noexcept = default;
ServerSide& ServerSide::operator=(ServerSide&&) noexcept = default;

std::string ServerSide::read(std::size_t size) {
  std::string bytes(size, '\0');
  std::optional<asio::error_code> done;
  std::size_t count = 0;
  asio::async_read(state_->socket, asio::buffer(bytes), [&](asio::error_code error, std::size_t received) {
    done = error;
    count = received;
  });
  finish(state_->context, done, state_->socket);
  bytes.resize(count);
  return bytes;
}

std::string ServerSide::read_to_end() {
  std::string bytes;
  std::optional<asio::error_code> done;
  asio::async_read(state_->socket, asio::dynamic_buffer(bytes),
                   [&](asio::error_code error, std::size_t) { done = error; });
  if (!finish(state_->context, done, state_->socket)) throw std::runtime_error("the console does not close");
  return bytes;
}

void ServerSide::send(std::string_view bytes) {
  std::optional<asio::error_code> done;
  asio::async_write(state_->socket, asio::buffer(bytes), [&](asio::error_code error, std::size_t) { done = error; });
  if (!finish(state_->context, done, state_->socket) || *done) throw std::runtime_error("the console takes no bytes");
}

void ServerSide::close() { state_->socket.close(); }

void ServerSide::reset() {
  state_->socket.set_option(asio::socket_base::linger(true, 0));
  state_->socket.close();
}

struct SystemServer::State {
  asio::io_context context;
  tcp::acceptor acceptor{context};
  std::string address;
};

SystemServer::SystemServer(int port, int receive_buffer, int backlog) : state_(std::make_unique<State>()) {
  constexpr int attempts = 100;
  tcp::acceptor& acceptor = state_->acceptor;
  acceptor.open(tcp::v4());
  if (receive_buffer != 0) acceptor.set_option(asio::socket_base::receive_buffer_size(receive_buffer));
  std::random_device random;
  asio::error_code error;
  for (int i = 0; i < attempts; ++i) {
    // Other runs of the suite on this machine have servers on the same port.
    const asio::ip::address_v4 address(0x7f010001U + random() % 0x00fe0000U);
    if (!acceptor.bind(tcp::endpoint(address, static_cast<asio::ip::port_type>(port)), error)) {
      state_->address = address.to_string();
      acceptor.listen(backlog > 0 ? backlog : asio::socket_base::max_listen_connections);
      return;
    }
  }
  throw std::runtime_error("no address for the server: " + error.message());
}

SystemServer::~SystemServer() = default;

void send_datagram(int port) {
  asio::io_context context;
  const std::string bytes(1'000, 'd');
  const asio::ip::udp::endpoint receiver(asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port));
  asio::ip::udp::socket(context, asio::ip::udp::v4()).send_to(asio::buffer(bytes), receiver);
}

const std::string& SystemServer::address() const { return state_->address; }

ServerSide SystemServer::accept() {
  auto side = std::make_unique<ServerSide::State>();
  std::optional<asio::error_code> done;
  state_->acceptor.async_accept(side->socket, [&](asio::error_code error) { done = error; });
  if (!finish(state_->context, done, state_->acceptor) || *done) throw std::runtime_error("no console comes");
  return ServerSide(std::move(side));
}

}  // namespace consoledb::test
