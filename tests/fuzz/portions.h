#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "serverlink/framing.h"

namespace consoledb::test {

/// Bytes in the portions that a fuzzer's input asks for. Each portion begins with a byte: up to 251 the number of bytes
/// that follow it; above, a receive without bytes.
class Portions final : public serverlink::ByteSource {
 public:
  explicit Portions(std::span<const std::uint8_t> input) : input_(input) {}

  Outcome receive(char* buffer, std::size_t size, std::size_t& count) override {
    count = 0;
    if (left_in_portion_ == 0) {
      if (input_.empty()) return Outcome::stopped;
      const std::uint8_t portion = input_.front();
      input_ = input_.subspan(1);
      if (portion >= 254) return Outcome::failed;
      if (portion == 253) return Outcome::would_block;
      if (portion == 252 || portion == 0) return Outcome::nothing;
      left_in_portion_ = portion;
    }
    count = std::min({left_in_portion_, size, input_.size()});
    if (count == 0) return Outcome::stopped;
    std::copy_n(input_.begin(), count, buffer);
    input_ = input_.subspan(count);
    left_in_portion_ -= count;
    return Outcome::bytes;
  }
  Outcome rest() override { return Outcome::bytes; }

 private:
  std::span<const std::uint8_t> input_;
  std::size_t left_in_portion_ = 0;
};

}  // namespace consoledb::test
