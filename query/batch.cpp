#include "query/batch.h"

#include <algorithm>

#include "platform/last_error.h"

namespace consoledb {
namespace {

constexpr std::size_t most_statements = 256;

}  // namespace

void Answer::finish() noexcept {
  Exchange* const exchange = close();
  if (exchange == nullptr) return;
  const platform::LastErrorKeeper keeper;
  ok_ = exchange->leave_result();
  if (!ok_) log_.result_failed(exchange->error());
}

Answers::Answers(Connection& connection, std::vector<LookUp> look_ups, std::span<const int> numbers)
    : connection_(connection),
      look_ups_(std::move(look_ups)),
      numbers_(numbers),
      count_(numbers.size() * look_ups_.size()),
      round_size_(most_statements) {}

Statement Answers::statement(std::size_t index) {
  LookUp& look_up = look_ups_[index % look_ups_.size()];
  look_up.values[look_up.varying] = numbers_[index / look_ups_.size()];
  return {look_up.sql, look_up.values};
}

void Answers::advance() {
  answer_.finish();
  ++next_;
  open_answer();
}

/// Leads to the answer at hand, among those of the text that was sent or of a new one.
void Answers::open_answer() {
  const bool all_answered = next_ == round_end_;
  if (exchange_ && (all_answered || exchange_->broken())) end_round(all_answered && !exchange_->broken());
  if (ended()) return;
  answer_.index_ = next_ / look_ups_.size();
  answer_.look_up_ = next_ % look_ups_.size();
  answer_.log_ = look_ups_[answer_.look_up_].log;
  answer_.ok_ = false;
  if (!exchange_) {
    send();
    return;
  }
  switch (exchange_->next_result()) {
    case Exchange::Next::result:
      open_result();
      break;
    case Exchange::Next::failed:
      answer_.log_.query_failed(exchange_->error());
      end_round(false);
      break;
    case Exchange::Next::none:  // the server has broken off, and says so no clearer
      end_round(false);
      send();
      break;
  }
}

void Answers::send() {
  Statement text = statement(next_);
  round_end_ = std::min(next_ + round_size_, count_);
  for (std::size_t i = next_ + 1; i < round_end_; ++i) text.join(statement(i));

  exchange_.emplace(connection_);
  if (exchange_->send(text)) {
    open_result();
  } else {
    answer_.log_.query_failed(exchange_->error());
    end_round(false);
  }
}

void Answers::open_result() {
  answer_.ok_ = exchange_->open_result();
  if (answer_.ok_) {
    answer_.read_from(*exchange_);
  } else {
    answer_.log_.result_failed(exchange_->error());
  }
}

void Answers::end_round(bool whole) noexcept {
  const platform::LastErrorKeeper keeper;
  exchange_.reset();
  round_size_ = whole ? std::min(2 * round_size_, most_statements) : 1;
}

}  // namespace consoledb
