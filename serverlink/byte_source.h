#pragma once

#include <cstddef>

#include "platform/socket.h"

namespace consoledb::serverlink {

/// Where bytes come from: a connection, or what a test makes of one.
class ByteSource {
 public:
  virtual ~ByteSource() = default;

  /// Receives once, `size` bytes at most, and waits a time for the first. @param count the number of bytes, 0 without
  /// any
  virtual platform::Receipt receive(void* buffer, std::size_t size, std::size_t& count, int milliseconds) = 0;
};

}  // namespace consoledb::serverlink
