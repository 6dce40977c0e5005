#include "platform/host_address.h"

#include <gtest/gtest.h>

namespace consoledb::platform {
namespace {

TEST(HostAddress, IsReadAsTheSystemReadsIt) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> number;
  };
  for (const Case& c : {Case{"192.168.1.1", -1062731519},
                        {"10.0.0.1", 167772161},
                        {"0.0.0.0", 0},
                        {"010.0.0.1", 0x08000001},
                        {"0x7f.0.0.1", 0x7f000001},
                        {"127.1", 0x7f000001},
                        {"10.0.0.1 and more", 167772161},
                        {" 10.0.0.1", {}},
                        {"10.0.0.1x", {}},
                        {"1.2.3.4.5", {}},
                        {"1.2.3.256", {}},
                        {"1.2.3.-4", {}},
                        {"localhost", {}}}) {
    const std::optional<std::uint32_t> address = parse_address(c.text);
    EXPECT_EQ(address, c.number) << c.text;
  }
}

}  // namespace
}  // namespace consoledb::platform
