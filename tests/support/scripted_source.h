#pragma once

#include <deque>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "serverlink/byte_source.h"

namespace consoledb::test {

/// Gives what it was told to, step by step; then it is stopped.
class ScriptedSource final : public serverlink::ByteSource {
 public:
  /// What one receive brings, or several that ask for less.
  ScriptedSource& bytes(std::string bytes) {
    steps_.push_back({platform::Receipt::data, std::move(bytes)});
    return *this;
  }
  ScriptedSource& portions(std::string_view bytes, std::size_t size) {
    for (; bytes.size() > size; bytes.remove_prefix(size)) this->bytes(std::string(bytes.substr(0, size)));
    return this->bytes(std::string(bytes));
  }
  ScriptedSource& then(platform::Receipt receipt, int times = 1) {
    for (int i = 0; i < times; ++i) steps_.push_back({receipt, ""});
    return *this;
  }

  platform::Receipt receive(void* buffer, std::size_t size, std::size_t& count, int milliseconds) override {
    waits.push_back(milliseconds);
    std::this_thread::sleep_for(delay);
    count = 0;
    if (steps_.empty()) return platform::Receipt::stopped;
    Step& step = steps_.front();
    const platform::Receipt receipt = step.receipt;
    count = step.bytes.copy(static_cast<char*>(buffer), size, step.given);
    step.given += count;
    if (step.given == step.bytes.size()) steps_.pop_front();
    return receipt;
  }

  std::vector<int> waits;              ///< how long each receive was to wait, in milliseconds
  std::chrono::milliseconds delay{0};  ///< of each receive

 private:
  struct Step {
    platform::Receipt receipt;
    std::string bytes;
    std::size_t given = 0;
  };
  std::deque<Step> steps_;
};

}  // namespace consoledb::test
