#include "web/logon_brake.h"

#include <algorithm>
#include <utility>

#include "web/names.h"

namespace consoledb::web {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t most_remembered = 10'000;
constexpr auto forgotten_after = 15min;
constexpr int most_logged_an_hour = 100;

constexpr char account_mark = 'a';
constexpr char address_mark = 'i';

/// How many attempts are free: an address may be that of a whole floor.
int free_attempts(char mark) { return mark == account_mark ? 3 : 10; }
constexpr auto longest_wait = 30s;

/// Names that the database may take for the same are one.
std::pair<char, std::string> key_of_account(std::string account) {
  while (account.ends_with(' ')) account.pop_back();
  return {account_mark, lower(std::move(account))};
}

std::pair<char, std::string> key_of_address(const std::string& address) { return {address_mark, network_of(address)}; }

}  // namespace

LogonBrake::Clock::time_point LogonBrake::next(const Key& key, const Failures& failures) {
  const int beyond = failures.count - free_attempts(key.first);
  if (beyond < 0) return failures.last;
  return failures.last + std::min<Clock::duration>(longest_wait, 1s * (1 << std::min(beyond, 5)));
}

int LogonBrake::seconds_to_wait(const std::string& account, const std::string& address, Clock::time_point now) {
  Clock::duration wait{};
  for (const Key& key : {key_of_account(account), key_of_address(address)}) {
    const auto found = failures_.find(key);
    if (found != failures_.end()) wait = std::max(wait, next(key, found->second) - now);
  }
  return static_cast<int>(std::chrono::ceil<std::chrono::seconds>(wait).count());
}

void LogonBrake::begin(const std::string& account, const std::string& address, Clock::time_point now) {
  forget(now);
  for (const Key& key : {key_of_account(account), key_of_address(address)}) {
    Failures& failures = failures_[key];
    ++failures.count;
    failures.last = now;
  }
}

void LogonBrake::give_back(const Key& key) {
  const auto found = failures_.find(key);
  if (found != failures_.end() && --found->second.count <= 0) failures_.erase(found);
}

void LogonBrake::succeed(const std::string& account, const std::string& address) {
  failures_.erase(key_of_account(account));
  // Whoever has an account does not thereby get free attempts at others'.
  give_back(key_of_address(address));
}

void LogonBrake::withdraw(const std::string& account, const std::string& address) {
  give_back(key_of_account(account));
  give_back(key_of_address(address));
}

void LogonBrake::forget(Clock::time_point now) {
  std::erase_if(failures_, [&](const auto& one) { return one.second.last + forgotten_after < now; });
  while (failures_.size() > most_remembered) {
    failures_.erase(std::ranges::min_element(failures_, {}, [](const auto& one) { return one.second.last; }));
  }
}

bool LogonBrake::may_be_logged(Clock::time_point now) const {
  return now - hour_ >= 1h || logged_ < most_logged_an_hour;
}

void LogonBrake::count_refusal(Clock::time_point now) {
  if (now - hour_ >= 1h) {
    hour_ = now;
    logged_ = 0;
  }
  ++logged_;
}

}  // namespace consoledb::web
