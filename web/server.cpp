#include "web/server.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <map>

#include "web/names.h"
#include "web/requests.h"

namespace consoledb::web {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t longest_header = 16U << 10;
constexpr auto for_a_header = 10s;
constexpr auto between_requests = 75s;
constexpr auto for_a_body = 30s;
constexpr auto for_an_upload = 300s;
constexpr auto for_an_answer = 60s;
constexpr auto for_a_piece = 30s;
constexpr std::size_t most_connections = 700;
constexpr std::size_t most_of_an_address = 350;

using Plain = beast::tcp_stream;
using Encrypted = beast::ssl_stream<beast::tcp_stream>;

/// Open connections, by address. It outlives the listener, since connections may end after it.
using Connections = std::map<std::string, std::size_t>;

/// A connection in the count.
class Counted {
 public:
  Counted(std::shared_ptr<Connections> all, std::string address) : all_(std::move(all)), address_(std::move(address)) {
    ++(*all_)[address_];
  }
  Counted(Counted&&) = default;
  Counted& operator=(Counted&&) = delete;
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
  ~Counted() {
    if (all_ && --(*all_)[address_] == 0) all_->erase(address_);
  }

 private:
  std::shared_ptr<Connections> all_;
  std::string address_;
};

using Header = http::request_parser<http::empty_body>;

/// A header's value; where it is there twice, one that fits nothing.
std::string single(const Header& parser, std::string_view name) {
  const auto [first, last] = parser.get().equal_range(beast::string_view(name.data(), name.size()));
  if (first == last) return "";
  return std::next(first) == last ? std::string(first->value()) : "twice";
}

/// A header's last value: who stands nearest has added it.
std::string last(const Header& parser, std::string_view name) {
  const auto [first, end] = parser.get().equal_range(beast::string_view(name.data(), name.size()));
  return first == end ? "" : std::string(std::prev(end)->value());
}

Head head_of(const Header& parser, const std::string& peer, bool encrypted) {
  return {.method = std::string(parser.get().method_string()),
          .target = std::string(parser.get().target()),
          .host = single(parser, "Host"),
          .origin = single(parser, "Origin"),
          .cookies = single(parser, "Cookie"),
          .token = single(parser, "X-Consoledb-Token"),
          .content_type = single(parser, "Content-Type"),
          .fetch_site = single(parser, "Sec-Fetch-Site"),
          .forwarded_for = last(parser, "X-Forwarded-For"),
          .forwarded_proto = last(parser, "X-Forwarded-Proto"),
          .peer = peer,
          .encrypted = encrypted};
}

template <class Message>
void add_headers(Message& message, const Answer& answer, bool keep) {
  message.version(11);
  message.keep_alive(keep);
  message.set(http::field::content_type, answer.type);
  message.set(http::field::cache_control, "no-store");
  message.set("Content-Security-Policy",
              "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; connect-src 'self'; "
              "form-action 'none'; frame-ancestors 'none'; base-uri 'none'");
  message.set("X-Content-Type-Options", "nosniff");
  message.set("Referrer-Policy", "no-referrer");
  message.set("Cross-Origin-Opener-Policy", "same-origin");
  message.set("Cross-Origin-Resource-Policy", "same-origin");
  if (!answer.cookie.empty()) message.set(http::field::set_cookie, answer.cookie);
  if (answer.retry_after > 0) message.set(http::field::retry_after, std::to_string(answer.retry_after));
}

/// One connection, request after request.
template <class Stream>
class Connection {
 public:
  Connection(Stream& stream, Requests& requests, std::string peer, bool encrypted)
      : stream_(stream), requests_(requests), peer_(std::move(peer)), encrypted_(encrypted) {}

  asio::awaitable<void> serve() {
    auto wait = for_a_header + 0s;
    while (co_await serve_one(wait)) wait = between_requests;
  }

 private:
  beast::tcp_stream& lowest() { return beast::get_lowest_layer(stream_); }

  /// @return whether there may be a further one
  asio::awaitable<bool> serve_one(std::chrono::seconds wait) {
    Header parser;
    parser.header_limit(longest_header);
    parser.body_limit(boost::none);  // bounded once it is known what is asked for
    boost::system::error_code error;
    lowest().expires_after(wait);
    if (buffer_.size() == 0) {
      // Waits for the first bytes apart, so that a header once begun has its own, short time.
      const auto some = co_await stream_.async_read_some(buffer_.prepare(longest_header),
                                                         asio::redirect_error(asio::use_awaitable, error));
      if (error) co_return false;
      buffer_.commit(some);
      lowest().expires_after(for_a_header);
    }
    co_await http::async_read_header(stream_, buffer_, parser, asio::redirect_error(asio::use_awaitable, error));
    if (error == http::error::header_limit) {
      co_return co_await refuse(failure(431, "the request's head is too long", "请求头过长"));
    }
    if (error && error.category() != http::make_error_code(http::error::bad_method).category()) co_return false;
    if (error) co_return co_await refuse(failure(400, "this is no HTTP request", "不是 HTTP 请求"));
    const Head head = head_of(parser, peer_, encrypted_);
    Requests::Intake intake;
    if (const auto refused = requests_.refusal(head, intake)) {
      // A body that nobody wants is not read; without one the connection goes on.
      if (parser.is_done() && head.method != "HEAD") co_return co_await send(*refused, parser.keep_alive());
      co_return co_await refuse(*refused);
    }
    const auto length = parser.content_length();
    if (length && *length > intake.most_bytes) co_return co_await refuse(too_large());
    if (parser.get()[http::field::expect] == "100-continue") co_await send_continue();
    if (!intake.file.empty()) co_return co_await serve_upload(parser, head, intake);
    co_return co_await serve_in_memory(parser, head, intake);
  }

  asio::awaitable<bool> serve_in_memory(Header& header, const Head& head, const Requests::Intake& intake) {
    http::request_parser<http::string_body> parser(std::move(header));
    parser.body_limit(intake.most_bytes);
    boost::system::error_code error;
    lowest().expires_after(for_a_body);
    co_await http::async_read(stream_, buffer_, parser, asio::redirect_error(asio::use_awaitable, error));
    if (error) co_return co_await refuse_body(error);
    co_return co_await reply(head, parser.get().body(), intake, parser.keep_alive());
  }

  asio::awaitable<bool> serve_upload(Header& header, const Head& head, const Requests::Intake& intake) {
    http::request_parser<http::file_body> parser(std::move(header));
    parser.body_limit(intake.most_bytes);
    boost::system::error_code error;
    parser.get().body().open(intake.file.c_str(), beast::file_mode::write, error);
    if (error) co_return co_await refuse(failure(422, "the file cannot be stored", "无法保存文件"));
    lowest().expires_after(for_an_upload);
    co_await http::async_read(stream_, buffer_, parser, asio::redirect_error(asio::use_awaitable, error));
    parser.get().body().close();
    if (error) {
      std::error_code ignored;
      std::filesystem::remove_all(intake.file.parent_path(), ignored);
      co_return co_await refuse_body(error);
    }
    co_return co_await reply(head, "", intake, parser.keep_alive());
  }

  asio::awaitable<bool> reply(const Head& head, const std::string& body, const Requests::Intake& intake, bool keep) {
    lowest().expires_never();  // the worker has times of its own
    Answer answer;
    try {
      answer = co_await requests_.answer(head, body, intake);
    } catch (const std::exception& error) {
      log("request failed: " + quoted(head.path()) + ": " + quoted(error.what()));
      answer = failure(503, "the request failed in the server", "服务器处理请求失败");
    }
    if (answer.file) co_return co_await send_file(answer, keep);
    co_return co_await send(answer, keep);
  }

  asio::awaitable<bool> send(const Answer& answer, bool keep) {
    http::response<http::string_body> response(static_cast<http::status>(answer.status), 11);
    add_headers(response, answer, keep);
    response.body() = answer.body;
    response.prepare_payload();
    lowest().expires_after(for_an_answer);
    boost::system::error_code error;
    co_await http::async_write(stream_, response, asio::redirect_error(asio::use_awaitable, error));
    co_return !error && keep;
  }

  asio::awaitable<bool> send_file(const Answer& answer, bool keep) {
    http::response<http::file_body> response(http::status::ok, 11);
    boost::system::error_code error;
    response.body().open(answer.file->c_str(), beast::file_mode::scan, error);
    if (error) co_return co_await send(failure(404, "there is no such file any more", "文件已不存在"), keep);
    add_headers(response, answer, keep);
    response.set(http::field::content_disposition, "attachment");
    response.prepare_payload();
    http::response_serializer<http::file_body> serializer(response);
    while (!serializer.is_done() && !error) {
      lowest().expires_after(for_a_piece);
      co_await http::async_write_some(stream_, serializer, asio::redirect_error(asio::use_awaitable, error));
    }
    co_return !error && keep;
  }

  asio::awaitable<void> send_continue() {
    http::response<http::empty_body> response(http::status::continue_, 11);
    lowest().expires_after(for_an_answer);
    co_await http::async_write(stream_, response, asio::use_awaitable);
  }

  static Answer too_large() { return failure(413, "the request is too large", "请求过大"); }

  asio::awaitable<bool> refuse_body(boost::system::error_code error) {
    if (error == http::error::body_limit) co_return co_await refuse(too_large());
    if (error.category() != http::make_error_code(http::error::bad_method).category()) co_return false;
    co_return co_await refuse(failure(400, "this is no HTTP request", "不是 HTTP 请求"));
  }

  /// Answers and takes no more from this connection; what was sent already is read for a moment, since a close over
  /// unread bytes would take the answer away from the client.
  asio::awaitable<bool> refuse(const Answer& answer) {
    co_await send(answer, false);
    boost::system::error_code error;
    lowest().socket().shutdown(tcp::socket::shutdown_send, error);
    lowest().expires_after(1s);
    constexpr std::size_t most_drained = 4U << 20;
    std::size_t drained = 0;
    std::array<char, 16384> unwanted;
    while (!error && drained < most_drained) {
      drained +=
          co_await stream_.async_read_some(asio::buffer(unwanted), asio::redirect_error(asio::use_awaitable, error));
    }
    co_return false;
  }

  Stream& stream_;
  Requests& requests_;
  std::string peer_;
  bool encrypted_;
  beast::flat_buffer buffer_;
};

asio::awaitable<void> serve_plain(tcp::socket socket, std::string peer, Requests& requests, Counted /*counted*/) {
  Plain stream(std::move(socket));
  Connection<Plain> connection(stream, requests, std::move(peer), false);
  co_await connection.serve();
}

asio::awaitable<void> serve_encrypted(tcp::socket socket, std::string peer, Requests& requests, Counted /*counted*/,
                                      asio::ssl::context& tls) {
  Encrypted stream(std::move(socket), tls);
  beast::get_lowest_layer(stream).expires_after(for_a_header);
  boost::system::error_code error;
  co_await stream.async_handshake(asio::ssl::stream_base::server, asio::redirect_error(asio::use_awaitable, error));
  if (error) co_return;
  Connection<Encrypted> connection(stream, requests, std::move(peer), true);
  co_await connection.serve();
  beast::get_lowest_layer(stream).expires_after(1s);
  co_await stream.async_shutdown(asio::redirect_error(asio::use_awaitable, error));
}

}  // namespace

struct Server::Listener {
  Listener(asio::io_context& io, const Settings& settings)
      : acceptor(io, {asio::ip::make_address(settings.address), settings.port}), proxy(settings.proxy) {
    if (settings.certificate.empty()) {
      serves_the_proxy_alone = !proxy.empty() && !asio::ip::make_address(settings.address).is_loopback();
      return;
    }
    tls.emplace(asio::ssl::context::tls_server);
    tls->set_options(asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1 |
                     asio::ssl::context::no_compression);
    tls->use_certificate_chain_file(settings.certificate);
    tls->use_private_key_file(settings.key, asio::ssl::context::pem);
  }

  asio::awaitable<void> accept(Requests& requests) {
    for (;;) {
      boost::system::error_code error;
      tcp::socket socket = co_await acceptor.async_accept(asio::redirect_error(asio::use_awaitable, error));
      if (error) {  // no descriptor is free, say: others will be closed
        asio::steady_timer pause(acceptor.get_executor(), 100ms);
        co_await pause.async_wait(asio::use_awaitable);
        continue;
      }
      const auto end = socket.remote_endpoint(error);
      if (error) continue;
      const std::string peer = text_of(end.address());
      if (serves_the_proxy_alone && peer != proxy) continue;  // in clear text, over the network
      const auto of_peer = connections->find(peer);
      const bool too_many_of_peer =
          peer != proxy && of_peer != connections->end() && of_peer->second >= most_of_an_address;
      if (too_many_of_peer || open() >= most_connections) continue;  // the socket is closed
      socket.set_option(tcp::no_delay(true), error);
      Counted counted(connections, peer);
      asio::co_spawn(acceptor.get_executor(),
                     tls ? serve_encrypted(std::move(socket), peer, requests, std::move(counted), *tls)
                         : serve_plain(std::move(socket), peer, requests, std::move(counted)),
                     asio::detached);
    }
  }

  [[nodiscard]] std::size_t open() const {
    std::size_t all = 0;
    for (const auto& [address, count] : *connections) all += count;
    return all;
  }

  tcp::acceptor acceptor;
  std::optional<asio::ssl::context> tls;
  std::string proxy;
  bool serves_the_proxy_alone = false;
  std::shared_ptr<Connections> connections = std::make_shared<Connections>();
};

Server::Server(asio::io_context& io, Settings& settings) : listener_(std::make_unique<Listener>(io, settings)) {
  settings.port = listener_->acceptor.local_endpoint().port();
}

Server::~Server() = default;

void Server::start(Requests& requests) {
  asio::co_spawn(listener_->acceptor.get_executor(), listener_->accept(requests), asio::detached);
}

}  // namespace consoledb::web
