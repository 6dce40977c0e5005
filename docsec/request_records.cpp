#include "docsec/request_records.h"

namespace consoledb::docsec {

const ApprovalRequest* RequestRecords::find(const CListCtrl& list, std::intptr_t address) const {
  const auto records = by_list_.find(&list);
  if (records == by_list_.end()) return nullptr;
  const auto record = records->second.find(address);
  return record != records->second.end() ? record->second.get() : nullptr;
}

void RequestRecords::keep(const CListCtrl& list, std::unique_ptr<const ApprovalRequest> record) {
  const std::intptr_t address = address_of(*record);
  by_list_[&list].emplace(address, std::move(record));
}

void RequestRecords::free(const CListCtrl& list, std::intptr_t address) {
  const auto records = by_list_.find(&list);
  if (records != by_list_.end()) records->second.erase(address);
}

RequestRecords& request_records() {
  static RequestRecords records;
  return records;
}

}  // namespace consoledb::docsec
