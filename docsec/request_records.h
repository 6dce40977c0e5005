#pragma once

/// @file
/// Who owns the records that the rows of a request list point to.

#include <memory>
#include <unordered_map>

#include "consoledb/docsec.h"

namespace consoledb::docsec {

/// The records of all request lists. Whatever a row's data is, only the address of a record that was made for its list
/// and still stands is taken for one. A list is known by its sink.
class RequestRecords {
 public:
  /// The record at an address, null where there is none of this list.
  [[nodiscard]] const ApprovalRequest* find(const CListCtrl& list, std::intptr_t address) const;
  /// @return the record's address.
  std::intptr_t keep(const CListCtrl& list, const ApprovalRequest& request);
  void free(const CListCtrl& list, std::intptr_t address);
  void free_all(const CListCtrl& list) { by_list_.erase(&list); }

 private:
  using Records = std::unordered_map<std::intptr_t, std::unique_ptr<const ApprovalRequest>>;
  std::unordered_map<const CListCtrl*, Records> by_list_;
};

RequestRecords& request_records();

}  // namespace consoledb::docsec
