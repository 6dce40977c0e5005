#pragma once

#include "console/docsec_rows.h"
#include "console/parameter.h"
#include "consoledb/docsec.h"
#include "ui/memory/list.h"

namespace consoledb::console {

/// The module's list of the requests that were filed from one day to another, with the records that it keeps for it.
class RequestList {
 public:
  RequestList(const Day& from, const Day& to);
  /// Of the day on which a request was filed, and others of this day. @throws Failure where there is none
  RequestList(const RequestKind& kind, int number);
  ~RequestList();
  RequestList(const RequestList&) = delete;
  RequestList& operator=(const RequestList&) = delete;

  [[nodiscard]] ui::MemoryList& list() { return list_; }
  [[nodiscard]] const ui::MemoryList& list() const { return list_; }
  /// What a row is; the module's, until it deletes the row.
  [[nodiscard]] const ApprovalRequest& at(int row) const;
  /// The row of the request that it was made for.
  [[nodiscard]] int row() const { return row_; }

 private:
  explicit RequestList(const Day& day) : RequestList(day, day) {}
  void search(const Day& from, const Day& to);

  ui::MemoryList list_;
  int row_ = -1;
};

}  // namespace consoledb::console
