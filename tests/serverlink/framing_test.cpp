#include "serverlink/framing.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/scripted_source.h"
#include "tests/support/server_message.h"

namespace consoledb::serverlink {
namespace {

using platform::Receipt;
using test::message;
using test::message_head;
using test::ScriptedSource;

std::string read_all(ScriptedSource& source) {
  std::string told;
  while (true) {
    Message read;
    const Receipt receipt = read_message(source, read);
    if (receipt == Receipt::stopped) return told;
    if (receipt == Receipt::data) {
      told += std::to_string(read.code) + "|" + std::to_string(read.parameter) + "|" + read.payload + "\n";
    } else {
      told += receipt == Receipt::closed ? "closed\n" : "none\n";
    }
  }
}

TEST(Framing, PiecesArriveInAnyPortions) {
  const std::string whole = message(102, -7, "payload") + message(0x00010065, 1, "") + message(0xffff, 0, "x");
  for (const std::size_t size : {1U, 8U, 55U, 1'460U, 10'000U}) {
    ScriptedSource source;
    source.portions(whole, size);
    EXPECT_EQ(read_all(source), "102|-7|payload\n101|1|\n65535|0|x\n") << size;
  }
}

TEST(Framing, AMessageIsTakenAsFarAsItCame) {
  const std::string whole = message(102, 5, "abcd");
  const std::string zeros(2, '\0');
  struct Case {
    std::size_t arrived;
    Receipt receipt;
    int times;
    std::string told;
  };
  for (const Case& c : {Case{0, Receipt::failed, 1, "none\n102|5|abcd\n"},
                        {0, Receipt::would_block, 1, "none\n102|5|abcd\n"},
                        {4, Receipt::would_block, 11, "102|5|abcd\n"},
                        {4, Receipt::would_block, 12, "102|0|abcd\n"},
                        {4, Receipt::timed_out, 1, "102|0|abcd\n"},
                        {4, Receipt::failed, 1, "102|0|abcd\n"},
                        {1174, Receipt::would_block, 11, "102|5|abcd\n"},
                        {1174, Receipt::would_block, 12, "102|5|ab" + zeros + "\n"},
                        {1174, Receipt::timed_out, 1, "102|5|ab" + zeros + "\n"},
                        {1174, Receipt::failed, 1, "102|5|ab" + zeros + "\n"}}) {
    // What comes later is the next piece, or the next message.
    const std::size_t next = c.told.ends_with("abcd\n") ? (c.told == "102|0|abcd\n" ? 56 : c.arrived) : whole.size();
    ScriptedSource source;
    if (c.arrived > 0) source.bytes(whole.substr(0, c.arrived));
    source.then(c.receipt, c.times).bytes(whole.substr(next));
    EXPECT_EQ(read_all(source), c.told) << c.arrived << " " << c.times;
  }

  // The extension block has attempts of its own, and its length counts as far as it arrived.
  ScriptedSource source;
  source.bytes(whole.substr(0, 56)).then(Receipt::would_block, 11).bytes(whole.substr(56, 20)).then(Receipt::failed);
  source.then(Receipt::would_block, 11).bytes("abcd");
  EXPECT_EQ(read_all(source), "102|5|abcd\n");
}

TEST(Framing, AMessageThatIsCutIsDropped) {
  const std::string whole = message(101, 1, "abcd");
  for (const std::size_t arrived : {0U, 30U, 56U, 100U, 1'172U, 1'174U}) {
    ScriptedSource stopped;
    ScriptedSource closed;
    if (arrived > 0) stopped.bytes(whole.substr(0, arrived));
    if (arrived > 0) closed.bytes(whole.substr(0, arrived));
    EXPECT_EQ(read_all(stopped), "") << arrived;
    EXPECT_EQ(read_all(closed.then(Receipt::closed).bytes(whole)), "closed\n101|1|abcd\n") << arrived;
  }
}

TEST(Framing, AHeaderHasTwoSecondsInAll) {
  ScriptedSource source;
  source.delay = std::chrono::milliseconds(30);
  source.portions(message(102, 0, "x"), 20);
  Message read;
  read_message(source, read);
  EXPECT_EQ(source.waits[0], 2'000);
  EXPECT_LE(source.waits[2], 2'000 - 25);
  EXPECT_EQ(source.waits.back(), 2'000);
}

TEST(Framing, LengthsOutOfRange) {
  ScriptedSource source;
  source.bytes(message_head(103, 1, -1) + message_head(104, 2, INT32_MIN));
  EXPECT_EQ(read_all(source), "103|1|\n104|2|\n");

  Message read;
  for (const std::int32_t length : {payload_limit + 1, INT32_MAX}) {
    source.bytes(message_head(102, 0, length) + message(102, 0, "next"));
    EXPECT_THROW(read_message(source, read), std::length_error);
    EXPECT_EQ(read_all(source), "102|0|next\n");
  }
  source.bytes(message_head(102, 0, payload_limit) + std::string(payload_limit, 'x'));
  EXPECT_EQ(read_message(source, read), Receipt::data);
  EXPECT_EQ(read.payload.size(), static_cast<std::size_t>(payload_limit));
}

}  // namespace
}  // namespace consoledb::serverlink
