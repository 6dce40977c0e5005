#include "query/rows.h"

#include "platform/last_error.h"
#include "query/numbers.h"

namespace consoledb {

Text Row::text(unsigned column) const {
  if (column >= column_count_) throw UnreadableResult("no such column");
  return columns_[column] != nullptr ? columns_[column] : "";
}

int Row::integer(unsigned column) const {
  if (column >= column_count_ || columns_[column] == nullptr) throw UnreadableResult("no number");
  return to_int32(columns_[column]);
}

void RowStream::read_from(Exchange& exchange) noexcept {
  exchange_ = &exchange;
  row_.column_count_ = exchange.column_count();
}

Exchange* RowStream::close() noexcept {
  row_.columns_ = nullptr;
  return std::exchange(exchange_, nullptr);
}

void RowStream::advance() {
  row_.columns_ = exchange_->fetch();
  if (row_.columns_ == nullptr) finish();
}

Rows::Rows(Connection& connection, FailureLog log, const Statement& statement, const platform::StopSignal* stop)
    : log_(log), connection_use_(connection, stop) {
  const bool sent = !connection_use_.stopped() && connection_use_.send(statement);
  if (connection_use_.stopped()) return;
  if (!sent) {
    log_.query_failed(connection_use_.error());
  } else if (!connection_use_.open_result()) {
    log_.result_failed(connection_use_.error());
  } else {
    ok_ = true;
    read_from(connection_use_);
    return;
  }
  connection_use_.release();
}

void Rows::finish() noexcept {
  Exchange* const exchange = close();
  if (exchange == nullptr) return;
  const platform::LastErrorKeeper keeper;
  if (exchange->broken()) {
    ok_ = false;
    log_.result_failed(exchange->error());
  } else if (!exchange->drain()) {
    ok_ = false;
    log_.query_failed(exchange->error());
  }
  exchange->release();
}

}  // namespace consoledb
