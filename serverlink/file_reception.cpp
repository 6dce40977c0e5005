#include "serverlink/file_reception.h"

#include <algorithm>
#include <array>

#include "query/numbers.h"

namespace consoledb::serverlink {
namespace {

using Outcome = ByteSource::Outcome;

constexpr std::size_t size_text_limit = 32;
constexpr std::size_t chunk_size = 1024;
constexpr unsigned chunks_between_progress = 100;

}  // namespace

std::optional<std::int32_t> read_file_size(ByteSource& source, FileTarget& target) {
  std::array<char, size_text_limit + 1> text{};
  std::size_t count = 0;
  Outcome outcome = source.receive(text.data(), size_text_limit, count);
  while (outcome == Outcome::would_block) {
    if (!target.is_wanted()) return std::nullopt;
    outcome = source.receive(text.data(), size_text_limit, count);
  }
  if (outcome != Outcome::bytes) return 0;
  text.at(count) = '\0';
  return to_int32(text.data());
}

FileEnding read_file(ByteSource& source, FileTarget& target, std::int32_t size) {
  std::array<char, chunk_size> chunk;
  const auto total = static_cast<std::uint32_t>(size);
  std::uint32_t remaining = total;
  unsigned chunks = 0;
  while (remaining > 0) {
    if (!target.is_wanted()) return FileEnding::not_wanted;
    std::size_t count = 0;
    const Outcome outcome = source.receive(chunk.data(), chunk.size(), count);
    if (outcome == Outcome::would_block) continue;
    if (outcome == Outcome::stopped) return FileEnding::not_wanted;
    if (outcome != Outcome::bytes) return FileEnding::broken;
    const auto taken = static_cast<std::uint32_t>(std::min<std::size_t>(count, remaining));
    if (!target.write(chunk.data(), taken)) return FileEnding::broken;
    remaining -= taken;
    if (++chunks % chunks_between_progress == 0) target.show_percent(percent_received(total, remaining));
  }
  return FileEnding::whole;
}

std::uint32_t percent_received(std::uint32_t size, std::uint32_t remaining) noexcept {
  return (100 * size - 100 * remaining) / size;
}

}  // namespace consoledb::serverlink
