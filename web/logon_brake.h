#pragma once

#include <chrono>
#include <map>
#include <string>

namespace consoledb::web {

/// Slows down attempts to log on, by account and by address: after some that failed each one more doubles how long the
/// next one has to wait.
class LogonBrake {
 public:
  using Clock = std::chrono::steady_clock;

  /// @return how many seconds it still has to wait; 0: it may be tried
  int seconds_to_wait(const std::string& account, const std::string& address, Clock::time_point now);
  /// An attempt begins. It counts as one that failed until it succeeds, so that those at the same time count too.
  void begin(const std::string& account, const std::string& address, Clock::time_point now);
  void succeed(const std::string& account, const std::string& address);
  /// It could not be tried.
  void withdraw(const std::string& account, const std::string& address);
  /// Whether a failure may still be written into the operation log: a bounded number an hour.
  [[nodiscard]] bool may_be_logged(Clock::time_point now) const;
  void count_refusal(Clock::time_point now);

 private:
  struct Failures {
    int count = 0;
    Clock::time_point last{};
  };
  using Key = std::pair<char, std::string>;
  [[nodiscard]] static Clock::time_point next(const Key& key, const Failures& failures);
  void give_back(const Key& key);
  void forget(Clock::time_point now);

  std::map<Key, Failures> failures_;
  Clock::time_point hour_{};
  int logged_ = 0;
};

}  // namespace consoledb::web
