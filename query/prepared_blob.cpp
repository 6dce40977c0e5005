#include "query/prepared_blob.h"

#include <array>

namespace consoledb {

BlobRows::BlobRows(Connection& connection, SqlTemplate<int> sql, int value) : exchange_(connection) {
  const Statement statement(sql.sql(), std::array{SqlValue(value)});
  const std::string& text = statement.text();
  open_ = exchange_.hold_link() && exchange_.call([&](MYSQL& handle) {
    statement_.reset(mysql_stmt_init(&handle));
    MYSQL_BIND column{};  // without a buffer: only the length is asked for
    column.buffer_type = MYSQL_TYPE_BLOB;
    column.length = &length_;
    return statement_ != nullptr &&
           mysql_stmt_prepare(statement_.get(), text.data(), static_cast<unsigned long>(text.size())) == 0 &&
           mysql_stmt_bind_result(statement_.get(), &column) == 0 && mysql_stmt_execute(statement_.get()) == 0 &&
           mysql_stmt_store_result(statement_.get()) == 0;
  });
}

bool BlobRows::next() {
  length_ = 0;  // a null need not write it
  if (!open_) return false;
  const int outcome = mysql_stmt_fetch(statement_.get());
  open_ = outcome == 0 || outcome == MYSQL_DATA_TRUNCATED;
  return open_;
}

bool BlobRows::read(unsigned long offset, char* to, unsigned long count) {
  MYSQL_BIND piece{};
  piece.buffer_type = MYSQL_TYPE_BLOB;
  piece.buffer = to;
  piece.buffer_length = count;
  return mysql_stmt_fetch_column(statement_.get(), &piece, 0, offset) == 0;
}

}  // namespace consoledb
