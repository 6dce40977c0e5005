#pragma once

/// @file
/// A file that a server sends without framing: its size as a decimal text, then its bytes.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "serverlink/framing.h"

namespace consoledb::serverlink {

/// Where a file's bytes go, and who waits for them.
class FileTarget {
 public:
  virtual ~FileTarget() = default;

  /// @return whether somebody still waits for the file. Asked before each receive.
  virtual bool is_wanted() = 0;
  /// @return whether all was written.
  virtual bool write(const char* bytes, std::size_t size) = 0;
  virtual void show_percent(std::uint32_t percent) = 0;
};

enum class FileEnding {
  whole,
  not_wanted,  ///< nobody waits for it any more, or the reader is to end
  broken,      ///< the source has ended or failed, or the target takes no more
};

/// Receives the text of a file's size, by a single receive. A source that would block is asked again for as long as the
/// file is wanted. @return the size, 0 where nothing came; a size beyond 31 bits wraps, and may be negative. None where
/// nobody waits for it any more.
std::optional<std::int32_t> read_file_size(ByteSource& source, FileTarget& target);

/// Receives `size` bytes, one at least, and shows the progress with every hundredth receive. What the last receive
/// brings beyond them is dropped. A source that would block is asked again for as long as the file is wanted.
FileEnding read_file(ByteSource& source, FileTarget& target, std::int32_t size);

/// The progress that is shown, in 32 bits: wrong for files above 42,949,672 bytes.
std::uint32_t percent_received(std::uint32_t size, std::uint32_t remaining) noexcept;

}  // namespace consoledb::serverlink
