#pragma once

/// @file
/// The console's views, described once: what each is called, what it takes, and how the module fills it. Whatever
/// shows views (text, JSON) works from this description.

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "ui/memory/list.h"
#include "ui/memory/tree.h"

namespace consoledb::console {

/// One labelled value; texts are UTF-8.
struct Field {
  std::string name;
  std::variant<std::string, int, bool> value;
};
using Fields = std::vector<Field>;

/// What a view shows: a form's fields, then perhaps a tree, a list or a text.
struct Page {
  Fields fields;
  std::optional<ui::MemoryTree> tree;
  std::optional<ui::MemoryList> list;
  std::optional<std::string> text;  ///< UTF-8, with line ends as the module gives them

  /// Makes the list, with columns of these headings.
  ui::MemoryList& make_list(std::vector<CString> headings) { return list.emplace(std::move(headings)); }
};

/// What the user gave a view. Texts are UTF-8; numbers are 0 and texts empty where nothing was given.
struct Request {
  int hdid = 0;
  bool addresses = false;
  std::string clause;
  std::string kind;         ///< one of audit_kinds
  int department = 0;       ///< its ID
  std::string party;        ///< the remote party of a conversation
  int number = 0;           ///< of a page, counted from 1
  std::string from, until;  ///< days, "YYYY-MM-DD"
};

/// What a view can be given.
enum class Parameter { hdid, addresses, clause, kind, department, client, period, conversation };

struct View {
  const char* name;
  const char* summary;
  std::vector<Parameter> parameters;
  /// Fills a page by the module's exports. @throws Failure
  void (*fill)(const Request& request, Page& page);
  bool shows_list = false;  ///< one that can be sorted and exported
};

/// All views, and those of each subsystem.
std::span<const View> views();
std::span<const View> org_views();
std::span<const View> admin_views();
std::span<const View> audit_views();
std::span<const View> chat_views();

/// The kinds of audit record that can be asked for, each with what it is.
std::vector<std::pair<std::string, std::string>> audit_kinds();

}  // namespace consoledb::console
