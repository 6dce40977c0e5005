#pragma once

/// @file
/// The two database connections, and the exchange of one statement with its results over one of them.

#include <mysql.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/owned_lock.h"
#include "query/statement.h"

namespace consoledb {

/// How long the session waits for the server.
struct TimeOuts {
  unsigned connect_seconds = 5;  ///< at each read of a connect
  /// A query may be silent for this long. It is long since a time-out ends the query.
  unsigned read_seconds = 300;
  /// After a connection timed out, its statements fail at once for this long, so that a dead server costs seconds
  /// and not seconds for every statement.
  std::int64_t unreachable_milliseconds = 10'000;
};

/// Used at the next connect; tests shorten them.
TimeOuts& time_outs() noexcept;

struct Login {
  CString host;
  CString user;
  CString password;
  unsigned port;
};

enum class ConnectResult { failed, connected, already_connected };

class Connection {
 public:
  explicit Connection(MYSQL& handle) noexcept : handle_(handle) {}

  /// Prepares the handle; later calls do nothing.
  void initialise();

  /// @param error the text of a failure, else empty
  ConnectResult connect(const Login& login, CString& error);

 private:
  friend class Exchange;

  bool dial(const Login& login) noexcept;
  [[nodiscard]] const char* error() const noexcept;
  /// Runs what talks to the server, unless that is known to be in vain. @return whether it succeeded.
  template <class Talk>
  bool attempt(const Talk& talk);
  bool send(const Statement& statement);
  bool query(const std::string& text) noexcept;
  bool query_by_the_servers_rule(const Statement& statement);
  /// Whether the client restores a broken link while it sends; what depends on one link switches that off.
  void restore_link(bool restores) noexcept;
  /// Fails the statement at hand without asking the client.
  bool refuse(const char* error) noexcept;
  void note_time_out(std::int64_t start, unsigned limit_seconds) noexcept;
  /// Makes the client reconnect: a thread was ended by force in the middle of an exchange.
  void abandon_exchange() noexcept;

  MYSQL& handle_;
  platform::OwnedLock lock_;
  bool initialised_ = false;
  my_bool reconnects_ = 0;
  std::optional<Login> login_;                  ///< the last that connected
  const char* refusal_ = nullptr;               ///< why the last statement was not sent, null where it was
  const platform::StopSignal* stop_ = nullptr;  ///< ends the wait for an answer of the exchange at hand
  bool awaits_answer_ = false;                  ///< the statement at hand was sent: it may be silent for long
  std::int64_t unreachable_until_ = 0;          ///< by the steady clock
};

/// Every ordinary query runs here.
Connection& main_db() noexcept;
/// For look-ups that are made while a result is open on the main connection.
Connection& aux_db() noexcept;

/// The use of a connection for one statement, from its text to its last result. Holds the connection's lock from
/// construction to `release`.
class Exchange {
 public:
  /// @param stop ends the waits for the connection's lock and for the answer, null where nothing does
  explicit Exchange(Connection& connection, const platform::StopSignal* stop = nullptr);
  ~Exchange() { release(); }
  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;

  /// False where this thread is in the middle of another exchange on the connection: then nothing is sent.
  [[nodiscard]] bool holds_lock() const noexcept { return holds_lock_; }
  /// Whether a wait was ended by the stop signal.
  [[nodiscard]] bool stopped() const noexcept { return stopped_; }
  /// Lets the client restore the connection when it is found broken; the character set is restored with it.
  void reconnect_automatically() noexcept;
  /// @return whether the server took the statement.
  bool send(const Statement& statement);
  /// Opens the result at hand, at first the text's first one. @return whether there is one.
  bool open_result() noexcept;
  /// @return the next row; null at the end and where the stream broke.
  MYSQL_ROW fetch() noexcept;
  /// Whether the last fetch found a broken stream instead of the end.
  [[nodiscard]] bool broken() const noexcept { return broken_; }
  [[nodiscard]] unsigned column_count() const noexcept { return mysql_num_fields(result_); }
  /// Makes sure that a link stands, and that it is not replaced by another one before the release. @return whether it
  /// stands.
  bool hold_link();
  /// Runs calls of the client that no text statement needs, on a link that is held. They leave no result open.
  /// @return what they return: whether they succeeded.
  bool call(const std::function<bool(MYSQL&)>& calls);
  /// Frees the result, reading away what is left of it. @return whether it arrived whole.
  bool leave_result() noexcept;
  enum class Next { result, none, failed };
  /// Leaves the result at hand for that of the text's next statement. Behind a result that broke there is none that
  /// could be trusted: the server may have broken off.
  Next next_result() noexcept;
  /// Frees the result and reads away what the text's further statements gave. @return whether they succeeded.
  bool drain() noexcept;
  /// The text of the connection's last failure, the client's own or why a statement was refused. Before the release.
  [[nodiscard]] const char* error() const noexcept;
  /// Drains and lets the connection go.
  void release() noexcept;

 private:
  void free_result() noexcept;

  Connection& connection_;
  bool holds_lock_ = false;
  bool holds_link_ = false;
  bool stopped_ = false;
  bool has_results_ = false;  ///< sent, and not drained
  bool opened_ = false;       ///< the result at hand was asked for
  bool broken_ = false;
  MYSQL_RES* result_ = nullptr;
};

}  // namespace consoledb
