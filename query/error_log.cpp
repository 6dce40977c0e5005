#include "query/error_log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "consoledb/session.h"
#include "platform/last_error.h"
#include "platform/local_time.h"
#include "platform/paths.h"

namespace consoledb {
namespace {

/// Lets the host's desktop hear a line, whether or not the file takes it.
__attribute__((format(printf, 1, 0))) void tell_desktop(const char* format, va_list arguments) noexcept {
  Desktop* const desktop = get_global_initdb()->desktop;
  if (desktop == nullptr) return;
  try {
    va_list again;
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, again);
    va_end(again);
    std::string line(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    std::vsnprintf(line.data(), line.size() + 1, format, arguments);
    desktop->hear_log_line(line.c_str());
  } catch (...) {  // NOLINT(bugprone-empty-catch): there is nobody left to tell
  }
}

}  // namespace

int WriteLog(const char* format, ...) noexcept {
  if (format == nullptr) return 0;
  const platform::LastErrorKeeper keeper;
  va_list arguments;
  va_start(arguments, format);
  tell_desktop(format, arguments);
  va_end(arguments);
  std::FILE* log = platform::open_to_append(platform::error_log_path());
  if (log == nullptr) return 0;

  const platform::LocalTime now = platform::local_time();
  char timestamp[64];
  std::snprintf(timestamp, sizeof timestamp, "%04d%02d%02d %02d:%02d:%02d:%03d  ", now.year, now.month, now.day,
                now.hour, now.minute, now.second, now.millisecond);
  std::fputs(timestamp, log);

  va_start(arguments, format);
  const int length = std::vfprintf(log, format, arguments);
  va_end(arguments);
  std::fclose(log);
  return length;
}

namespace {

void write_exception_under(std::string_view stem, int code) noexcept {
  while (stem.ends_with(' ')) stem.remove_suffix(1);
  WriteLog("%.*s   error:%d\n", static_cast<int>(stem.size()), stem.data(), code);
}

}  // namespace

// The lines were checked when they were compiled.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"

void StatementLine::write(const char* error) const noexcept { WriteLog(line_, error, platform::last_error()); }
void ExceptionLine::exception_caught(int code) const noexcept { WriteLog(line_, code); }

void FailureLog::query_failed(const char* error) const noexcept {
  if (stem_ != nullptr) WriteLog("%smysql_real_query error:%s\n", stem_, error);
  if (query_line_ != nullptr) WriteLog(query_line_, error);
}

void FailureLog::result_failed(const char* error) const noexcept {
  if (stem_ != nullptr) WriteLog("%smysql_use_result error:%s\n", stem_, error);
  if (result_line_ != nullptr) WriteLog(result_line_, error);
}

void FailureLog::exception_caught(int code) const noexcept {
  if (stem_ != nullptr) write_exception_under(stem_, code);
  if (exception_line_ != nullptr) WriteLog(exception_line_, code);
}

#pragma GCC diagnostic pop

void StatementLine::write_exception(int code) const noexcept {
  const std::string_view line(line_);
  write_exception_under(line.substr(0, line.find("mysql_")), code);
}

}  // namespace consoledb
