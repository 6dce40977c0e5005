#include "query/query.h"

#include "platform/last_error.h"
#include "query/numbers.h"

namespace consoledb {

const char* Row::text(unsigned column) const {
  if (column >= column_count_) throw UnreadableResult("no such column");
  return columns_[column] != nullptr ? columns_[column] : "";
}

int Row::integer(unsigned column) const {
  if (column >= column_count_ || columns_[column] == nullptr) throw UnreadableResult("no number");
  return to_int32(columns_[column]);
}

Rows::Rows(Connection& connection, FailureLog log, const Statement& statement, const platform::StopSignal* stop)
    : log_(log), exchange_(connection, stop) {
  const bool sent = !exchange_.stopped() && exchange_.send(statement);
  if (exchange_.stopped()) return;
  if (!sent) {
    log_.query_failed(exchange_.error());
  } else if (!exchange_.open_result()) {
    log_.result_failed(exchange_.error());
  } else {
    ok_ = open_ = true;
    row_.column_count_ = exchange_.column_count();
    return;
  }
  exchange_.release();
}

void Rows::advance() {
  row_.columns_ = exchange_.fetch();
  if (row_.columns_ == nullptr) finish();
}

void Rows::finish() noexcept {
  if (!open_) return;
  const platform::LastErrorKeeper keeper;
  open_ = false;
  row_.columns_ = nullptr;
  if (exchange_.broken()) {
    ok_ = false;
    log_.result_failed(exchange_.error());
  } else if (!exchange_.drain()) {
    ok_ = false;
    log_.query_failed(exchange_.error());
  }
  exchange_.release();
}

namespace detail {

bool run(Connection& connection, StatementLine line, const char* sql, std::span<const SqlValue> values) noexcept {
  try {
    const Statement statement(sql, values);
    Exchange exchange(connection);
    const bool succeeded = exchange.send(statement) && exchange.drain();
    if (!succeeded) line.write(exchange.error());
    return succeeded;
  } catch (...) {
    line.write_exception(platform::last_error());
    return false;
  }
}

}  // namespace detail
}  // namespace consoledb
