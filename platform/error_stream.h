#pragma once

namespace consoledb::platform {

/// Whether a person at a terminal reads the error stream.
bool error_stream_is_terminal();

}  // namespace consoledb::platform
