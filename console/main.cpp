/// @file
/// The reference console: prints what the module's exports put into a host's controls.

#include <CLI/CLI.hpp>
#include <functional>
#include <iostream>

#include "console/connection.h"
#include "console/link_command.h"
#include "console/list_commands.h"
#include "console/render.h"
#include "console/views.h"
#include "consoledb/org.h"
#include "consoledb/session.h"
#include "ui/text.h"

namespace {

using namespace consoledb::console;

/// A decimal number; otherwise a leading 0 would make it octal.
std::string decimal(const std::string& text) {
  const std::size_t first = text.find_first_not_of('0');
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
    throw CLI::ValidationError("\"" + text + "\"", "is no decimal number");
  }
  return first == std::string::npos ? "0" : text.substr(first);
}

void add_parameter(CLI::App& command, Parameter parameter, Request& request) {
  switch (parameter) {
    case Parameter::hdid:
      command.add_option("HDID", request.hdid, "the client's number")->required()->transform(decimal);
      break;
    case Parameter::addresses:
      command.add_flag("--addresses", request.addresses, "show the clients' addresses");
      break;
    case Parameter::clause:
      command.add_option("--filter", request.clause, "an SQL condition, such as \"DepName='研发部'\"");
      break;
    case Parameter::kind: {
      std::string help = "of which kind:";
      for (const auto& [name, summary] : audit_kinds()) help.append("\n").append(name).append(": ").append(summary);
      command.add_option("KIND", request.kind, help)->required();
      break;
    }
    case Parameter::department:
      command.add_option("--department", request.department, "a department's number")->transform(decimal);
      break;
    case Parameter::client:
      command.add_option("--client", request.hdid, "a client's number")->transform(decimal);
      break;
    case Parameter::conversation:
      command.add_option("--with", request.party, "with whom; otherwise with the first of those that it talked with");
      command.add_option("--page", request.number, "a page of 100 messages, from 1; otherwise the newest 100")
          ->transform(decimal)
          ->check(CLI::Range(1, 1'000'000));
      break;
    case Parameter::period:
      command.add_option("--from", request.from, "the first day, as in 2026-01-31");
      command.add_option("--to", request.until, "the last day");
      break;
  }
}

/// How a view is asked for, whatever it is.
struct Manner {
  bool as_json = false;
  std::string account;
  std::string sort_column;
  bool descending = false;
  std::string export_path;
};

/// The module's desktop for as long as it lives.
class InstalledDesktop {
 public:
  explicit InstalledDesktop(ConsoleDesktop& desktop) { consoledb::get_global_initdb()->desktop = &desktop; }
  ~InstalledDesktop() { consoledb::get_global_initdb()->desktop = nullptr; }
  InstalledDesktop(const InstalledDesktop&) = delete;
  InstalledDesktop& operator=(const InstalledDesktop&) = delete;
};

/// Runs one command in a session. A failure, and whatever it adds to the error log, is told on the error stream.
/// @return the exit code.
int perform(const Manner& manner, const std::function<void(ConsoleDesktop&)>& command) {
  ConsoleDesktop desktop(manner.export_path);
  const InstalledDesktop installed(desktop);
  try {
    const ErrorLogWatch log;
    std::string failure;
    try {
      connect(manner.account);
      command(desktop);
    } catch (const Failure& told) {
      failure = told.what();
    }
    const std::string news = log.news();
    if (!news.empty() && failure.empty()) failure = "what was done or shown may be incomplete";
    if (!news.empty()) failure += "; ConsoleError.txt tells:\n" + news;
    if (!failure.empty()) throw Failure(failure);
    return 0;
  } catch (const std::exception& failure) {
    std::cerr << "consoledb: " << failure.what() << '\n';
    return 1;
  }
}

void print(const View& view, const Request& request, const Manner& manner, const ConsoleDesktop& desktop) {
  Page page;
  view.fill(request, page);
  if (page.list && !manner.sort_column.empty()) sort_list(*page.list, manner.sort_column, manner.descending);
  if (page.list && !manner.export_path.empty()) export_list(*page.list, desktop);
  (manner.as_json ? write_json : write_text)(std::cout, page);
  if (!std::cout.flush()) throw Failure("the output cannot be written");
}

void add_account_option(CLI::App& command, Manner& manner) {
  command.add_option("--as", manner.account,
                     "log on as this account; its password comes from CONSOLEDB_PASSWORD or is asked for");
}

/// What is asked for of the link to the system server.
struct LinkRequest {
  std::string address;
  int seconds = 3;
  std::vector<std::string> file;  ///< first value, second value, path
};

std::optional<BackedUpFile> backed_up_file(const std::vector<std::string>& given) {
  if (given.empty()) return std::nullopt;
  return BackedUpFile{std::stoi(decimal(given[0])), std::stoi(decimal(given[1])), given[2]};
}

void add_link_command(CLI::App& app, LinkRequest& request, Manner& manner, int& status) {
  CLI::App* command = app.add_subcommand("link", "watch the link to the system server");
  command->add_option("ADDRESS", request.address, "the server's address, as in 127.0.0.1")->required();
  command->add_option("--seconds", request.seconds, "for how long (3)")->check(CLI::Range(1, 1'000'000));
  command->add_option("--fetch", request.file, "then fetch a backed-up file: two numbers for the server, and the path")
      ->expected(3);
  add_account_option(*command, manner);
  command->final_callback([&] {
    status = perform(manner, [&](ConsoleDesktop& desktop) {
      watch_link(request.address, request.seconds, backed_up_file(request.file), desktop);
    });
  });
}

void add_list_options(CLI::App& command, Manner& manner) {
  CLI::Option* sort = command.add_option("--sort", manner.sort_column, "sort by the column of this heading");
  command.add_flag("--descending", manner.descending, "sort in descending order")->needs(sort);
  command.add_option("--export", manner.export_path, "write the list into this .xlsx file too");
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("The reference console. It reads QDSet.ini in the working directory.", "consoledb");
  app.require_subcommand(1);
  app.set_help_all_flag("--help-all", "Print this help with all views and exit");
  CLI::App* show_command = app.add_subcommand("show", "print a view");
  show_command->require_subcommand(0, 1);

  Request request;
  Manner manner;
  int status = 0;
  for (const View& view : views()) {
    CLI::App* command = show_command->add_subcommand(view.name, view.summary);
    for (const Parameter parameter : view.parameters) add_parameter(*command, parameter, request);
    command->add_flag("--json", manner.as_json, "print JSON");
    add_account_option(*command, manner);
    if (view.shows_list) add_list_options(*command, manner);
    command->final_callback(
        [&] { status = perform(manner, [&](ConsoleDesktop& desktop) { print(view, request, manner, desktop); }); });
  }
  show_command->final_callback([&] {
    if (!show_command->get_subcommands().empty()) return;
    std::string known;
    for (const View& view : views()) known += std::string(known.empty() ? "" : ", ") + view.name;
    throw CLI::ValidationError("show", "name one of its views: " + known);
  });

  LinkRequest link;
  add_link_command(app, link, manner, status);
  CLI::App* rename_command = app.add_subcommand("rename", "rename a department");
  int department = 0;
  std::string name;
  rename_command->add_option("ID", department, "the department's number")->required();
  rename_command->add_option("NAME", name, "its new name")->required();
  add_account_option(*rename_command, manner);
  rename_command->final_callback([&] {
    status = perform(
        manner, [&](const ConsoleDesktop&) { consoledb::update_dep_name(department, consoledb::ui::to_gbk(name)); });
  });
  CLI11_PARSE(app, argc, argv);
  return status;
}
