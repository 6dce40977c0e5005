#pragma once

/// @file
/// Views and actions, described: whatever shows the console (a command line, a page) is drawn from these.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "console/access.h"
#include "console/page.h"
#include "console/parameter.h"
#include "console/steps.h"

namespace consoledb::console {

/// What views and actions have in common.
struct Description {
  std::string group{};  ///< a name that several share, or empty
  std::string name{};
  Text title{};
  Right module = Right::none;
  Audience audience = Audience::everybody;
  Parameters parameters{};

  [[nodiscard]] std::string full_name() const { return group.empty() ? name : group + " " + name; }
};

/// What a view is shown with.
struct ViewRequest {
  const Arguments& given;
  std::string conditions{};  ///< the further conditions (" and …") that were given
  int limit = 0;             ///< of a view with pages: how many rows
  bool all = false;          ///< of a view with pages: every row of the filter, a piece a step
};

/// The rows of a view with pages, a piece at a time.
class Reading {
 public:
  virtual ~Reading() = default;
  /// Adds the next rows to the page. @return whether there is more to read for this request @throws Failure
  virtual bool step(Page& page) = 0;
  [[nodiscard]] virtual Progress progress() const = 0;
};

struct View {
  Description about{};
  Columns columns{};  ///< of its table; without columns there is none
  bool has_pages = false;
  Text changes{};  ///< what looking at it changes, where it does
  std::function<void(const ViewRequest& request, Page& page)> fill{};
  /// In its place where the view has pages: it sorts and searches by itself. The request outlives it.
  std::function<std::unique_ptr<Reading>(const ViewRequest& request)> read{};

  /// The view's own parameters and those that its table brings.
  [[nodiscard]] Parameters all_parameters() const;
};

/// Where the values of a parameter are found: a view, and the column of its table that shows what the parameter takes.
struct Source {
  std::string view;
  std::string column;
};

/// Where what is looked up is found; empty for other kinds.
Source source_of(const Parameter& parameter);

struct Action {
  Description about{};

  /// The parameter that names what is acted on, one run for each; empty where there is none.
  std::string target{};
  /// The view beside which an action without a target is offered.
  std::string beside{};

  /// The present values, under the names of the parameters that change them.
  std::function<Fields(int target)> present{};
  /// What is asked before: it says what will be lost. Without it, or where it is empty, nothing is asked.
  std::function<Text(const Arguments& given, int target)> confirmation{};
  /// Does it to one target (0 where there is none). The target and all else that is named are in the account's scope.
  std::function<void(const Arguments& given, int target)> perform{};
  /// In its place where one target takes many steps. Its line in the operation log is written before the first.
  std::function<std::unique_ptr<Task>(const Arguments& given, int target)> begin{};
  /// What it looks at before it changes it, where consoles must not do so at once: those of one name take turns.
  std::string turn{};

  /// The line for the operation log, where the module writes none: an action and its object. @param name the target's
  std::string log_action{};
  std::function<std::string(const Arguments& given, const std::string& name)> log_object{};

  [[nodiscard]] const Parameter* target_parameter() const;
};

std::span<const View> views();
std::span<const Action> actions();
/// @return null where there is none
const View* find_view(const std::string& full_name);
const Action* find_action(const std::string& full_name);

}  // namespace consoledb::console
