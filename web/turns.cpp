#include "web/turns.h"

#include <boost/asio/redirect_error.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace consoledb::web {

namespace asio = boost::asio;

Turns::Turn::~Turn() {
  if (!state_) return;
  if (state_->waiting.empty()) {
    ++state_->free;
    return;
  }
  Waiter* next = state_->waiting.front();
  state_->waiting.pop_front();
  next->granted.cancel();
}

std::optional<Turns::Turn> Turns::take_at_once() {
  if (state_->free == 0) return std::nullopt;
  --state_->free;
  return std::optional<Turn>(std::in_place, state_);
}

asio::awaitable<std::optional<Turns::Turn>> Turns::take() {
  if (auto turn = take_at_once()) co_return turn;
  const std::shared_ptr<State> state = state_;
  if (state->waiting.size() >= state->most_waiting) co_return std::nullopt;
  Waiter waiter{asio::steady_timer(co_await asio::this_coro::executor, asio::steady_timer::time_point::max())};
  state->waiting.push_back(&waiter);
  // A coroutine that ends while it waits, with the server, is handed no turn.
  const std::shared_ptr<void> leave(nullptr, [&](void*) { state->waiting.remove(&waiter); });
  boost::system::error_code cancelled;
  co_await waiter.granted.async_wait(asio::redirect_error(asio::use_awaitable, cancelled));
  co_return std::optional<Turn>(std::in_place, state);
}

}  // namespace consoledb::web
