#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "tests/support/scripted_source.h"

namespace consoledb::test {

/// A source of bytes in the portions that a fuzzer's input asks for. Each portion begins with a byte: up to 250 the
/// number of bytes that follow it; above, a receive without bytes.
inline ScriptedSource portions(std::span<const std::uint8_t> input) {
  using platform::Receipt;
  constexpr Receipt without_bytes[] = {Receipt::stopped, Receipt::closed, Receipt::would_block, Receipt::failed,
                                       Receipt::timed_out};
  constexpr std::uint8_t largest = 250;
  ScriptedSource source;
  while (!input.empty()) {
    const std::uint8_t portion = input.front();
    input = input.subspan(1);
    if (portion > largest) {
      source.then(without_bytes[portion - largest - 1]);
      continue;
    }
    const std::size_t size = std::min<std::size_t>(portion, input.size());
    if (size > 0) source.bytes({input.begin(), input.begin() + static_cast<std::ptrdiff_t>(size)});
    input = input.subspan(size);
  }
  return source;
}

}  // namespace consoledb::test
