#include "console/commands.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "console/border.h"
#include "console/json.h"
#include "console/session.h"
#include "console/text_output.h"
#include "ui/password.h"

namespace consoledb::console {
namespace {

volatile std::sig_atomic_t stop_wanted = 0;

void tell_failures(const std::vector<std::string>& lines, Language language) {
  std::cerr << "consoledb: " << Text{"显示的内容可能不完整：", "what is shown may be incomplete:"}.in(language) << '\n';
  for (const std::string& line : lines) std::cerr << "  " << line << '\n';
}

/// Writes on the standard output. A reader that has had enough (| head) is no failure. @return the exit code
int put_out(const std::string& text, Language language) {
  errno = 0;
  if (std::cout << text << std::flush || errno == EPIPE) return exit_code::done;
  return tell(Failure(Text{"无法写入标准输出", "the output cannot be written"}), language);
}

/// Asks on the terminal; without an answer it is "no".
bool agrees(Language language) {
  std::cerr << Text{"继续吗？(y/N) ", "Go on? (y/N) "}.in(language) << std::flush;
  std::string answer;
  std::getline(std::cin, answer);
  return answer == "y" || answer == "Y" || answer == "yes" || answer == "是";
}

/// One line for each target that was tried. @return the exit code
int tell_results(const Action& action, const Work& work, Language language) {
  std::size_t done = 0;
  std::string lines;
  for (const Result& result : work.results()) {
    std::string what =
        result.target != 0 ? std::to_string(result.target) + " " + result.name : action.about.full_name();
    if (result.done) {
      ++done;
      lines += what + ": " + Text{"完成", "done"}.in(language) + "\n";
    } else {
      std::cerr << what << ": " << printable(result.failure.in(language)) << '\n';
    }
  }
  const std::size_t left = work.total() - work.results().size();
  if (left > 0) {
    std::cerr
        << Text{"已停止，{} 个未处理", "stopped; {} were left alone"}.with(static_cast<long long>(left)).in(language)
        << '\n';
  }
  const int status = put_out(lines, language);
  if (done == work.total()) return status;
  return done > 0 ? exit_code::partly : exit_code::failed;
}

Given with_passwords(const Action& action, Given given, Language language) {
  for (const Parameter& parameter : action.about.parameters) {
    if (parameter.kind != Kind::password || (!parameter.required && !given.contains(parameter.name))) continue;
    given[parameter.name] = {
        password_from("CONSOLEDB_NEW_PASSWORD", {"帐户的密码：", "Password of the account: "}, language)};
  }
  return given;
}

}  // namespace

std::string password_from(const char* variable, const Text& prompt, Language language) {
  const char* given = std::getenv(variable);
  return given != nullptr ? given : ui::ask_password(prompt.in(language));
}

int tell(const Failure& failure, Language language) {
  std::cerr << "consoledb: " << printable(failure.text().in(language)) << '\n';
  if (failure.kind() == Failure::Kind::wrong) return exit_code::wrong;
  return failure.kind() == Failure::Kind::refused ? exit_code::refused : exit_code::failed;
}

void log_on(Session& session, const Manner& manner) {
  if (manner.account.empty()) return;
  const Text prompt = Text{"{} 的密码：", "Password of {}: "}.with(printable(manner.account));
  session.log_on(manner.account, password_from("CONSOLEDB_PASSWORD", prompt, manner.language));
}

int show(const View& view, const Given& given, const Manner& manner) {
  ListeningDesktop desktop;
  Session session(desktop);
  log_on(session, manner);
  const Shown shown = session.show(view, given, manner.language);
  std::ostringstream text;
  if (manner.as_json) {
    text << to_json(shown.page).dump(2) << '\n';
  } else {
    write_text(text, shown.page, manner.language);
  }
  const int status = put_out(text.str(), manner.language);
  for (const Text& note : shown.page.notes) std::cerr << note.in(manner.language) << '\n';
  if (shown.failures.empty()) return status;
  tell_failures(shown.failures, manner.language);
  return exit_code::partly;
}

int perform(const Action& action, const Given& given, const Manner& manner) {
  ListeningDesktop desktop;
  Session session(desktop);
  log_on(session, manner);
  const Given whole = with_passwords(action, given, manner.language);
  const Form form = session.form(action, whole);
  write_fields(std::cerr, form.present, manner.language);
  for (const Text& text : form.confirmations) std::cerr << text.in(manner.language) << '\n';
  if (!form.confirmations.empty() && !manner.agreed && !agrees(manner.language)) {
    throw Failure(Text{"未执行（--yes 表示同意）", "nothing was done (--yes agrees)"});
  }
  Work work = session.start(action, whole);
  std::signal(SIGINT, [](int) { stop_wanted = 1; });
  while (work.step() && stop_wanted == 0) {
  }
  return tell_results(action, work, manner.language);
}

}  // namespace consoledb::console
