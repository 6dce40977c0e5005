#include "platform/win32/file_dialog.h"

#include <windows.h>

#include <commdlg.h>

#include <stdexcept>
#include <string>

namespace consoledb::platform {
namespace {

constexpr UINT gbk = 936;
constexpr DWORD longest_path = 32'768;

/// Leads the process back to its working directory: the dialog may leave it in the folder that was shown.
class WorkingDirectoryKeeper {
 public:
  WorkingDirectoryKeeper() {
    directory_.resize(GetCurrentDirectoryW(static_cast<DWORD>(directory_.size()), directory_.data()));
  }
  ~WorkingDirectoryKeeper() { SetCurrentDirectoryW(directory_.c_str()); }
  WorkingDirectoryKeeper(const WorkingDirectoryKeeper&) = delete;
  WorkingDirectoryKeeper& operator=(const WorkingDirectoryKeeper&) = delete;

 private:
  std::wstring directory_ = std::wstring(longest_path, L'\0');
};

/// The system wants a zero byte behind each part. (The second byte of a character may be a "|".)
std::string separated_by_zeros(std::string filter) {
  for (std::size_t i = 0; i < filter.size(); ++i) {
    if (IsDBCSLeadByteEx(gbk, static_cast<BYTE>(filter[i]))) {
      ++i;
    } else if (filter[i] == '|') {
      filter[i] = '\0';
    }
  }
  return filter;
}

}  // namespace

int show_file_dialog(FileChoice choice, const char* filter, CString& path) {
  const WorkingDirectoryKeeper keeper;
  const std::string kinds = separated_by_zeros(filter);
  std::string file(longest_path, '\0');
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = GetActiveWindow();
  dialog.lpstrFilter = kinds.c_str();
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = longest_path;
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
  const BOOL chosen = choice == FileChoice::to_save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog);
  if (!chosen && CommDlgExtendedError() != 0) throw std::runtime_error("the file dialog fails");
  if (!chosen) return file_dialog::cancelled;
  path = file.c_str();
  return file_dialog::ok;
}

}  // namespace consoledb::platform
