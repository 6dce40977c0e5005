#include "session/connection.h"

#include <errmsg.h>

#include <cerrno>
#include <cstring>

#include "consoledb/session.h"
#include "platform/handles.h"
#include "platform/last_error.h"
#include "platform/local_time.h"
#include "session/global_db.h"

namespace consoledb::session {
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
  static Connection connection(global_db.mainDb);
  return connection;
}

Connection& aux_db() noexcept {
  static Connection connection(global_db.auxDb);
  return connection;
}

void Connection::initialise() noexcept {
  if (initialised_) return;
  initialised_ = mysql_init(&handle_) != nullptr;
  if (initialised_) set_options();
}

void Connection::set_options() noexcept {
  const TimeOuts& limits = time_outs();
  mysql_options(&handle_, MYSQL_SET_CHARSET_NAME, "gb2312");
  mysql_options(&handle_, MYSQL_OPT_CONNECT_TIMEOUT, &limits.connect_seconds);
  mysql_options(&handle_, MYSQL_OPT_READ_TIMEOUT, &limits.read_seconds);
  mysql_options(&handle_, MYSQL_OPT_WRITE_TIMEOUT, &limits.read_seconds);
}

ConnectResult Connection::connect(const Login& login) {
  const Exchange exchange(*this);
  if (!exchange.holds_lock()) return ConnectResult::already_connected;  // it is in the middle of a result
  refusal_ = nullptr;
  if (!initialised_) {
    refuse(uninitialised);
    return ConnectResult::failed;
  }
  set_options();  // a failed connect wipes them
  if (mysql_real_connect(&handle_, login.host, login.user, login.password, "QDsoftdb", login.port, nullptr,
                         CLIENT_FOUND_ROWS | CLIENT_MULTI_STATEMENTS) == nullptr) {
    return mysql_errno(&handle_) == CR_ALREADY_CONNECTED ? ConnectResult::already_connected : ConnectResult::failed;
  }
  connected_ = true;
  // The client itself must know the character set: after a reconnect it restores the one that it knows.
  mysql_set_character_set(&handle_, "gbk");
  return ConnectResult::connected;
}

void Connection::reconnect_automatically() noexcept {
  const my_bool yes = 1;
  mysql_options(&handle_, MYSQL_OPT_RECONNECT, &yes);
}

const char* Connection::error() const noexcept { return refusal_ != nullptr ? refusal_ : mysql_error(&handle_); }

bool Connection::send(const Statement& statement) {
  refusal_ = nullptr;
  if (!initialised_) return refuse(uninitialised);
  if (platform::steady_milliseconds() < unreachable_until_) return refuse("the server does not answer");
  if (connected_ && std::strcmp(mysql_character_set_name(&handle_), "gbk") != 0)
    return refuse("the connection does not speak GBK");
  if (!statement.keeps_shape(escapes_with_backslash(handle_)))
    return refuse("a value would change the shape of the statement");

  clear_error(handle_);
  errno = 0;
  const std::string& text = statement.text();
  const bool sent = mysql_real_query(&handle_, text.data(), static_cast<unsigned long>(text.size())) == 0;
  if (!sent) note_time_out();
  return sent;
}

bool Connection::refuse(const char* error) noexcept {
  refusal_ = error;
  return false;
}

void Connection::note_time_out() noexcept {
  if (errno != ETIMEDOUT) return;
  unreachable_until_ = platform::steady_milliseconds() + time_outs().unreachable_milliseconds;
}

Exchange::Exchange(Connection& connection)
    : connection_(connection), holds_lock_(connection.lock_.acquire() != platform::OwnedLock::Outcome::already_owned) {}

bool Exchange::send(const Statement& statement) {
  has_results_ = holds_lock_ && connection_.send(statement);
  return has_results_;
}

bool Exchange::open_result() noexcept {
  clear_error(connection_.handle_);
  opened_ = true;
  result_ = mysql_use_result(&connection_.handle_);
  return result_ != nullptr;
}

MYSQL_ROW Exchange::fetch() noexcept {
  errno = 0;
  const MYSQL_ROW row = mysql_fetch_row(result_);
  if (row == nullptr && mysql_errno(&connection_.handle_) != 0) {
    broken_ = true;
    connection_.note_time_out();
  }
  return row;
}

bool Exchange::drain() noexcept {
  const bool more_to_come = has_results_ && !broken_;
  has_results_ = false;
  if (!more_to_come) {
    if (result_ != nullptr) mysql_free_result(result_);
    result_ = nullptr;
    return false;
  }
  if (!opened_) open_result();
  while (true) {
    if (result_ != nullptr) mysql_free_result(result_);
    result_ = nullptr;
    const int next = mysql_next_result(&connection_.handle_);
    if (next != 0) return next < 0;
    result_ = mysql_use_result(&connection_.handle_);
  }
}

const char* Exchange::error() const noexcept {
  return holds_lock_ ? connection_.error() : "Commands out of sync; you can't run this command now";
}

void Exchange::release() noexcept {
  if (!holds_lock_) return;
  const platform::LastErrorKeeper keeper;
  drain();
  connection_.lock_.release();
  holds_lock_ = false;
}

}  // namespace consoledb::session
