#include "query/connection.h"

#include <errmsg.h>

#include "consoledb/session.h"
#include "platform/last_error.h"
#include "platform/local_time.h"
#include "platform/never_destroyed.h"
#include "platform/socket.h"
#include "platform/stop_signal.h"

namespace consoledb {
namespace {

constexpr const char* uninitialised = "the session is not initialised";

void clear_error(MYSQL& handle) noexcept {
  handle.net.last_errno = 0;
  handle.net.last_error[0] = '\0';
}

bool escapes_with_backslash(const MYSQL& handle) noexcept {
  return (handle.server_status & SERVER_STATUS_NO_BACKSLASH_ESCAPES) == 0;
}

}  // namespace

TimeOuts& time_outs() noexcept {
  static TimeOuts instance;
  return instance;
}

Connection& main_db() noexcept {
  static const platform::NeverDestroyed<Connection> connection(get_global_initdb()->mainDb);
  return *connection;
}

Connection& aux_db() noexcept {
  static const platform::NeverDestroyed<Connection> connection(get_global_initdb()->auxDb);
  return *connection;
}

void Connection::initialise() {
  const Exchange exchange(*this);
  if (initialised_ || !exchange.holds_lock()) return;
  initialised_ = mysql_init(&handle_) != nullptr;
  if (initialised_) mysql_options(&handle_, MYSQL_SET_CHARSET_NAME, "gb2312");  // until it connects, in GBK
}

ConnectResult Connection::connect(const Login& login, CString& error) {
  const Exchange exchange(*this);
  if (!exchange.holds_lock()) return ConnectResult::already_connected;  // it is in the middle of a result
  refusal_ = nullptr;
  const std::int64_t start = platform::steady_milliseconds();
  const bool connects = initialised_ ? dial(login) : refuse(uninitialised);
  error = exchange.error();
  if (!connects && initialised_ && mysql_errno(&handle_) == CR_ALREADY_CONNECTED)
    return ConnectResult::already_connected;
  if (!connects && initialised_) note_time_out(start, time_outs().connect_seconds);
  if (!connects) return ConnectResult::failed;
  login_ = login;
  return ConnectResult::connected;
}

bool Connection::dial(const Login& login) noexcept {
  if (handle_.net.pvio == nullptr) {  // a failed connect wipes the options
    if (login_) {                     // the client would leak what it keeps of a link that is gone
      mysql_close(&handle_);
      mysql_init(&handle_);
    }
    const TimeOuts& limits = time_outs();
    const unsigned protocol = MYSQL_PROTOCOL_TCP;  // or "localhost" would leave host and port aside
    mysql_options(&handle_, MYSQL_OPT_PROTOCOL, &protocol);
    mysql_options(&handle_, MYSQL_OPT_CONNECT_TIMEOUT, &limits.connect_seconds);
    mysql_options(&handle_, MYSQL_OPT_READ_TIMEOUT, &limits.read_seconds);
    mysql_options(&handle_, MYSQL_OPT_WRITE_TIMEOUT, &limits.read_seconds);
    mysql_options(&handle_, MYSQL_OPT_RECONNECT, &reconnects_);
    // The client must know the character set, since it restores the one that it knows; the server must be told even
    // where it ignores what a client asks for in the handshake. Both are a part of the connect and its time-out.
    mysql_options(&handle_, MYSQL_SET_CHARSET_NAME, "gbk");
    mysql_options(&handle_, MYSQL_INIT_COMMAND, "SET NAMES gbk");
  }
  const bool connects =
      mysql_real_connect(&handle_, login.host.GetString(), login.user.GetString(), login.password.GetString(),
                         "QDsoftdb", login.port, nullptr, CLIENT_FOUND_ROWS | CLIENT_MULTI_STATEMENTS) != nullptr;
  if (connects) unreachable_until_ = 0;
  return connects;
}

const char* Connection::error() const noexcept { return refusal_ != nullptr ? refusal_ : mysql_error(&handle_); }

template <class Talk>
bool Connection::attempt(const Talk& talk) {
  refusal_ = nullptr;
  if (!initialised_) return refuse(uninitialised);
  const std::int64_t start = platform::steady_milliseconds();
  if (start < unreachable_until_) return refuse("the server does not answer");

  awaits_answer_ = false;
  // A failed connect makes the client forget where it was connected before.
  const bool forgotten = login_ && handle_.host_info == nullptr;
  const bool succeeded = (!forgotten || dial(*login_)) && talk();
  const TimeOuts& limits = time_outs();
  if (!succeeded && refusal_ == nullptr)
    note_time_out(start, awaits_answer_ ? limits.read_seconds : limits.connect_seconds);
  return succeeded;
}

bool Connection::send(const Statement& statement) {
  return attempt([&] {
    return statement.keeps_shape(true) && statement.keeps_shape(false) ? query(statement.text())
                                                                       : query_by_the_servers_rule(statement);
  });
}

bool Connection::query(const std::string& text) noexcept {
  clear_error(handle_);
  if (mysql_send_query(&handle_, text.data(), static_cast<unsigned long>(text.size())) != 0) return false;
  awaits_answer_ = true;
  if (stop_ == nullptr) return mysql_read_query_result(&handle_) == 0;

  const auto socket = static_cast<std::intptr_t>(mysql_get_socket(&handle_));
  if (platform::await_bytes(socket, static_cast<int>(1'000 * time_outs().read_seconds), *stop_))
    return mysql_read_query_result(&handle_) == 0;
  abandon_exchange();
  return refuse("the server does not answer");
}

bool Connection::query_by_the_servers_rule(const Statement& statement) {
  // Whether a backslash escapes is known of a link that stands, so the statement must not go out over another one.
  if (mysql_ping(&handle_) != 0) return false;
  if (!statement.keeps_shape(escapes_with_backslash(handle_)))
    return refuse("a value would change the shape of the statement");
  restore_link(false);
  const bool sent = query(statement.text());
  restore_link(true);
  return sent;
}

void Connection::restore_link(bool restores) noexcept {
  const my_bool no = 0;
  mysql_options(&handle_, MYSQL_OPT_RECONNECT, restores ? &reconnects_ : &no);
}

bool Connection::refuse(const char* error) noexcept {
  refusal_ = error;
  return false;
}

void Connection::note_time_out(std::int64_t start, unsigned limit_seconds) noexcept {
  const unsigned error = mysql_errno(&handle_);
  if (error < CR_MIN_ERROR || error > CR_MAX_ERROR) return;  // the server's own: it answers
  constexpr std::int64_t clock_error = 100;
  const std::int64_t now = platform::steady_milliseconds();
  if (now - start >= 1000 * std::int64_t{limit_seconds} - clock_error)
    unreachable_until_ = now + time_outs().unreachable_milliseconds;
}

void Connection::abandon_exchange() noexcept {
  platform::shut_down(static_cast<std::intptr_t>(mysql_get_socket(&handle_)));
  if (handle_.host_info == nullptr) handle_.net.pvio = nullptr;  // or the client would take a half connect for a whole
  handle_.status = MYSQL_STATUS_READY;
  restore_link(true);
}

Exchange::Exchange(Connection& connection, const platform::StopSignal* stop) : connection_(connection) {
  using Outcome = platform::OwnedLock::Outcome;
  const Outcome outcome = connection.lock_.acquire(stop);
  stopped_ = outcome == Outcome::stopped;
  holds_lock_ = !stopped_ && outcome != Outcome::already_owned;
  if (outcome == Outcome::abandoned) connection.abandon_exchange();
  if (holds_lock_) connection.stop_ = stop;
}

void Exchange::reconnect_automatically() noexcept {
  if (!holds_lock_) return;
  connection_.reconnects_ = 1;
  connection_.restore_link(true);
}

bool Exchange::send(const Statement& statement) {
  has_results_ = holds_lock_ && connection_.send(statement);
  stopped_ = !has_results_ && connection_.stop_ != nullptr && connection_.stop_->raised();
  return has_results_;
}

bool Exchange::open_result() noexcept {
  clear_error(connection_.handle_);
  opened_ = true;
  result_ = mysql_use_result(&connection_.handle_);
  return result_ != nullptr;
}

MYSQL_ROW Exchange::fetch() noexcept {
  const std::int64_t start = platform::steady_milliseconds();
  const MYSQL_ROW row = mysql_fetch_row(result_);
  if (row == nullptr && mysql_errno(&connection_.handle_) != 0) {
    broken_ = true;
    connection_.note_time_out(start, time_outs().read_seconds);
  }
  return row;
}

bool Exchange::hold_link() {
  holds_link_ = holds_lock_ && connection_.attempt([&] { return mysql_ping(&connection_.handle_) == 0; });
  if (holds_link_) connection_.restore_link(false);
  return holds_link_;
}

bool Exchange::call(const std::function<bool(MYSQL&)>& calls) {
  const std::int64_t start = platform::steady_milliseconds();
  clear_error(connection_.handle_);
  const bool succeeded = calls(connection_.handle_);
  if (!succeeded) connection_.note_time_out(start, time_outs().read_seconds);
  return succeeded;
}

bool Exchange::leave_result() noexcept {
  const std::int64_t start = platform::steady_milliseconds();
  if (!broken_) clear_error(connection_.handle_);
  free_result();
  if (!broken_ && mysql_errno(&connection_.handle_) != 0) {
    broken_ = true;
    connection_.note_time_out(start, time_outs().read_seconds);
  }
  return !broken_;
}

Exchange::Next Exchange::next_result() noexcept {
  if (!leave_result()) return Next::failed;
  const std::int64_t start = platform::steady_milliseconds();
  clear_error(connection_.handle_);
  const int next = mysql_next_result(&connection_.handle_);
  if (next > 0) connection_.note_time_out(start, time_outs().read_seconds);
  opened_ = false;
  has_results_ = next == 0;
  if (has_results_) return Next::result;
  return next < 0 ? Next::none : Next::failed;
}

bool Exchange::drain() noexcept {
  if (!has_results_ || broken_) {
    has_results_ = false;
    free_result();
    return false;
  }
  while (true) {
    if (!opened_) open_result();
    const Next next = next_result();
    if (next == Next::result) continue;
    has_results_ = false;
    return next == Next::none;
  }
}

void Exchange::free_result() noexcept {
  if (result_ != nullptr) mysql_free_result(result_);
  result_ = nullptr;
}

const char* Exchange::error() const noexcept {
  return holds_lock_ ? connection_.error() : "Commands out of sync; you can't run this command now";
}

void Exchange::release() noexcept {
  if (!holds_lock_) return;
  const platform::LastErrorKeeper keeper;
  drain();
  if (holds_link_) connection_.restore_link(true);
  connection_.stop_ = nullptr;
  connection_.lock_.release();
  holds_lock_ = holds_link_ = false;
}

}  // namespace consoledb
