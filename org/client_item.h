#pragma once

#include "consoledb/org.h"
#include "query/rows.h"

namespace consoledb::org {

/// The images of the organisation's items in most trees; the selected image is the same.
namespace image {
inline constexpr int department = 1;
inline constexpr int online = 2;
inline constexpr int offline = 3;
}  // namespace image

inline int client_image(int state) { return state > 0 ? image::online : image::offline; }

/// What stands for a client: its user's name, with the address where the mode shows addresses, or the PC's name where
/// that is empty.
inline CString client_label(Text user, Text pc, Text address, int label_mode) {
  CString label = user;
  if (label_mode == label_with_address) label.Format("%s (%s)", user, address);
  if (label.IsEmpty()) label = pc;
  return label;
}

}  // namespace consoledb::org
