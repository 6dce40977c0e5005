/// @file
/// The deletion of records that are older than their clean-up setting keeps them.

#include <algorithm>
#include <chrono>

#include "console/border.h"
#include "console/catalogue.h"
#include "console/clean_up_kinds.h"
#include "console/database.h"
#include "console/record_filter.h"

namespace consoledb::console {
namespace {

constexpr int most_counted = 1'000'000;

/// Records of a kind that are to be deleted: those before a day.
struct Outdated {
  const CleanUpKind* kind;
  int days;
  std::string before;   ///< a day, which is less than each of its times, also as a text
  int last_number = 0;  ///< of a table in the order of numbers: none stands behind this one

  [[nodiscard]] std::string time() const { return "T." + kind->where->time; }
  /// The tables and conditions behind "from", with more conditions on the order.
  [[nodiscard]] std::string rows(const std::string& further = "") const {
    const AgingTable& where = *kind->where;
    if (where.by_number) {
      // A text that is no time is null to a query, and the year 0 to a deletion.
      const std::string read_time = "cast(" + time() + " as datetime)";
      return where.table + " T where T.ID<=" + std::to_string(last_number) + further + " and " + read_time + "<'" +
             before + "' and " + read_time + ">='1000-01-01'";
    }
    return where.table + " T where " + time() + "<'" + before + "' and " + time() + ">='1000-01-01'" + further;
  }
};

std::string day_before_today(int days) {
  const auto rows =
      find_rows("1", std::vector<std::string>{"curdate()-interval " + std::to_string(days) + " day"}, "dual");
  return rows.empty() ? "" : shown(rows[0].texts[0]);
}

/// The kinds that were named, or all that are not kept for ever. @throws Failure where a named one is
std::vector<Outdated> outdated(const Arguments& given) {
  const std::vector<std::string>& named = given.texts("kind");
  const CleanUpSettings settings = read_clean_up();
  std::vector<Outdated> all;
  for (std::size_t at = 0; at < settings.size(); ++at) {
    const CleanUpKind& kind = clean_up_kinds()[at];
    const bool is_named = std::ranges::find(named, kind.name) != named.end();
    if (!named.empty() && !is_named) continue;
    const std::string day = settings[at] > 0 && kind.where ? day_before_today(settings[at]) : "";
    if (day.empty()) {
      if (is_named) throw Failure(Text{"{}：保留全部", "{}: all are kept"}.with(kind.title));
      continue;
    }
    Outdated& added = all.emplace_back(Outdated{.kind = &kind, .days = settings[at], .before = day});
    if (kind.where->by_number) added.last_number = number_at(kind.where->table, added.before, false);
  }
  return all;
}

/// A line for each kind of which there are any.
Text confirmation(const Arguments& given, int /*target*/) {
  Text lines;
  for (const Outdated& old : outdated(given)) {
    const int count = count_rows(old.rows(), most_counted);
    if (count == 0) continue;
    const Text line = (count == most_counted ? Text{"\n  {}：{} 之前的，{} 条以上", "\n  {}: before {}, {} or more"}
                                             : Text{"\n  {}：{} 之前的 {} 条", "\n  {}: before {}, {}"})
                          .with(old.kind->title)
                          .with(old.before)
                          .with(count);
    lines.zh += line.zh;
    lines.en += line.en;
  }
  if (lines.empty()) return {"没有超过保留天数的记录", "no records are older than they are kept"};
  return Text{"删除记录：{}", "deletes records:{}"}.with(lines);
}

/// Deletes a slice of records a step. A slice that takes long is followed by smaller ones, so that the clients' reports
/// never wait for long; what a slice deleted is told by counts before and after, since the deletion itself tells
/// nothing.
class Retention final : public Task {
 public:
  explicit Retention(std::vector<Outdated> kinds) : kinds_(std::move(kinds)), deleted_(kinds_.size()) {
    for (const Outdated& old : kinds_) total_ += count_rows(old.rows(), most_counted);
  }

  bool step() override {
    if (at_ < kinds_.size() && !delete_slice(kinds_[at_])) {
      ++at_;
      down_to_.clear();
      after_number_ = 0;
    }
    return at_ < kinds_.size();
  }

  [[nodiscard]] Progress progress() const override {
    Progress progress{.rows = sum()};
    if (total_ > 0) progress.percent = static_cast<int>(std::min(100LL, 100 * sum() / total_));
    if (at_ < kinds_.size()) progress.at = kinds_[at_].kind->title;
    return progress;
  }

  [[nodiscard]] Text told() const override {
    Text told;
    for (std::size_t at = 0; at < kinds_.size(); ++at) {
      if (deleted_[at] == 0) continue;
      const Text line = Text{"{}：已删除 {} 条\n", "{}: {} deleted\n"}.with(kinds_[at].kind->title).with(deleted_[at]);
      told.zh += line.zh;
      told.en += line.en;
    }
    if (told.empty()) return {"没有删除记录", "no records were deleted"};
    told.zh.pop_back();
    told.en.pop_back();
    return told;
  }

 private:
  [[nodiscard]] long long sum() const {
    long long all = 0;
    for (const long long rows : deleted_) all += rows;
    return all;
  }

  /// @return whether there may be more of the kind
  bool delete_slice(const Outdated& old) {
    bool is_last = false;
    const std::string slice = old.rows(next_slice(old, is_last));
    const int before = count_rows(slice, most_counted);
    if (before == 0) return !is_last;
    if (before > rows_) throw Failure(Text{"无法读取下一批记录", "the next records cannot be read"});
    const auto begin = std::chrono::steady_clock::now();
    for (const AgingTable::Part& part : old.kind->where->parts) {
      const std::string parts = part.table + " P join " + slice_with_parts(slice, part);
      execute_text("delete P from " + parts);
      require_none_left(count_rows(parts, most_counted));  // without its record nobody would find them
    }
    execute_text("delete T from " + slice);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - begin;
    const int left = count_rows(slice, most_counted);
    deleted_[at_] += before - left;
    require_none_left(left);
    constexpr double long_time = 0.5;
    constexpr double short_time = 0.2;
    constexpr int largest = 50'000;
    if (taken.count() > long_time) rows_ = std::max(1, rows_ / 2);
    if (taken.count() < short_time) rows_ = std::min(largest, rows_ * 2);
    return !is_last;
  }

  /// The condition of the next slice, from where the one before ended.
  std::string next_slice(const Outdated& old, bool& is_last) {
    const AgingTable& where = *old.kind->where;
    std::string from;
    if (where.by_number) {
      from = " and T.ID>" + std::to_string(after_number_);
    } else if (!down_to_.empty()) {
      from = " and " + old.time() + ">=" + down_to_;
    }
    const std::string order = where.by_number ? "T.ID" : old.time() + ",T.ID";
    const auto last = find_rows("T.ID", std::vector<std::string>{old.time()},
                                old.rows(from) + " order by " + order + " limit " + std::to_string(rows_ - 1) + ",1");
    is_last = last.empty();
    if (is_last) return from;
    const std::string number = std::to_string(last[0].key);
    if (where.by_number) {
      after_number_ = last[0].key;
      return from + " and T.ID<=" + number;
    }
    down_to_ = literal(last[0].texts[0]);
    return from + " and (" + old.time() + "<" + down_to_ + " or (" + old.time() + "=" + down_to_ +
           " and T.ID<=" + number + "))";
  }

  static std::string slice_with_parts(const std::string& slice, const AgingTable::Part& part) {
    const std::size_t where = slice.find(" where ");
    return slice.substr(0, where) + " on P." + part.column + "=T.ID" + slice.substr(where);
  }
  static void require_none_left(int rows) {
    if (rows > 0) throw Failure(Text{"有 {} 条未能删除", "{} could not be deleted"}.with(rows));
  }

  std::vector<Outdated> kinds_;
  std::vector<long long> deleted_;
  long long total_ = 0;
  std::size_t at_ = 0;
  int rows_ = 1000;      ///< of a slice
  std::string down_to_;  ///< a time that no record is older than, as a literal
  int after_number_ = 0;
};

std::string days_of(const Arguments& given, const std::string& /*name*/) {
  std::string text;
  for (const Outdated& old : outdated(given)) {
    text += (text.empty() ? "" : "；") + old.kind->title.zh + " " + old.before;
  }
  return text;
}

}  // namespace

std::vector<Action> retention_actions() {
  Parameter kind = {
      .name = "kind",
      .help = {"只清理这些种类；不给则清理所有设有天数的", "these kinds alone; otherwise all that have a setting"},
      .kind = Kind::choice,
      .many = true};
  for (const CleanUpKind& one : clean_up_kinds()) {
    if (one.where) kind.choices.push_back({one.name, one.title});
  }
  return {{.about = {.name = "clean-up",
                     .title = {"删除超过保留天数的记录", "delete the records that are older than they are kept"},
                     .module = Right::configuration,
                     .audience = Audience::administrators,
                     .parameters = {kind}},
           .beside = "cleanup",
           .confirmation = confirmation,
           .begin = [](const Arguments& given, int /*target*/) { return std::make_unique<Retention>(outdated(given)); },
           .log_action = "清理记录",
           .log_object = days_of}};
}

}  // namespace consoledb::console
