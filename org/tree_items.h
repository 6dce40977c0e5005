#pragma once

#include "consoledb/controls.h"
#include "org/dep_count.h"
#include "query/query.h"

namespace consoledb::org {

/// The images of tree items; the selected image is the same.
namespace image {
inline constexpr int department = 1;
inline constexpr int online = 2;
inline constexpr int offline = 3;
}  // namespace image

inline int client_image(int state) { return state > 0 ? image::online : image::offline; }

/// "name(online/total)".
CString department_label(const char* name, const ClientCount& count);

/// Appends an item without data. @throws std::runtime_error where the control refuses it.
HTREEITEM append_item(CTreeCtrl& tree, HTREEITEM parent, const char* text, int image);
/// Appends an item and sets its data. @throws std::runtime_error where the control refuses it.
HTREEITEM append_item(CTreeCtrl& tree, HTREEITEM parent, const char* text, int image, int data);

}  // namespace consoledb::org
