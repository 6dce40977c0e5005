#pragma once

/// @file
/// A file that is sent to clients: the task, and who has received it.

#include <string>
#include <vector>

#include "console/named_rows.h"
#include "console/page.h"
#include "consoledb/cstring.h"

namespace consoledb::console {

extern const NamedRows dispatch_rows;

struct DispatchRecipient {
  int hdid = 0;
  std::string department{};  ///< empty where there is none
  std::string name{};        ///< its user's, or the computer's
  bool has_received = false;
  bool is_gone = false;  ///< there is no such client
  std::string time{};    ///< of the reception
};

struct DispatchTask {
  enum Action { none, open, run };
  CString file_name;
  CString path;
  CString message;
  CString parameters;
  CString save_path;
  Action action = none;
  bool opens_folder = false;
  bool is_saved = false;
  std::vector<DispatchRecipient> recipients{};
};

/// Reads it with all recipients, also those that no department has. @throws Failure where not all of it can be read
DispatchTask read_dispatch(int id);

/// All but the recipients.
Fields fields_of(const DispatchTask& task);

/// The module doubles the backslashes of paths, whether or not they escape. @throws Failure where they do not
void require_stored_paths();

/// Stores a new task. @throws Failure where it is not stored for all recipients
void save_dispatch(const DispatchTask& task);

}  // namespace consoledb::console
