#pragma once

/// @file
/// The console's views, described once: what each is called, what it takes, and how the module fills it. Whatever
/// shows views (text, JSON) works from this description.

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "ui/memory/tree.h"

namespace consoledb::console {

/// One labelled value; texts are UTF-8.
struct Field {
  std::string name;
  std::variant<std::string, int, bool> value;
};
using Fields = std::vector<Field>;

/// What a view shows: a form's fields, then perhaps a tree.
struct Page {
  Fields fields;
  std::optional<ui::MemoryTree> tree;
};

/// What the user gave a view.
struct Request {
  int hdid = 0;
  bool addresses = false;
};

/// What a view can be given.
enum class Parameter { hdid, addresses };

struct View {
  const char* name;
  const char* summary;
  std::vector<Parameter> parameters;
  /// Fills a page by the module's exports. @throws Failure
  void (*fill)(const Request& request, Page& page);
};

std::span<const View> views();

}  // namespace consoledb::console
