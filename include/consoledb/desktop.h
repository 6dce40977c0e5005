#pragma once

/// @file
/// What the module asks of the console's desktop beside controls. A host installs its own by
/// `get_global_initdb()->desktop`; without one, it is the system's own on Windows, and elsewhere a headless one that
/// writes message texts to the error stream, answers questions with "no", cancels file dialogs, and knows no string
/// resources and no spreadsheet application.

#include <cstdint>
#include <memory>

#include "consoledb/cstring.h"

namespace consoledb {

/// Styles of a message box and the buttons that end it.
namespace message_box {
inline constexpr unsigned plain = 0x00;               ///< one button, no mark
inline constexpr unsigned exclamation = 0x30;         ///< one button, exclamation mark
inline constexpr unsigned yes_no_exclamation = 0x34;  ///< "yes" and "no", exclamation mark
inline constexpr int ok = 1;                          ///< the only button, or the box was closed
inline constexpr int yes = 6;                         ///< "yes"
inline constexpr int no = 7;                          ///< "no"
}  // namespace message_box

/// What a file is asked for.
enum class FileChoice {
  to_open,  ///< to be read
  to_save,  ///< to be written; the user confirms it where it exists
};

/// The buttons that end a file dialog.
namespace file_dialog {
inline constexpr int ok = 1;         ///< a file was chosen
inline constexpr int cancelled = 2;  ///< none was
}  // namespace file_dialog

/// A spreadsheet application that a desktop has started, as an export of a list uses it: `open` once, then cells and
/// widths, `show` at the end. Rows and columns count from 1; texts are zero-terminated GBK. A member throws where the
/// application fails: the export then ends at once.
class Spreadsheet {
 public:
  /// Lets the application go; what it shows stays open for the user. Must not throw.
  virtual ~Spreadsheet() = default;

  /// Opens a new workbook made from a template file, and its sheet of this name.
  virtual void open(const char* workbook_template, const char* sheet) = 0;
  /// Sets a cell of the sheet to a text, which is not converted to a number.
  virtual void set_cell(int row, int column, const char* text) = 0;
  /// Sets the width of the first `count` (0 or more) columns, in the application's unit: characters.
  virtual void set_column_widths(int count, int width) = 0;
  /// Shows the application to the user.
  virtual void show() = 0;
};

/// What a host implements of its desktop; the members with a body are for hosts with windows. A member may throw; the
/// export then takes its exception path.
class Desktop {
 public:
  virtual ~Desktop() = default;

  /// Shows a modal message box without an owner window. Texts are zero-terminated GBK.
  /// @return the button that ended it, see message_box; 0 where it could not be shown.
  virtual int show_message_box(const char* text, const char* caption, unsigned style) = 0;

  /// Copies the string resource `id` of `module` into `buffer` of `size` bytes, cut to size - 1 and
  /// terminated. @return the number of bytes copied, 0 (and an empty text) where there is no such string.
  virtual int load_string(void* module, unsigned id, char* buffer, int size) = 0;

  /// Starts the host's own spreadsheet application. @return null for the system's; there is one on Windows only.
  virtual std::unique_ptr<Spreadsheet> start_spreadsheet() { return nullptr; }

  /// Asks the user for a file by a modal dialog.
  /// @param filter kinds of files, each a text and a pattern with "|" behind both  @param path gets the file's whole
  /// path, GBK. @return the button that ended it, see file_dialog.
  virtual int ask_for_file([[maybe_unused]] FileChoice choice, [[maybe_unused]] const char* filter,
                           [[maybe_unused]] CString* path) {
    return file_dialog::cancelled;
  }

  /// Hears each entry that this process writes to the error log, in GBK, without its time. It is called on whichever
  /// thread logs, before the entry goes to the file, and calls no export. What it throws is dropped.
  virtual void hear_log_line([[maybe_unused]] const char* line) {}

  // What follows is called on the thread that receives the system server's messages, as show_message_box is too.

  /// Finds a top-level window by its whole caption. @return what names it to the other members, null where there is
  /// none.
  virtual void* find_window([[maybe_unused]] const char* caption) { return nullptr; }

  /// @return whether the window is there; false for null.
  virtual bool is_window([[maybe_unused]] void* window) { return false; }

  /// Hands a message of the system server to a window (on Windows by WM_COPYDATA) and waits until it was handled.
  /// @param code what the message is  @param data `size` bytes, valid during the call; may be null where there are
  /// none. A window that has gone handles nothing.
  virtual void forward_message([[maybe_unused]] void* window, [[maybe_unused]] std::uintptr_t code,
                               [[maybe_unused]] const void* data, [[maybe_unused]] std::uint32_t size) {}

  /// Writes a text for a developer, without a line break of its own (on Windows by OutputDebugStringA).
  virtual void write_debug_text([[maybe_unused]] const char* text) {}

  // What follows is called on the thread of a transfer (see StartRecvBKFile), and so are find_window and is_window.

  /// Sets the title of a window. One that has gone is left alone.
  virtual void set_window_title([[maybe_unused]] void* window, [[maybe_unused]] const char* title) {}

  /// Asks a window to close, without waiting for it (on Windows by posting WM_CLOSE). One that has gone is left alone.
  virtual void close_window([[maybe_unused]] void* window) {}
};

}  // namespace consoledb
