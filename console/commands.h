#pragma once

#include <string>

#include "console/description.h"

namespace consoledb::console {

class Session;

/// The exit codes of the program.
namespace exit_code {
inline constexpr int done = 0;
inline constexpr int failed = 1;
inline constexpr int wrong = 2;    ///< what was asked for cannot be understood
inline constexpr int refused = 3;  ///< the account may not, or does not exist
inline constexpr int partly = 4;   ///< something failed meanwhile: what was shown or done may be incomplete
}  // namespace exit_code

/// How commands are carried out, whatever they are.
struct Manner {
  Language language = Language::english;
  bool as_json = false;
  std::string account;  ///< to log on as; empty: none
  bool agreed = false;  ///< questions are answered "yes"
};

/// Shows a view on the standard output. @return the exit code
int show(const View& view, const Given& given, const Manner& manner);
/// Does an action, asking before where something is lost. @return the exit code
int perform(const Action& action, const Given& given, const Manner& manner);

/// Prints, as JSON, the descriptions of the views and actions that the account may have. @return the exit code
int describe(const Manner& manner);

/// Writes on the standard output. A reader that has had enough (| head) is no failure. @return the exit code
int put_out(const std::string& text, Language language);

/// Tells a failure, or the log's lines that came meanwhile, on the error stream. @return the exit code
int tell(const Failure& failure, Language language);
int tell(const std::vector<std::string>& failures, Language language);

/// A password: that of an environment variable, or asked for on the terminal.
std::string password_from(const char* variable, const Text& prompt, Language language);

/// Opens the session that the manner asks for. @throws Failure
void log_on(Session& session, const Manner& manner);

}  // namespace consoledb::console
