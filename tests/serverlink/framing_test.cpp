#include "serverlink/framing.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

#include "tests/support/server_message.h"

namespace consoledb::serverlink {
namespace {

using Outcome = ByteSource::Outcome;
using test::message;
using test::message_head;

/// Gives what it was told to, step by step; then it is stopped.
class Script final : public ByteSource {
 public:
  struct Step {
    Outcome outcome;
    std::string bytes;
  };
  Script& bytes(const std::string& bytes) {
    steps.push_back({Outcome::bytes, bytes});
    return *this;
  }
  Script& then(Outcome outcome, int times = 1) {
    for (int i = 0; i < times; ++i) steps.push_back({outcome, ""});
    return *this;
  }
  Outcome receive(char* buffer, std::size_t size, std::size_t& count) override {
    if (steps.empty()) return Outcome::stopped;
    Step& step = steps.front();
    const Outcome outcome = step.outcome;
    count = step.bytes.copy(buffer, size);
    step.bytes.erase(0, count);
    if (step.bytes.empty()) steps.pop_front();
    return outcome;
  }
  Outcome rest() override {
    ++rests;
    return rests < rests_until_stop ? Outcome::bytes : Outcome::stopped;
  }

  std::deque<Step> steps;
  int rests = 0;
  int rests_until_stop = 1'000'000;
};

std::string read_all(Script& script) {
  std::string told;
  while (true) {
    Message read;
    switch (read_message(script, read)) {
      case Reading::message:
        told += std::to_string(read.code) + "|" + std::to_string(read.parameter) + "|" + read.payload + "\n";
        break;
      case Reading::no_header:
        told += "no header\n";
        break;
      case Reading::stopped:
        return told;
    }
  }
}

TEST(Framing, PiecesArriveInAnyPortions) {
  const std::string whole = message(102, -7, "payload") + message(0x00010065, 1, "") + message(0xffff, 0, "x");
  const std::string told = "102|-7|payload\n101|1|\n65535|0|x\n";
  Script at_once;
  at_once.bytes(whole);
  EXPECT_EQ(read_all(at_once), told);

  Script in_portions;
  std::size_t next = 0;
  for (const std::size_t size : {7U, 0U, 1U}) {
    const std::string one = whole.substr(next, sizeof(PacketHeader) + 1116 + size);
    next += one.size();
    in_portions.bytes(one.substr(0, sizeof(PacketHeader)));
    for (const char byte : one.substr(sizeof(PacketHeader))) in_portions.bytes({byte});
  }
  EXPECT_EQ(read_all(in_portions), told);
}

TEST(Framing, AShortFirstReceiveIsTheHeader) {
  Script script;
  script.bytes(message_head(102, 5, 0).substr(0, 4)).bytes(message_head(0, 0, 2).substr(56) + "ok");
  EXPECT_EQ(read_all(script), "102|0|ok\n");
}

TEST(Framing, WithoutAHeaderThereIsNoMessage) {
  Script script;
  script.then(Outcome::failed).then(Outcome::would_block).bytes(message(102, 0, "x"));
  EXPECT_EQ(read_all(script), "no header\nno header\n102|0|x\n");
}

TEST(Framing, APieceThatFailsLeavesZeros) {
  const std::string head = message_head(102, 1, 4);
  const std::string zeros(2, '\0');
  struct Case {
    Outcome outcome;
    int times;
    std::string told;
  };
  const std::string whole = "102|1|abcd\n";
  const std::string half = "102|1|ab" + zeros + "\n";
  for (const Case& c : {Case{Outcome::would_block, 11, whole},
                        {Outcome::would_block, 12, half},
                        {Outcome::nothing, 500, whole},
                        {Outcome::failed, 1, half}}) {
    Script script;
    script.bytes(head + "ab").then(c.outcome, c.times);
    if (c.told == whole) script.bytes("cd");
    EXPECT_EQ(read_all(script), c.told) << c.times;
    EXPECT_EQ(script.rests, c.outcome == Outcome::nothing ? c.times : 0);
  }

  // The extension block has attempts of its own, and its length counts as far as it arrived.
  Script script;
  script.bytes(head.substr(0, 56)).then(Outcome::would_block, 11).bytes(head.substr(56, 20)).then(Outcome::failed);
  script.then(Outcome::would_block, 11).bytes("abcd");
  EXPECT_EQ(read_all(script), whole);
}

TEST(Framing, AnEndIsSeenInEveryPiece) {
  const std::string whole = message(102, 1, "abcd");
  for (const std::size_t arrived : {0U, 56U, 100U, 1172U, 1174U}) {
    Script stopped;
    if (arrived > 0) stopped.bytes(whole.substr(0, arrived));
    EXPECT_EQ(read_all(stopped), "") << arrived;

    Script closed;
    if (arrived > 0) closed.bytes(whole.substr(0, arrived));
    closed.then(Outcome::nothing, 100);
    closed.rests_until_stop = 50;
    EXPECT_EQ(read_all(closed), "") << arrived;
    EXPECT_EQ(closed.rests, 50) << arrived;
  }
}

TEST(Framing, LengthsOutOfRange) {
  Script script;
  script.bytes(message_head(103, 1, -1) + message_head(104, 2, INT32_MIN));
  EXPECT_EQ(read_all(script), "103|1|\n104|2|\n");

  Message read;
  for (const std::int32_t length : {payload_limit + 1, INT32_MAX}) {
    script.bytes(message_head(102, 0, length) + message(102, 0, "next"));
    EXPECT_THROW(read_message(script, read), std::length_error);
    EXPECT_EQ(read_all(script), "102|0|next\n");
  }
  script.bytes(message_head(102, 0, payload_limit) + std::string(payload_limit, 'x'));
  EXPECT_EQ(read_message(script, read), Reading::message);
  EXPECT_EQ(read.payload.size(), static_cast<std::size_t>(payload_limit));
}

}  // namespace
}  // namespace consoledb::serverlink
