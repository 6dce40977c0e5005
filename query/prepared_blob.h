#pragma once

#include <mysql.h>

#include <memory>

#include "query/connection.h"

namespace consoledb {

/// The rows of a statement whose only column is binary, read through a prepared statement: the whole result is kept by
/// the client, and a row's bytes are copied out piece by piece. Holds the connection as an Exchange does. Failures are
/// not logged; they look like the end.
class BlobRows {
 public:
  BlobRows(Connection& connection, SqlTemplate<int> sql, int value);
  BlobRows(const BlobRows&) = delete;
  BlobRows& operator=(const BlobRows&) = delete;

  /// Goes to the next row. @return whether there is one.
  bool next();
  /// The row's length in bytes, 0 for null.
  [[nodiscard]] unsigned long length() const { return length_; }
  /// Copies `count` of the row's bytes from `offset` on; both must lie within its length. @return whether it did.
  bool read(unsigned long offset, char* to, unsigned long count);

 private:
  struct Closer {
    void operator()(MYSQL_STMT* statement) const { mysql_stmt_close(statement); }
  };

  Exchange exchange_;  // outlives the statement
  std::unique_ptr<MYSQL_STMT, Closer> statement_;
  unsigned long length_ = 0;  ///< the client writes it with each row
  bool open_ = false;
};

}  // namespace consoledb
