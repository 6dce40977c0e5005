/// @file
/// The reference console on a command line, drawn from the descriptions of views and actions.

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <list>
#include <sstream>

#include "console/border.h"
#include "console/commands.h"
#include "console/fetch_command.h"
#include "console/link_command.h"
#include "console/version.h"

namespace consoledb::console {
namespace {

/// Takes the numbers of standard streams that are closed, lest the database's socket gets one and the output goes to
/// the server. What is written there fails.
void hold_standard_streams() {
  constexpr int last_standard_stream = 2;
  std::FILE* held = nullptr;
  do {
    held = std::fopen("/dev/null", "r");
  } while (held != nullptr && fileno(held) <= last_standard_stream);
  if (held != nullptr) std::fclose(held);
}

/// The language of the environment, unless the command line names one.
Language language_of(int argc, char** argv) {
  std::string name;
  for (const char* variable : {"LANG", "LC_MESSAGES", "LC_ALL"}) {
    if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') name = value;
  }
  const std::string option = "--language";
  for (int at = 1; at < argc; ++at) {
    const std::string argument = argv[at];
    if (argument == option && at + 1 < argc) name = argv[at + 1];
    if (argument.starts_with(option + "=")) name = argument.substr(option.size() + 1);
  }
  return name.starts_with("zh") ? Language::chinese : Language::english;
}

const Text options_title = {"选项", "Options"};

/// A command of the program, with what was given for each of its parameters.
struct Command {
  const Parameters parameters;
  Given given{};
  std::map<std::string, bool> flags{};
};

class Program {
 public:
  explicit Program(Language language) { manner_.language = language; }
  int run(int argc, char** argv);

 private:
  [[nodiscard]] const std::string& in(const Text& text) const { return text.in(manner_.language); }
  void add_general_options();
  void add_views();
  void add_actions();
  void add_link();
  void add_fetch();
  void add_describe();
  CLI::App* add_command(CLI::App& under, const std::string& name, const std::string& title) const {
    CLI::App* command = under.add_subcommand(name, title)->group(in({"命令", "Commands"}));
    for (CLI::Option* help : command->get_options()) help->group(in(options_title));
    return command;
  }
  CLI::App* group_of(CLI::App* under, const std::string& name);
  Command& add_parameters(CLI::App& app, Parameters parameters);
  std::string help_of(const Parameter& parameter) const;
  std::string names_of(const Columns& columns) const;
  /// What was given for a command's parameters; files are named as the user's folder has them.
  Given taken(Command& command) const;
  int tell(const CLI::ParseError& error);
  /// Goes to the folder of the settings file.
  void enter_workplace() const;

  CLI::App app_{"", "consoledb"};
  Manner manner_;
  std::string workplace_;
  std::string language_name_;
  std::list<Command> commands_;
  std::function<int()> chosen_;
  std::filesystem::path caller_folder_ = std::filesystem::current_path();
};

void Program::add_general_options() {
  app_.description(in({"终端安全管理控制台的参考实现。设置文件 QDSet.ini 在工作目录中。",
                       "The reference console. It reads QDSet.ini in the working directory."}));
  app_.require_subcommand(1);
  app_.fallthrough();
  app_.option_defaults()->group(in(options_title));
  app_.set_help_flag("-h,--help", in({"显示帮助", "print this help and exit"}));
  for (const auto& [label, text] : std::map<std::string, Text>{{"Usage", {"用法", "Usage"}},
                                                               {"Positionals", {"参数", "Positionals"}},
                                                               {"OPTIONS", {"选项", "OPTIONS"}},
                                                               {"SUBCOMMAND", {"命令", "COMMAND"}},
                                                               {"SUBCOMMANDS", {"命令", "COMMANDS"}},
                                                               {"REQUIRED", {"（必填）", "REQUIRED"}}}) {
    app_.get_formatter()->label(label, in(text));
  }
  app_.set_version_flag("--version", std::string("consoledb ") + version,
                        in({"显示版本", "print the version and exit"}));
  app_.set_help_all_flag("--help-all", in({"显示全部帮助", "print this help with all commands and exit"}));
  app_.add_option("--as", manner_.account,
                  in({"以此帐户登录；密码取自 CONSOLEDB_PASSWORD，否则询问",
                      "log on as this account; its password comes from CONSOLEDB_PASSWORD or is asked for"}));
  app_.add_flag("--json", manner_.as_json, in({"输出 JSON", "print JSON"}));
  app_.add_flag("--yes", manner_.agreed, in({"不再询问", "agree to what is asked before something is lost"}));
  app_.add_option("--language", language_name_, in({"zh 或 en", "zh or en"}));
  app_.add_option("--workplace", workplace_, in({"设置文件所在的目录", "the folder of the settings file"}));
  app_.footer(in({"退出码：0 完成，1 失败，2 用法错误，3 无权，4 部分失败",
                  "Exit codes: 0 done, 1 failed, 2 wrong use, 3 not allowed, 4 partly failed"}));
}

std::string Program::help_of(const Parameter& parameter) const {
  std::string help = in(parameter.help);
  for (const Choice& choice : parameter.choices) help += "\n" + choice.name + ": " + in(choice.title);
  return help;
}

/// What is required stands in its place; what follows several values, and all else, is named.
Command& Program::add_parameters(CLI::App& app, Parameters parameters) {
  Command& command = commands_.emplace_back(Command{.parameters = std::move(parameters)});
  bool after_many = false;
  for (const Parameter& parameter : command.parameters) {
    const std::string help = help_of(parameter);
    const bool is_switch = parameter.kind == Kind::flag || (parameter.kind == Kind::password && !parameter.required);
    if (parameter.kind == Kind::password && parameter.required) continue;  // asked for
    if (is_switch) {
      app.add_flag("--" + parameter.name, command.flags[parameter.name], help);
      continue;
    }
    const bool in_place = parameter.required && !after_many;
    CLI::Option* option = app.add_option((in_place ? "" : "--") + parameter.name, command.given[parameter.name], help)
                              ->type_name("")
                              ->required(parameter.required);
    // Several values of a named one are given by naming it again, so that it takes no command behind it.
    if (in_place && parameter.many) {
      option->expected(1, CLI::detail::expected_max_vector_size);
    } else {
      option->expected(1);
      option->multi_option_policy(parameter.many ? CLI::MultiOptionPolicy::TakeAll : CLI::MultiOptionPolicy::Throw);
      option->allow_extra_args(false);
    }
    after_many = after_many || (in_place && parameter.many);
  }
  return command;
}

Given Program::taken(Command& command) const {
  Given given;
  for (const auto& [name, texts] : command.given) {
    if (!texts.empty()) given[name] = texts;
  }
  for (const auto& [name, is_set] : command.flags) {
    if (is_set) given[name] = {"yes"};
  }
  for (const Parameter& parameter : command.parameters) {
    const bool is_file = parameter.kind == Kind::file_to_read || parameter.kind == Kind::file_to_write;
    if (!is_file || !given.contains(parameter.name)) continue;
    for (std::string& path : given[parameter.name]) path = (caller_folder_ / path).string();
  }
  return given;
}

CLI::App* Program::group_of(CLI::App* under, const std::string& name) {
  if (name.empty()) return under;
  for (CLI::App* known : under->get_subcommands([&](CLI::App* command) { return command->get_name() == name; })) {
    return known;
  }
  CLI::App* group = add_command(*under, name, in({"下列各种记录", "of one of these kinds"}));
  group->require_subcommand(1);
  return group;
}

std::string Program::names_of(const Columns& columns) const {
  std::string names;
  for (const Column& column : columns) names += "\n  " + column.name + "  " + in(column.title);
  return names;
}

void Program::add_views() {
  CLI::App* show_command = add_command(app_, "show", in({"显示", "print a view"}));
  show_command->require_subcommand(1);
  for (const View& view : views()) {
    std::string title = in(view.about.title);
    if (!view.changes.empty()) title += in(Text{"（查看会更改：{}）", " (looking changes: {})"}.with(view.changes));
    CLI::App* command = add_command(*group_of(show_command, view.about.group), view.about.name, title);
    Command& taken_by = add_parameters(*command, view.all_parameters());
    if (!view.columns.empty()) command->footer(in({"列：", "Columns:"}) + names_of(view.columns));
    command->callback([this, &view, &taken_by] {
      chosen_ = [this, &view, &taken_by] { return show(view, taken(taken_by), manner_); };
    });
  }
}

void Program::add_actions() {
  CLI::App* do_command = add_command(app_, "do", in({"更改", "change something"}));
  do_command->require_subcommand(1);
  for (const Action& action : actions()) {
    CLI::App* command =
        add_command(*group_of(do_command, action.about.group), action.about.name, in(action.about.title));
    Command& taken_by = add_parameters(*command, action.about.parameters);
    command->callback([this, &action, &taken_by] {
      chosen_ = [this, &action, &taken_by] { return perform(action, taken(taken_by), manner_); };
    });
  }
}

void Program::add_link() {
  CLI::App* command = add_command(app_, "link", in({"观察与系统服务器的连接", "watch the link to the system server"}));
  Command& taken_by = add_parameters(*command, link_parameters());
  command->callback(
      [this, &taken_by] { chosen_ = [this, &taken_by] { return watch_link(taken(taken_by), manner_); }; });
}

void Program::add_fetch() {
  CLI::App* command = add_command(
      app_, "fetch-backup", in({"从系统服务器取回一个备份文件", "fetch a backed-up file from the system server"}));
  Command& taken_by = add_parameters(*command, fetch_parameters());
  command->callback([this, &taken_by] {
    chosen_ = [this, &taken_by] { return fetch_backup(taken(taken_by), caller_folder_.string(), manner_); };
  });
}

/// The innermost command that was named.
CLI::App* innermost(CLI::App* app) {
  while (!app->get_subcommands().empty()) app = app->get_subcommands().front();
  return app;
}

int Program::tell(const CLI::ParseError& error) {
  if (error.get_exit_code() == 0) {  // help, or the version
    std::ostringstream text;
    app_.exit(error, text);
    return put_out(text.str(), manner_.language);
  }
  CLI::App* at = innermost(&app_);
  Text text = {error.what(), error.what()};
  const std::vector<std::string> unknown = app_.remaining(true);
  const auto commands = at->get_subcommands([](CLI::App* /*command*/) { return true; });
  if (!commands.empty()) {
    std::string known;
    for (const CLI::App* command : commands) known += "\n  " + command->get_name() + "  " + command->get_description();
    text = unknown.empty() ? Text{"请给出一个：{}", "name one of:{}"}
                           : Text{"没有“{}”；有：{}", "there is no \"{}\"; there are:{}"}.with(unknown.front());
    text = text.with(known);
  } else if (!unknown.empty()) {
    text = Text{"多余的“{}”；见 --help", "\"{}\" was not expected; --help tells what is"}.with(unknown.front());
  } else if (error.get_name() == "RequiredError") {
    text = Text{"缺少参数（{}）；见 --help", "{}; --help tells more"}.with(error.what());
  }
  return console::tell(Failure(Failure::Kind::wrong, text), manner_.language);
}

void Program::enter_workplace() const {
  if (workplace_.empty()) return;
  std::error_code error;
  std::filesystem::current_path(workplace_, error);
  if (error) wrong(Text{"无法进入目录 {}", "the folder {} cannot be entered"}.with(workplace_));
}

void Program::add_describe() {
  CLI::App* command = add_command(
      app_, "describe",
      in({"以 JSON 描述帐户可用的命令", "describe, as JSON, the views and actions that the account may have"}));
  command->callback([this] { chosen_ = [this] { return describe(manner_); }; });
}

int Program::run(int argc, char** argv) {
  add_general_options();
  add_views();
  add_actions();
  add_link();
  add_fetch();
  add_describe();
  try {
    app_.parse(argc, argv);
    if (!language_name_.empty() && language_name_ != "zh" && language_name_ != "en") {
      wrong(Text{"语言只有 zh 和 en", "the languages are zh and en"});
    }
    if (manner_.account.empty() && app_.count("--as") > 0) wrong(Text{"--as 后没有帐户名", "--as names no account"});
    enter_workplace();
    return chosen_();
  } catch (const CLI::ParseError& error) {
    return tell(error);
  } catch (const Failure& failure) {
    return console::tell(failure, manner_.language);
  }
}

}  // namespace
}  // namespace consoledb::console

int main(int argc, char** argv) {
  using namespace consoledb::console;
  hold_standard_streams();
  std::signal(SIGPIPE, SIG_IGN);  // put_out tells a reader that has had enough from a failure
  try {
    return Program(language_of(argc, argv)).run(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << "consoledb: " << printable(failure.what()) << '\n';
    return exit_code::failed;
  }
}
