#include "platform/error_stream_pause.h"

#include <fcntl.h>
#include <io.h>

namespace consoledb::platform {
namespace {

constexpr int error_stream = 2;

}  // namespace

ErrorStreamPause::ErrorStreamPause() : stream_(_dup(error_stream)) {
  if (stream_ < 0) return;
  const int nowhere = _open("NUL", _O_WRONLY);
  if (nowhere < 0) return;
  _dup2(nowhere, error_stream);
  _close(nowhere);
}

ErrorStreamPause::~ErrorStreamPause() {
  if (stream_ < 0) return;
  _dup2(stream_, error_stream);
  _close(stream_);
}

}  // namespace consoledb::platform
