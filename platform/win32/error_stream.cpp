#include "platform/error_stream.h"

#include <windows.h>

namespace consoledb::platform {

bool error_stream_is_terminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

}  // namespace consoledb::platform
