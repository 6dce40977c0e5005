/// @file
/// The reference console: prints what the module's exports put into a host's controls.

#include <CLI/CLI.hpp>
#include <iostream>

#include "console/connection.h"
#include "console/render.h"
#include "console/views.h"

namespace {

using namespace consoledb::console;

void add_parameter(CLI::App& command, Parameter parameter, Request& request) {
  switch (parameter) {
    case Parameter::hdid:
      command.add_option("HDID", request.hdid, "the client's number")->required();
      break;
    case Parameter::addresses:
      command.add_flag("--addresses", request.addresses, "show the clients' addresses");
      break;
  }
}

int show(const View& view, const Request& request, bool as_json) {
  const ErrorLogWatch log;
  int status = 0;
  try {
    connect();
    Page page;
    view.fill(request, page);
    (as_json ? write_json : write_text)(std::cout, page);
  } catch (const Failure& failure) {
    std::cerr << "consoledb: " << failure.what() << '\n';
    status = 1;
  }
  std::cout.flush();
  if (const std::string news = log.news(); !news.empty()) {
    std::cerr << "consoledb: what is shown may be incomplete; ConsoleError.txt tells:\n" << news;
    status = 1;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("The reference console. It reads QDSet.ini in the working directory.", "consoledb");
  app.require_subcommand(1);
  app.set_help_all_flag("--help-all", "Print this help with all views and exit");
  CLI::App* show_command = app.add_subcommand("show", "print a view");
  show_command->require_subcommand(1);

  Request request;
  bool as_json = false;
  int status = 0;
  for (const View& view : views()) {
    CLI::App* command = show_command->add_subcommand(view.name, view.summary);
    for (const Parameter parameter : view.parameters) add_parameter(*command, parameter, request);
    command->add_flag("--json", as_json, "print JSON");
    command->final_callback([&] { status = show(view, request, as_json); });
  }
  CLI11_PARSE(app, argc, argv);
  return status;
}
