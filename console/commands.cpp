#include "console/commands.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "console/border.h"
#include "console/describe.h"
#include "console/session.h"
#include "console/text_output.h"
#include "ui/password.h"
#include "ui/progress_line.h"

namespace consoledb::console {
namespace {

int code_of(Failure::Kind kind) {
  if (kind == Failure::Kind::wrong) return exit_code::wrong;
  return kind == Failure::Kind::refused ? exit_code::refused : exit_code::failed;
}

volatile std::sig_atomic_t stop_wanted = 0;

/// Asks on the terminal; without an answer it is "no".
bool agrees(Language language) {
  std::cerr << Text{"继续吗？(y/N) ", "Go on? (y/N) "}.in(language) << std::flush;
  std::string answer;
  std::getline(std::cin, answer);
  return answer == "y" || answer == "Y" || answer == "yes" || answer == "是";
}

/// Tells what was done to one target, as soon as it is. @return the exit code
int tell(const Result& result, const Action& action, Language language) {
  const std::string what =
      result.target != 0 ? std::to_string(result.target) + " " + result.name : action.about.full_name();
  const std::string told = result.told.empty() ? "" : "\n" + printable(result.told.in(language));
  if (result.done) return put_out(what + ": " + Text{"完成", "done"}.in(language) + told + "\n", language);
  std::cerr << what << ": " << printable(result.failure.in(language)) << told << '\n';
  return code_of(result.kind);
}

std::string told(const Progress& progress, Language language) {
  std::string text = Text{"{} 行", "{} rows"}.with(progress.rows).in(language);
  if (progress.percent) text += ", " + std::to_string(*progress.percent) + " %";
  if (!progress.at.empty()) text += ", " + printable(progress.at.in(language));
  return text;
}

/// Lets Ctrl-C stop between two steps.
void stop_on_interrupt() {
  std::signal(SIGINT, [](int) { stop_wanted = 1; });
}

/// Goes on until all is done, or until it is interrupted. @return the exit code
int carry_out(const Action& action, Work& work, Language language) {
  stop_on_interrupt();
  int status = exit_code::done;
  bool more = true;
  ui::ProgressLine line;
  for (std::size_t tried = 0; more && stop_wanted == 0;) {
    more = work.step();
    if (const auto progress = work.progress()) line.show(told(*progress, language));
    for (; tried < work.results().size(); ++tried) {
      line.wipe();
      status = std::max(status, tell(work.results()[tried], action, language));
    }
  }
  if (more) {
    line.wipe();
    if (const auto progress = work.progress()) {
      std::cerr << Text{"已处理 {} 行", "rows so far: {}"}.with(progress->rows).in(language) << '\n';
    }
    const auto left = static_cast<long long>(work.total() - work.results().size());
    std::cerr << Text{"已停止，{} 个未处理", "stopped; {} were left alone"}.with(left).in(language) << '\n';
    status = exit_code::failed;
  }
  const bool any_done = std::ranges::any_of(work.results(), &Result::done);
  return status != exit_code::done && any_done && work.total() > 1 ? exit_code::partly : status;
}

/// Shows a view; Ctrl-C ends a search, with what was found so far, and an export, without a file.
Shown shown_in_steps(Session& session, const View& view, const Given& given, Language language) {
  const std::unique_ptr<Showing> showing = session.begin(view, given, language);
  stop_on_interrupt();
  ui::ProgressLine line;
  while (showing->step()) {
    if (stop_wanted != 0) {
      line.wipe();
      if (given.contains("export")) throw Failure(Text{"已停止，未写文件", "stopped; no file was written"});
      std::cerr << Text{"已停止", "stopped"}.in(language) << '\n';
      break;
    }
    line.show(told(showing->progress(), language));
  }
  return showing->take();
}

Text counted(const Count& count) {
  return (count.or_more ? Text{"共有 {} 条以上", "there are {} or more"} : Text{"共有 {} 条", "there are {}"})
      .with(count.rows);
}

/// The environment's variable for a secret: CONSOLEDB_NEW_PASSWORD for "password".
std::string variable_of(const Parameter& parameter) {
  std::string variable = "CONSOLEDB_NEW_" + parameter.name;
  std::ranges::transform(variable, variable.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
  return variable;
}

Given with_passwords(const Action& action, Given given, Language language) {
  for (const Parameter& parameter : action.about.parameters) {
    if (parameter.kind != Kind::password || (!parameter.required && !given.contains(parameter.name))) continue;
    given[parameter.name] = {
        password_from(variable_of(parameter).c_str(), Text{"{}：", "{}: "}.with(parameter.help), language)};
  }
  return given;
}

}  // namespace

int put_out(const std::string& text, Language language) {
  errno = 0;
  if (std::cout << text << std::flush || errno == EPIPE) return exit_code::done;
  return tell(Failure(Text{"无法写入标准输出", "the output cannot be written"}), language);
}

std::string password_from(const char* variable, const Text& prompt, Language language) {
  const char* given = std::getenv(variable);
  return given != nullptr ? given : ui::ask_password(prompt.in(language));
}

int tell(const std::vector<std::string>& failures, Language language) {
  std::cerr << "consoledb: " << Text{"其间有失败：", "something failed meanwhile:"}.in(language) << '\n';
  for (const std::string& line : failures) std::cerr << "  " << line << '\n';
  return exit_code::partly;
}

int tell(const Failure& failure, Language language) {
  std::cerr << "consoledb: " << printable(failure.text().in(language)) << '\n';
  return code_of(failure.kind());
}

void log_on(Session& session, const Manner& manner) {
  if (manner.account.empty()) return Session::read_without_logon();
  const Text prompt = Text{"{} 的密码：", "Password of {}: "}.with(printable(manner.account));
  session.log_on(manner.account, password_from("CONSOLEDB_PASSWORD", prompt, manner.language));
}

int show(const View& view, const Given& given, const Manner& manner) {
  ListeningDesktop desktop;
  Session session(desktop);
  log_on(session, manner);
  const Shown shown = shown_in_steps(session, view, given, manner.language);
  std::ostringstream text;
  if (manner.as_json) {
    text << to_json(shown.page).dump(2) << '\n';
  } else {
    write_text(text, shown.page, manner.language);
  }
  const int status = put_out(text.str(), manner.language);
  if (shown.page.count) std::cerr << counted(*shown.page.count).in(manner.language) << '\n';
  for (const Text& note : shown.page.notes) std::cerr << printable(note.in(manner.language)) << '\n';
  if (!shown.page.older.empty()) {
    std::cerr << Text{"还有更早的记录：--older-than {}", "there are older ones: --older-than {}"}
                     .with(shown.page.older)
                     .in(manner.language)
              << '\n';
  }
  return shown.failures.empty() ? status : tell(shown.failures, manner.language);
}

int describe(const Manner& manner) {
  ListeningDesktop desktop;
  Session session(desktop);
  log_on(session, manner);
  return put_out(describe(manner.language).dump(2) + "\n", manner.language);
}

int perform(const Action& action, const Given& given, const Manner& manner) {
  ListeningDesktop desktop;
  Session session(desktop);
  log_on(session, manner);
  const Given whole = with_passwords(action, given, manner.language);
  const Form form = session.form(action, whole);
  if (!form.confirmations.empty()) write_fields(std::cerr, form.present, manner.language);
  for (const Text& text : form.confirmations) std::cerr << text.in(manner.language) << '\n';
  if (!form.confirmations.empty() && !manner.agreed && !agrees(manner.language)) {
    throw Failure(Text{"未执行（--yes 表示同意）", "nothing was done (--yes agrees)"});
  }
  Work work = session.start(action, whole);
  return carry_out(action, work, manner.language);
}

}  // namespace consoledb::console
