#include "serverlink/file_reception.h"

#include <algorithm>
#include <array>

#include "query/numbers.h"

namespace consoledb::serverlink {
namespace {

using platform::Receipt;

constexpr std::size_t size_text_limit = 32;
constexpr std::size_t chunk_size = 1024;
constexpr unsigned chunks_between_progress = 100;

/// Receives once, and waits for it for as long as the file is wanted and the silence bearable.
Receipt receive(ByteSource& source, FileTarget& target, const Patience& patience, char* buffer, std::size_t size,
                std::size_t& count) {
  Receipt receipt = Receipt::timed_out;
  for (int silence = 0; receipt == Receipt::timed_out && silence < patience.silence; silence += patience.glance) {
    if (silence > 0 && !target.is_wanted()) return Receipt::stopped;
    receipt = source.receive(buffer, size, count, patience.glance);
  }
  return receipt;
}

FileEnding ending_of(Receipt receipt) noexcept {
  if (receipt == Receipt::stopped) return FileEnding::not_wanted;
  return receipt == Receipt::timed_out ? FileEnding::silent : FileEnding::closed;
}

/// In 32 bits: wrong for files above 42,949,672 bytes.
std::uint32_t percent_received(std::uint32_t size, std::uint32_t remaining) noexcept {
  return (100 * size - 100 * remaining) / size;
}

FileEnding receive_bytes(ByteSource& source, FileTarget& target, const Patience& patience, std::uint32_t size) {
  std::array<char, chunk_size> chunk;
  std::uint32_t remaining = size;
  unsigned chunks = 0;
  while (remaining > 0) {
    if (!target.is_wanted()) return FileEnding::not_wanted;
    std::size_t count = 0;
    const Receipt receipt = receive(source, target, patience, chunk.data(), chunk.size(), count);
    if (receipt != Receipt::data) return ending_of(receipt);
    const auto taken = static_cast<std::uint32_t>(std::min<std::size_t>(count, remaining));
    if (!target.write(chunk.data(), taken)) return FileEnding::not_written;
    remaining -= taken;
    if (++chunks % chunks_between_progress == 0) target.show_percent(percent_received(size, remaining));
  }
  return target.finish() ? FileEnding::whole : FileEnding::not_written;
}

}  // namespace

FileEnding receive_file(ByteSource& source, FileTarget& target, const Patience& patience) {
  std::array<char, size_text_limit + 1> text{};
  std::size_t count = 0;
  const Receipt receipt = receive(source, target, patience, text.data(), size_text_limit, count);
  if (receipt == Receipt::stopped) return FileEnding::not_wanted;
  const std::int32_t size = to_int32(text.data());
  if (size <= 0) return FileEnding::no_size;
  return receive_bytes(source, target, patience, static_cast<std::uint32_t>(size));
}

}  // namespace consoledb::serverlink
