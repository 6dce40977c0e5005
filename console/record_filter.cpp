#include "console/record_filter.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "console/border.h"
#include "console/condition.h"
#include "console/database.h"
#include "console/scope.h"

namespace consoledb::console {
namespace {

bool is_number(const std::string& text) {
  return !text.empty() && text.size() <= 9 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// Conditions on clients and departments, or on accounts, gathered before they become numbers.
class Owners {
 public:
  explicit Owners(const RecordKind& kind)
      : kind_(kind), clauses_(kind.of_accounts ? own_clause("A.ID") : scope_clause("C.DepNameID")) {
    sees_all_ = clauses_.empty();
  }

  void add(const std::string& clause) {
    clauses_ += clause;
    has_others_ = true;
  }
  /// A condition on a column of the records that shows whose they are.
  void add(const Condition& condition) {
    has_others_ = has_others_ || by_name_;
    by_name_ = condition;
    Column column = *condition.column;
    const std::string in_record = kind_.owner();
    const std::string in_table = kind_.of_accounts ? "A.ID" : "C.HDID";
    for (std::size_t at = column.sql.find(in_record); at != std::string::npos; at = column.sql.find(in_record)) {
      column.sql.replace(at, in_record.size(), in_table);
    }
    clauses_ += clause_of({.column = &column, .comparison = condition.comparison, .value = condition.value});
  }

  /// Nothing where anybody's are asked for.
  [[nodiscard]] std::optional<std::vector<int>> find() const {
    if (clauses_.empty()) return std::nullopt;
    std::vector<int> numbers = find_numbers(kind_.of_accounts ? "A.ID" : "C.HDID", table() + " where 1=1" + clauses_);
    const std::vector<int> gone = find_gone();
    numbers.insert(numbers.end(), gone.begin(), gone.end());
    return numbers;
  }

 private:
  [[nodiscard]] std::string table() const {
    return kind_.of_accounts ? "QD_sys_AccountMan A"
                             : "QD_client_Info C left join QD_sys_DepartMent D on D.ID=C.DepNameID";
  }
  /// What is gone has no row: its records show its number in place of the name, to those who see all.
  [[nodiscard]] std::vector<int> find_gone() const {
    if (!sees_all_ || has_others_ || !by_name_ || !is_number(by_name_->value)) return {};
    const std::string& column = by_name_->column->name;
    if (column == "department" || column == "account") return {};
    const std::string key = kind_.of_accounts ? "ID" : "HDID";
    const std::string owners = kind_.of_accounts ? "QD_sys_AccountMan" : "QD_client_Info";
    const std::string whose =
        by_name_->comparison == "=" ? "=" + by_name_->value : " like " + pattern_of(by_name_->value);
    return find_numbers("G.owner", "(select distinct " + kind_.owner() + " owner from " + kind_.table +
                                       " T) G left join " + owners + " O on O." + key + "=G.owner where O." + key +
                                       " is null and G.owner" + whose);
  }

  const RecordKind& kind_;
  std::string clauses_;
  bool sees_all_ = false;
  std::optional<Condition> by_name_;
  bool has_others_ = false;  ///< conditions beside that one
};

void narrow(RecordFilter& filter, const std::string& first, const std::string& last) {
  if (!first.empty()) filter.first_time = std::max(filter.first_time, first);
  if (!last.empty()) filter.last_time = filter.last_time.empty() ? last : std::min(filter.last_time, last);
}

/// A second before or behind is told apart in the clause that follows; here the bounds may be wider by one.
void narrow_by(RecordFilter& filter, const Condition& condition) {
  const std::string first = first_second_of(condition.value);
  const std::string last = last_second_of(condition.value);
  if (condition.comparison == "=") narrow(filter, first, last);
  if (condition.comparison == ">=") narrow(filter, first, "");
  if (condition.comparison == ">") narrow(filter, last, "");
  if (condition.comparison == "<=") narrow(filter, "", last);
  if (condition.comparison == "<") narrow(filter, "", first);
}

void add_condition(const RecordKind& kind, const Condition& condition, RecordFilter& filter, Owners& owners) {
  const std::string& name = condition.column->name;
  const bool is_positive = condition.comparison == "=" || condition.comparison == "~";
  const std::string clause = clause_of(condition);
  const bool shows_owner = kind.of_accounts ? name == "account_id" || name == "account"
                                            : name == "hdid" || name == "department" || name == "user";
  if (name == "id" && condition.comparison == "=") {
    const int id = number_of(condition.value, 0, std::numeric_limits<int>::max());
    filter.first_id = std::max(filter.first_id, id);
    filter.last_id = std::min(filter.last_id, id);
  } else if (shows_owner && is_positive) {
    owners.add(condition);
  } else if (name == "time" && condition.comparison != "!=" && condition.comparison.find('~') == std::string::npos) {
    narrow_by(filter, condition);
    const bool is_exact = condition.comparison != "<" && condition.comparison != ">";
    if (!is_exact) filter.further += clause;
  } else {
    filter.further += clause;
  }
}

std::string folded(const CString& text) {
  std::string bytes(text.view());
  std::ranges::transform(bytes, bytes.begin(), [](unsigned char c) { return c < 0x80 ? std::tolower(c) : c; });
  return bytes;
}

/// The names, addresses and numbers that stand in a pasted list.
std::vector<std::string> entries_of(const std::vector<std::string>& texts) {
  std::vector<std::string> entries;
  for (std::string text : texts) {
    for (const char* separator : {"，", "；", "、", ";", "\t", "\r", "\n"}) {
      const std::string from(separator);
      for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from)) {
        text.replace(at, from.size(), ",");
      }
    }
    for (std::size_t start = 0; start <= text.size();) {
      const std::size_t end = std::min(text.find(',', start), text.size());
      const std::size_t first = text.find_first_not_of(' ', start);
      if (first < end) entries.push_back(text.substr(first, text.find_last_not_of(' ', end - 1) + 1 - first));
      start = end + 1;
    }
  }
  return entries;
}

/// Names of users and computers, addresses of both kinds, and numbers; what is none of a client's is told.
void add_named(const std::vector<std::string>& texts, RecordFilter& filter, Owners& owners) {
  const std::vector<std::string> entries = entries_of(texts);
  if (entries.empty()) wrong(Text{"没有给出终端", "no clients are given"});
  constexpr std::size_t most = 10'000;
  if (entries.size() > most) wrong(Text{"最多 {} 个", "{} at most"}.with(static_cast<long long>(most)));
  std::string literals;
  std::vector<int> numbers;
  for (const std::string& entry : entries) {
    literals += (literals.empty() ? "" : ",") + literal(entry);
    if (is_number(entry)) numbers.push_back(std::stoi(entry));
  }
  std::string named = is_one_of("C.HDID", numbers);
  for (const char* column : {"C.UserName", "C.PcName", "C.IP", "C.MAC"}) {
    named += " or " + std::string(column) + " in (" + literals + ")";
  }
  named = " and (" + named + ")";
  owners.add(named);

  const auto clients = find_all_rows("C.HDID", {"C.UserName", "C.PcName", "C.IP", "C.MAC"},
                                     "QD_client_Info C where 1=1" + scope_clause("C.DepNameID") + named);
  std::set<std::string> known;
  for (const FoundRow& client : clients) {
    known.insert(std::to_string(client.key));
    for (const CString& text : client.texts) known.insert(folded(text));
  }
  Text missing;
  for (const std::string& entry : entries) {
    if (known.contains(is_number(entry) ? std::to_string(std::stoi(entry)) : folded(typed(entry)))) continue;
    missing.zh += (missing.empty() ? "" : "、") + entry;
    missing.en += (missing.empty() ? "" : ", ") + entry;
  }
  if (clients.empty()) throw Failure(Text{"没有终端 {}", "there is no client {}"}.with(missing));
  if (missing.empty()) return;
  filter.notes.push_back(Text{"没有这些终端：{}", "there are no such clients: {}"}.with(missing));
}

/// That a text stands in one of the columns, as a person sees them.
std::string search_clause(const Columns& columns, const std::string& text) {
  std::string found;
  for (const Column& column : columns) {
    if (column.sql.empty()) continue;
    std::string clause;
    if (column.kind == ColumnKind::text || column.kind == ColumnKind::address) {
      clause = column.sql + " like " + pattern_of(text);
      for (const Text& word : column.words) {
        if (word.en.find(text) != std::string::npos) clause += " or " + column.sql + "=" + literal(word.zh);
      }
    } else if (column.kind == ColumnKind::number && is_number(text)) {
      clause = column.sql + "=" + std::to_string(std::stoi(text));
    }
    if (!clause.empty()) found += (found.empty() ? "" : " or ") + clause;
  }
  return " and (" + found + ")";
}

/// The times of accounts' records are texts without leading zeros, and the numbers stand for them.
void bound_by_number(const RecordKind& kind, RecordFilter& filter) {
  const std::string time = "cast(T.nTime as datetime)";
  if (!filter.first_time.empty()) {
    filter.first_id = std::max(filter.first_id, number_at(kind.table, filter.first_time, true));
    filter.further += " and " + time + ">='" + filter.first_time + "'";
  }
  if (!filter.last_time.empty()) {
    filter.last_id = std::min(filter.last_id, number_at(kind.table, filter.last_time, false));
    filter.further += " and " + time + "<='" + filter.last_time + "'";
  }
}

}  // namespace

int number_at(const std::string& table, const std::string& time, bool early) {
  const auto bound = [&](const char* direction) {
    const auto rows = find_rows("ID", std::vector<std::string>{}, table + " order by ID " + direction + " limit 1");
    return rows.empty() ? 0 : rows[0].key;
  };
  constexpr int probes = static_cast<int>(most_columns);
  constexpr int neighbours = 5;
  // Behind the last day of all there is none to spare.
  const std::string wanted = "ifnull('" + time + "'" + (early ? "-" : "+") + "interval 1 day,'" + time + "')";
  long long low = bound("asc");          // the wanted one is not before it
  long long high = bound("desc") + 1LL;  // nor behind it
  // The most of a few neighbours: some clock may have been wrong.
  const std::string majority =
      "(select sum(t<" + wanted + ")*2>count(*) from (select cast(nTime as datetime) t from " + table + " where ID>=";
  while (low < high) {
    std::vector<std::string> is_before;
    std::vector<long long> places;
    for (int probe = 1; probe <= probes; ++probe) {
      const long long place = low + (high - low) * probe / (probes + 1);
      if (!places.empty() && places.back() == place) continue;
      places.push_back(place);
      is_before.push_back(majority + std::to_string(place) + " order by ID limit " + std::to_string(neighbours) +
                          ") near)");
    }
    const auto rows = find_rows("1", is_before, "dual");
    if (rows.empty()) return early ? 0 : std::numeric_limits<int>::max();  // the failure is told in the log
    long long next_low = low;
    long long next_high = high;
    for (std::size_t at = 0; at < places.size(); ++at) {
      if (rows[0].number(at) != 0) {
        next_low = places[at] + 1;
      } else {
        next_high = std::min(next_high, places[at]);
      }
    }
    low = next_low;
    high = std::max(low, next_high);
  }
  if (!early) low += neighbours;
  return static_cast<int>(std::min<long long>(low, std::numeric_limits<int>::max()));
}

RecordFilter filter_of(const RecordKind& kind, const Arguments& given, const std::string& day) {
  RecordFilter filter;
  Owners owners(kind);
  const Columns columns = kind.all_columns();
  if (!day.empty()) narrow(filter, first_second_of(day), last_second_of(day));
  if (given.has("from")) narrow(filter, first_second_of(given.text("from")), "");
  if (given.has("to")) narrow(filter, "", last_second_of(given.text("to")));
  if (given.has("at") && kind.of_accounts) narrow(filter, "", last_second_of(given.text("at")));
  if (given.has("client")) owners.add(" and C.HDID=" + std::to_string(given.number("client")));
  if (given.has("department")) {
    owners.add(department_clause("C.DepNameID", given.number("department"), given.has("below")));
  }
  for (const std::string& condition : given.texts("where")) {
    add_condition(kind, parse_condition(columns, condition), filter, owners);
  }
  if (given.has("of")) add_named(given.texts("of"), filter, owners);
  if (given.has("search")) filter.further += search_clause(columns, given.text("search"));
  filter.owners = owners.find();
  if (kind.of_accounts) bound_by_number(kind, filter);
  return filter;
}

}  // namespace consoledb::console
