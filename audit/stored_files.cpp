#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "consoledb/audit.h"
#include "consoledb/session.h"
#include "query/guard.h"
#include "query/prepared_blob.h"
#include "query/query.h"

namespace consoledb {
namespace {

/// A stored content's bytes up to the first zero byte.
CString text_of(BlobRows& blob) {
  constexpr unsigned long piece = 3;
  std::string bytes(blob.length(), '\0');
  for (unsigned long offset = 0; offset < blob.length(); offset += piece) {
    if (!blob.read(offset, bytes.data() + offset, std::min(piece, blob.length() - offset))) break;
  }
  const std::size_t length = std::strlen(bytes.c_str());
  if (length < bytes.size()) {
    bytes.resize(length);
    bytes.shrink_to_fit();  // what was cut off would stay allocated as long as the host keeps the text
  }
  return CString(std::move(bytes));
}

}  // namespace

int get_record_filepath(int* count, CString* firstPath, CString sql) noexcept {
  try {
    required(count);
    required(firstPath);
    Rows rows = query(main_db(), "Console! BOOL CScreenPlayDlg::OnInitDialog() ", "%s", Verbatim(sql));
    for (const Row& row : rows) {
      if (*count == 0) *firstPath = row.text(0);
      ++*count;
    }
  } catch (...) {
    WriteLog("Console! BOOL CScreenPlayDlg::OnInitDialog() 异常");
  }
  return 1;
}

void get_next_rcd_filepath(CString sql, CStringArray* paths) noexcept {
  guarded_silently(false, [&] {
    required(paths);
    // Nobody is told of a failure, so a part must not be taken for the whole.
    std::vector<CString> found;
    Rows rows = query(main_db(), silent, "%s", Verbatim(sql));
    for (const Row& row : rows) found.emplace_back(row.text(0));
    if (!rows.ok()) return false;
    for (CString& path : found) paths->Add(std::move(path));
    return true;
  });
}

void get_file_buffers(int projectId, CStringArray* contents) noexcept {
  guarded_silently(false, [&] {
    required(contents);
    BlobRows rows(main_db(), "select FileContent from QD_Get_Print_File where ProjectID=%d", projectId);
    while (rows.next()) {
      std::printf("total_length=%lu\n", rows.length());
      contents->Add(text_of(rows));
    }
    return true;
  });
}

}  // namespace consoledb
