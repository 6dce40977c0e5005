#include "query/query.h"

#include "platform/last_error.h"

namespace consoledb::detail {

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

}  // namespace consoledb::detail
