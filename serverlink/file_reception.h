#pragma once

/// @file
/// A file that a server sends without framing: its size as a decimal text, then its bytes.

#include <cstddef>
#include <cstdint>

#include "serverlink/byte_source.h"

namespace consoledb::serverlink {

/// How long the reception waits for the next bytes, in milliseconds.
struct Patience {
  int silence = 30'000;
  int glance = 500;  ///< of these, between looks at whether the file is still wanted
};

/// Where a file's bytes go, and who waits for them.
class FileTarget {
 public:
  virtual ~FileTarget() = default;

  /// @return whether somebody still waits for the file. Asked before each receive but the first.
  virtual bool is_wanted() = 0;
  /// @return whether all was written.
  virtual bool write(const char* bytes, std::size_t size) = 0;
  /// Nothing more is written. @return whether all of it stands in the file.
  virtual bool finish() = 0;
  virtual void show_percent(std::uint32_t percent) = 0;
};

enum class FileEnding {
  whole,
  not_wanted,   ///< nobody waits for it any more, or the reader is to end
  no_size,      ///< no number came, or none above 0
  silent,       ///< nothing came for too long
  closed,       ///< the connection has ended, or failed
  not_written,  ///< the target takes no more
};

/// Receives a file: the text of its size by a single receive, then as many bytes, with the progress shown at every
/// hundredth receive. What the last receive brings beyond them is dropped. The size is read in 32 bits: one beyond 31
/// wraps, and may be negative.
FileEnding receive_file(ByteSource& source, FileTarget& target, const Patience& patience);

}  // namespace consoledb::serverlink
