#include "platform/error_stream_pause.h"

#include <fcntl.h>
#include <unistd.h>

namespace consoledb::platform {

ErrorStreamPause::ErrorStreamPause() : stream_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  if (stream_ < 0) return;
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

ErrorStreamPause::~ErrorStreamPause() {
  if (stream_ < 0) return;
  dup2(stream_, STDERR_FILENO);
  close(stream_);
}

}  // namespace consoledb::platform
