#include "tests/support/relay.h"

#include <algorithm>
#include <array>
#include <asio/awaitable.hpp>
#include <asio/buffer.hpp>
#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/experimental/channel.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/redirect_error.hpp>
#include <asio/steady_timer.hpp>
#include <asio/use_awaitable.hpp>
#include <asio/write.hpp>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace consoledb::test {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::size_t piece_size = 16'384;
/// How late a timer may be.
constexpr std::chrono::microseconds timer_error{150};
/// The most pieces that are on their way at once; then the server waits.
constexpr std::size_t window = 1'024;

/// What the server sent at once; empty at its end.
struct Piece {
  Clock::time_point due;
  std::string bytes;
};

struct Link {
  Link(asio::io_context& context, tcp::socket client_socket, std::size_t place)
      : client(std::move(client_socket)), server(context), on_their_way(context, window), number(place) {}

  void close() {
    asio::error_code ignored;
    server.set_option(asio::socket_base::linger(true, 0), ignored);  // no farewell: the server gives up at once
    server.close(ignored);
    client.close(ignored);
    on_their_way.close();
  }

  tcp::socket client;
  tcp::socket server;
  asio::experimental::channel<void(asio::error_code, Piece)> on_their_way;
  std::size_t number;
  bool asked = false;  ///< the client sent something since the server's last byte arrived
};

}  // namespace

struct Relay::State {
  explicit State(int server_port)
      : server(asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(server_port)) {
    asio::co_spawn(context, accept(), asio::detached);
    thread = std::thread([this] { context.run(); });
  }
  ~State() {
    context.stop();
    thread.join();
  }

  asio::awaitable<void> accept();
  asio::awaitable<void> carry_questions(std::shared_ptr<Link> link);
  asio::awaitable<void> take_answers(std::shared_ptr<Link> link);
  asio::awaitable<void> deliver_answers(std::shared_ptr<Link> link);

  /// @return how many of the bytes the client receives; fewer: the link breaks behind them.
  std::size_t pass(Link& link, std::size_t size);
  auto locked(auto&& access) {
    const std::scoped_lock lock(mutex);
    return access();
  }

  asio::io_context context{1};
  tcp::acceptor acceptor{context, tcp::endpoint(asio::ip::address_v4::loopback(), 0)};
  tcp::endpoint server;
  std::thread thread;

  std::mutex mutex;  ///< guards what follows
  std::chrono::milliseconds delay{0};
  bool admits = true;
  std::optional<std::int64_t> passing;  ///< bytes until the cut
  bool has_cut = false;
  std::vector<Traffic> traffic;
};

asio::awaitable<void> Relay::State::accept() {
  while (true) {
    tcp::socket client = co_await acceptor.async_accept(asio::use_awaitable);
    if (!locked([&] { return admits; })) continue;
    const std::size_t number = locked([&] {
      traffic.emplace_back();
      return traffic.size() - 1;
    });
    const auto link = std::make_shared<Link>(context, std::move(client), number);
    asio::error_code error;
    link->server.connect(server, error);
    if (error) continue;
    link->client.set_option(tcp::no_delay(true));
    link->server.set_option(tcp::no_delay(true));
    asio::co_spawn(context, carry_questions(link), asio::detached);
    asio::co_spawn(context, take_answers(link), asio::detached);
    asio::co_spawn(context, deliver_answers(link), asio::detached);
  }
}

asio::awaitable<void> Relay::State::carry_questions(std::shared_ptr<Link> link) {
  std::array<char, piece_size> bytes{};
  asio::error_code error;
  while (!error) {
    const std::size_t size =
        co_await link->client.async_read_some(asio::buffer(bytes), asio::redirect_error(asio::use_awaitable, error));
    link->asked = true;
    if (!error)
      co_await asio::async_write(link->server, asio::buffer(bytes, size),
                                 asio::redirect_error(asio::use_awaitable, error));
  }
  link->close();
}

asio::awaitable<void> Relay::State::take_answers(std::shared_ptr<Link> link) {
  std::array<char, piece_size> bytes{};
  asio::error_code end;
  asio::error_code closed;
  while (!end && !closed) {
    const std::size_t size =
        co_await link->server.async_read_some(asio::buffer(bytes), asio::redirect_error(asio::use_awaitable, end));
    // Not a temporary of the co_await: g++ 12 would destroy it twice.
    Piece piece{Clock::now() + locked([&] { return delay; }), std::string(bytes.data(), end ? 0 : size)};
    co_await link->on_their_way.async_send({}, std::move(piece), asio::redirect_error(asio::use_awaitable, closed));
  }
}

asio::awaitable<void> Relay::State::deliver_answers(std::shared_ptr<Link> link) {
  asio::steady_timer timer(context);
  asio::error_code error;
  while (!error) {
    const Piece piece = co_await link->on_their_way.async_receive(asio::redirect_error(asio::use_awaitable, error));
    if (!error && piece.due - Clock::now() > timer_error) {
      timer.expires_at(piece.due - timer_error);
      co_await timer.async_wait(asio::use_awaitable);
    }
    while (!error && Clock::now() < piece.due) co_await asio::post(asio::use_awaitable);
    const std::size_t passing_size = pass(*link, piece.bytes.size());
    if (!error)
      co_await asio::async_write(link->client, asio::buffer(piece.bytes, passing_size),
                                 asio::redirect_error(asio::use_awaitable, error));
    if (piece.bytes.empty() || passing_size < piece.bytes.size()) break;
  }
  link->close();
}

std::size_t Relay::State::pass(Link& link, std::size_t size) {
  const std::scoped_lock lock(mutex);
  const auto bytes = static_cast<std::int64_t>(size);
  const std::int64_t passed = std::min(bytes, passing.value_or(bytes));
  if (passing) *passing -= passed;
  if (passed < bytes) {
    passing.reset();
    has_cut = true;
  }
  traffic[link.number] += {.round_trips = passed > 0 && std::exchange(link.asked, false), .answer_bytes = passed};
  return static_cast<std::size_t>(passed);
}

Relay::Relay(int server_port) : state_(std::make_unique<State>(server_port)) {}
Relay::~Relay() = default;

int Relay::port() const { return state_->acceptor.local_endpoint().port(); }

void Relay::delay(int milliseconds) {
  state_->locked([&] { state_->delay = std::chrono::milliseconds(milliseconds); });
}

void Relay::cut_after(std::int64_t bytes) {
  state_->locked([&] {
    state_->passing = bytes;
    state_->has_cut = false;
  });
}

bool Relay::has_cut() const {
  return state_->locked([&] { return state_->has_cut; });
}

void Relay::admit(bool admits) {
  state_->locked([&] { state_->admits = admits; });
}

std::vector<Traffic> Relay::take_traffic() {
  return state_->locked([&] { return std::exchange(state_->traffic, std::vector<Traffic>(state_->traffic.size())); });
}

}  // namespace consoledb::test
