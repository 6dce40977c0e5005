#include "docsec/request_records.h"

namespace consoledb::docsec {

const ApprovalRequest* RequestRecords::find(const CListCtrl& list, std::intptr_t address) const {
  const auto records = by_list_.find(&list);
  if (records == by_list_.end()) return nullptr;
  const auto record = records->second.find(address);
  return record != records->second.end() ? record->second.get() : nullptr;
}

std::intptr_t RequestRecords::keep(const CListCtrl& list, const ApprovalRequest& request) {
  auto record = std::make_unique<const ApprovalRequest>(request);
  const auto address = reinterpret_cast<std::intptr_t>(record.get());
  by_list_[&list].emplace(address, std::move(record));
  return address;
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
