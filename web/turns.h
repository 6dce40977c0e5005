#pragma once

#include <boost/asio/awaitable.hpp>
#include <boost/asio/steady_timer.hpp>
#include <list>
#include <memory>
#include <optional>

namespace consoledb::web {

/// A bounded number of coroutines at once; the rest waits in its order, also in a bounded number.
class Turns {
  struct Waiter {
    boost::asio::steady_timer granted;
  };
  struct State {
    std::size_t free;
    std::size_t most_waiting;
    std::list<Waiter*> waiting{};
  };

 public:
  Turns(std::size_t at_once, std::size_t most_waiting)
      : state_(std::make_shared<State>(State{.free = at_once, .most_waiting = most_waiting})) {}

  /// Whoever holds it has the turn.
  class Turn {
   public:
    explicit Turn(std::shared_ptr<State> state) : state_(std::move(state)) {}
    Turn(Turn&&) = default;
    Turn& operator=(Turn&&) = delete;
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    ~Turn();

   private:
    std::shared_ptr<State> state_;
  };

  /// Waits for a turn. @return none where too many wait already
  boost::asio::awaitable<std::optional<Turn>> take();
  /// One without waiting, where there is one.
  std::optional<Turn> take_at_once();

 private:
  std::shared_ptr<State> state_;
};

}  // namespace consoledb::web
