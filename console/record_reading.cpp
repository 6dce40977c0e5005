#include "console/record_reading.h"

#include <algorithm>

#include "console/border.h"
#include "console/condition.h"
#include "console/database.h"
#include "console/record_query.h"

namespace consoledb::console {
namespace {

constexpr int most_id = std::numeric_limits<int>::max();
constexpr int first_window = 20'000;
/// In so many records of anybody's none of the owners' own: theirs are counted then, and few read at once.
constexpr int long_silence = 300'000;

[[noreturn]] void no_position(const std::string& text) {
  wrong(Text{"“{}”不是这种记录的翻页位置", "\"{}\" is no position among these records"}.with(printable(text)));
}

/// Where a page ended: "20261124125548.123" (or "123" of accounts' records), and "2000/123" in a sorted list, in which
/// records that came after the first page, whose numbers are larger than the second one, have no place.
struct Position {
  std::optional<RecordKey> key{};
  int skipped = 0;
  int largest_id = 0;
};

std::string written(const RecordKey& key) {
  std::string text = key.time;
  std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
  return text + (text.empty() ? "" : ".") + std::to_string(key.id);
}

RecordKey key_of(const std::string& text, const RecordKind& kind) {
  constexpr std::size_t time_digits = 14;
  const std::size_t point = text.find('.');
  if ((point == std::string::npos) != kind.of_accounts) no_position(text);
  if (kind.of_accounts) return {.id = number_of(text, 0, most_id)};
  if (point != time_digits) no_position(text);
  const std::string time = text.substr(0, 4) + "-" + text.substr(4, 2) + "-" + text.substr(6, 2) + " " +
                           text.substr(8, 2) + ":" + text.substr(10, 2) + ":" + text.substr(12, 2);
  const bool is_zero = time == "0000-00-00 00:00:00";  // as clients report where they know no time
  return {.time = is_zero ? time : first_second_of(time), .id = number_of(text.substr(point + 1), 0, most_id)};
}

Position position_of(const std::string& text, const RecordKind& kind) {
  if (text.empty()) return {};
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos) return {.key = key_of(text, kind)};
  return {.skipped = number_of(text.substr(0, slash), 1, most_sorted),
          .largest_id = number_of(text.substr(slash + 1), 0, most_id)};
}

/// How far apart keys are: about in days, or in numbers.
double measure(const RecordKey& key) {
  if (key.time.empty()) return key.id;
  const auto part = [&](std::size_t at, std::size_t digits) { return std::stoi(key.time.substr(at, digits)); };
  return 31.0 * (12 * part(0, 4) + part(5, 2)) + part(8, 2) + part(11, 2) / 24.0;
}

class RecordReading final : public Reading {
 public:
  RecordReading(const RecordKind& kind, const ViewRequest& request, const std::string& day_alone)
      : request_(request),
        filter_(filter_of(kind, request.given, day_alone)),
        query_(kind, filter_),
        columns_(kind.all_columns()) {
    const Position position = position_of(request.given.text("older-than"), kind);
    older_than_ = position.key;
    skipped_ = position.skipped;
    if (skipped_ > 0) filter_.last_id = std::min(filter_.last_id, position.largest_id);
    if (older_than_ || kind.of_accounts || !request.given.has("at")) return;
    older_than_ = RecordKey{.time = last_second_of(request.given.text("at")), .id = most_id};
  }

  bool step(Page& page) override;
  [[nodiscard]] Progress progress() const override;

 private:
  void begin(Page& page);
  void count(Page& page);
  bool is_sorted() const { return sorted_by_ != nullptr; }
  bool is_one_number() const { return filter_.first_id == filter_.last_id; }
  bool step_sorted(Page& page);
  bool step_by_time(Page& page);
  void choose_window();
  bool end_window(std::size_t found, Page& page);
  [[nodiscard]] RecordIndex index_for(long long rows) const;

  const ViewRequest& request_;
  RecordFilter filter_;
  RecordQuery query_;
  Columns columns_;

  bool has_begun_ = false;
  int counted_ = most_sorted + 1;  ///< how many the index finds, up to one more than are sorted
  RecordIndex index_ = RecordIndex::by_time;
  const Column* sorted_by_ = nullptr;
  bool descending_ = false;
  std::vector<int> ids_;  ///< of a sorted list, what is still to be read
  int skipped_ = 0;

  std::optional<RecordKey> older_than_;
  // A window of time: the records of all clients down to a key, so many at most.
  bool is_one_window_ = false;
  bool is_in_window_ = false;
  std::optional<RecordKey> down_to_;
  int window_ = 0;
  std::size_t found_in_window_ = 0;
  long long searched_ = 0;

  long long rows_ = 0;
  double newest_ = 0;
  double oldest_ = 0;
};

/// The index that finds the filter's records among so many of anybody's.
RecordIndex RecordReading::index_for(long long rows) const {
  if (is_one_number()) return RecordIndex::by_number;
  // To look an owner up takes as long as to pass over so many records.
  constexpr long long rows_an_owner = 60;
  const bool by_owner = filter_.owners && rows > rows_an_owner * static_cast<long long>(filter_.owners->size());
  return by_owner ? RecordIndex::by_owner : RecordIndex::by_time;
}

void RecordReading::count(Page& page) {
  const bool has_period = !filter_.first_time.empty() || !filter_.last_time.empty();
  const long long rows = filter_.owners && has_period ? query_.count_anybodys(most_sorted + 1) : 0;
  index_ = filter_.owners && (!has_period || rows > most_sorted) ? index_for(std::numeric_limits<long long>::max())
                                                                 : index_for(rows);
  counted_ = query_.count({}, index_, most_sorted + 1);
  if (!request_.given.has("count")) return;
  const bool or_more = counted_ > most_sorted;
  const int found = filter_.further.empty() ? counted_ : query_.count_found(index_, most_sorted);
  page.count = Count{.rows = std::min(found, most_sorted), .or_more = or_more};
}

void RecordReading::begin(Page& page) {
  page.table.emplace(Table{.columns = columns_});
  page.notes = filter_.notes;
  const Arguments& given = request_.given;
  if (filter_.is_empty()) {
    if (given.has("count")) page.count = Count{};
    return;
  }
  constexpr std::size_t few_owners = 200;
  if (given.has("sort")) {
    sorted_by_ = &column_of(columns_, given.text("sort"));
    descending_ = given.has("descending");
    if (sorted_by_->sql.empty() && sorted_by_->order.empty()) {
      wrong(Text{"不能按列“{}”排序", "nothing is sorted by the column \"{}\""}.with(sorted_by_->name));
    }
    if (sorted_by_->name == "time" && descending_) sorted_by_ = nullptr;  // they come so
  }
  const bool is_searched = !filter_.further.empty();
  const bool has_few_owners = filter_.owners && filter_.owners->size() <= few_owners;
  if (is_sorted() || is_searched || given.has("count") || request_.all || has_few_owners) count(page);

  if (is_sorted() && counted_ > most_sorted) {
    page.notes.push_back(
        Text{"超过 {} 条，按时间排列；请给出时间段（--from、--to）再排序",
             "there are more than {}, so they are in the order of time: name a period (--from, --to) to "
             "sort them"}
            .with(most_sorted));
    sorted_by_ = nullptr;
  }
  if (is_sorted() && older_than_) {
    if (given.has("older-than")) {
      sorted_by_ = nullptr;  // the page before was in the order of time: there were more
    } else {
      page.notes.push_back(Text{"已排序，不从该日开始", "the list is sorted, so it does not begin with that day"});
    }
  }
  if (is_sorted()) {
    if (skipped_ == 0) filter_.last_id = std::min(filter_.last_id, query_.largest_id());
    // One more tells whether there are further ones.
    const int wanted = request_.all ? most_sorted : request_.limit + 1;
    ids_ = query_.sorted(index_, *sorted_by_, descending_, skipped_, wanted);
    return;
  }
  if (skipped_ > 0) no_position(given.text("older-than"));
  constexpr int first_searched = 5'000;
  window_ = is_searched && !request_.all ? first_searched : first_window;
  const bool is_of_one = filter_.owners && filter_.owners->size() == 1 && !is_searched;
  is_one_window_ = is_of_one || is_one_number() || !(is_searched || filter_.owners) || counted_ <= first_window;
  if (request_.all && counted_ > most_sorted) {
    if (const auto oldest = query_.oldest()) oldest_ = measure(*oldest);
  }
}

bool RecordReading::step(Page& page) {
  if (!has_begun_) {
    has_begun_ = true;
    begin(page);
    if (filter_.is_empty()) return false;
  }
  const std::size_t before = page.table->rows.size();
  const bool more = is_sorted() ? step_sorted(page) : step_by_time(page);
  rows_ += static_cast<long long>(page.table->rows.size() - before);
  return more;
}

bool RecordReading::step_sorted(Page& page) {
  const std::size_t wanted = std::min(ids_.size(), static_cast<std::size_t>(request_.all ? most_rows : request_.limit));
  const auto end = ids_.begin() + static_cast<std::ptrdiff_t>(wanted);
  std::ranges::move(query_.read({ids_.begin(), end}), std::back_inserter(page.table->rows));
  ids_.erase(ids_.begin(), end);
  if (request_.all) return !ids_.empty();
  if (!ids_.empty()) {
    page.older = std::to_string(skipped_ + request_.limit) + "/" + std::to_string(filter_.last_id);
  }
  return false;
}

/// Windows grow until one holds what is wanted: the newest records of some clients stand in the first, and an account
/// whose clients have reported nothing for long is not looked for record by record.
void RecordReading::choose_window() {
  is_in_window_ = true;
  found_in_window_ = 0;
  down_to_ = is_one_window_ ? std::nullopt : query_.key_behind({.older_than = older_than_}, window_);
  if (!is_one_window_) index_ = index_for(window_);
  if (is_one_window_ && (!filter_.owners || is_one_number())) index_ = index_for(0);
}

/// @return whether there are older windows to look into
bool RecordReading::end_window(std::size_t found, Page& page) {
  is_in_window_ = false;
  if (!down_to_) {
    page.older.clear();
    return false;
  }
  const bool is_searched = !filter_.further.empty();
  if (is_searched && !request_.all) {
    searched_ +=
        filter_.owners ? query_.count({.older_than = older_than_, .down_to = down_to_}, index_, most_sorted) : window_;
  }
  older_than_ = down_to_;
  page.older = written(*older_than_);
  if (counted_ > most_sorted && searched_ >= most_sorted) {
    page.notes.push_back(
        Text{"只在最新的 {} 条中查找，至 {}；请给出时间段（--from、--to）或接着查找更早的",
             "the newest {} were searched, back to {}: name a period (--from, --to), or go on behind them"}
            .with(searched_)
            .with(older_than_->time.empty() ? std::to_string(older_than_->id) : older_than_->time));
    return false;
  }
  if (found == 0 && !is_searched && filter_.owners && window_ >= long_silence &&
      query_.count({.older_than = older_than_}, RecordIndex::by_owner, first_window + 1) <= first_window) {
    is_one_window_ = true;
    index_ = RecordIndex::by_owner;
    return true;
  }
  constexpr int widest_searched = 50'000;
  constexpr int widest = 100'000'000;
  const int growth = found == 0 && !is_searched ? 16 : found < static_cast<std::size_t>(most_rows) ? 4 : 1;
  window_ = std::min(window_ > widest / growth ? widest : window_ * growth, is_searched ? widest_searched : widest);
  if (is_searched && !request_.all) {
    window_ = std::min(window_, std::max(1000, most_sorted - static_cast<int>(searched_)));
  }
  return true;
}

bool RecordReading::step_by_time(Page& page) {
  if (!is_in_window_) choose_window();
  const std::size_t before = request_.all ? 0 : page.table->rows.size();
  const std::size_t wanted = static_cast<std::size_t>(request_.all ? most_rows : request_.limit) - before;
  const RecordSpan span{.older_than = older_than_, .down_to = down_to_};
  std::vector<Table::Row> rows = query_.read(span, index_, static_cast<int>(wanted) + 1);
  if (newest_ == 0 && !rows.empty()) newest_ = measure(query_.key_of(rows[0]));
  const bool is_full = rows.size() > wanted;
  if (is_full) rows.resize(wanted);
  found_in_window_ += rows.size();
  const std::optional<RecordKey> last = rows.empty() ? std::nullopt : std::optional(query_.key_of(rows.back()));
  std::ranges::move(rows, std::back_inserter(page.table->rows));
  if (!is_full) return end_window(found_in_window_, page);
  if (last) older_than_ = last;
  if (!older_than_) older_than_ = RecordKey{};
  page.older = written(*older_than_);
  return request_.all;
}

Progress RecordReading::progress() const {
  Progress progress{.rows = rows_};
  if (!request_.all || rows_ == 0) return progress;
  if (counted_ <= most_sorted && filter_.further.empty()) {
    progress.percent = static_cast<int>(100 * rows_ / std::max(counted_, 1));
  } else if (oldest_ < newest_ && older_than_) {
    progress.percent = static_cast<int>(100 * (newest_ - measure(*older_than_)) / (newest_ - oldest_));
  }
  if (older_than_ && !older_than_->time.empty()) progress.at = Text{older_than_->time, older_than_->time};
  return progress;
}

}  // namespace

std::unique_ptr<Reading> read_records(const RecordKind& kind, const ViewRequest& request, const std::string& day) {
  return std::make_unique<RecordReading>(kind, request, day);
}

}  // namespace consoledb::console
