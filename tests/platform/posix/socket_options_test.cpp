#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include "tests/support/link_test.h"

namespace consoledb {
namespace {

using SocketOptions = test::LinkTest;

TEST_F(SocketOptions, OfALinkThatStands) {
  connected();
  const int socket = static_cast<int>(db.svrSocket);
  int no_delay = 0;
  socklen_t size = sizeof no_delay;
  EXPECT_EQ(::getsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &no_delay, &size), 0);
  EXPECT_NE(no_delay, 0);
  timeval time{};
  size = sizeof time;
  EXPECT_EQ(::getsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &time, &size), 0);
  EXPECT_EQ(time.tv_sec * 1'000'000 + time.tv_usec, 2'000'000);
  EXPECT_EQ(::fcntl(socket, F_GETFL) & O_NONBLOCK, 0);
  EXPECT_EQ(::fcntl(socket, F_GETFD), FD_CLOEXEC);
}

}  // namespace
}  // namespace consoledb
