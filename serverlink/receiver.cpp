#include "serverlink/receiver.h"

#include "platform/last_error.h"
#include "serverlink/framing.h"
#include "serverlink/link.h"
#include "serverlink/messages.h"

namespace consoledb::serverlink {
namespace {

constexpr int rest_milliseconds = 100;

/// One link, held for one message, so that the message's bytes are never those of two connections.
class LinkSource final : public ByteSource {
 public:
  explicit LinkSource(const platform::StopSignal& stop) noexcept : stop_(stop), link_(current_link()) {}

  Outcome receive(char* buffer, std::size_t size, std::size_t& count) override {
    if (link_ == nullptr) return Outcome::failed;
    switch (link_->socket.receive(buffer, size, count, receive_milliseconds, &stop_)) {
      case platform::Receipt::data:
        has_begun_ = true;
        return Outcome::bytes;
      case platform::Receipt::closed:
        return Outcome::nothing;
      case platform::Receipt::would_block:
        return Outcome::would_block;
      case platform::Receipt::stopped:
        return Outcome::stopped;
      case platform::Receipt::timed_out:
      case platform::Receipt::failed:
        break;
    }
    return Outcome::failed;
  }

  /// The rest of a message that is left in the middle would be taken for the next one.
  void leave() noexcept {
    if (has_begun_) link_->socket.shut_down();
  }

  Outcome rest() override {
    if (stop_.wait(rest_milliseconds)) return Outcome::stopped;
    return current_link() == link_ ? Outcome::bytes : Outcome::failed;
  }

 private:
  const platform::StopSignal& stop_;
  std::shared_ptr<Link> link_;
  bool has_begun_ = false;
};

void receive_message(Desktop& desktop, const platform::StopSignal& stop) {
  Message message;
  Reading reading = Reading::no_header;
  {
    LinkSource source(stop);
    reading = read_message(source, message);
    if (reading == Reading::stopped) source.leave();
  }
  if (reading == Reading::message) handle(message, desktop, stop);
  if (reading != Reading::no_header) return;
  write_debug_text(desktop, stop, "控制台 接收:%d");
  stop.wait(rest_milliseconds);
}

}  // namespace

void receive_messages(Desktop& desktop, const platform::StopSignal& stop) noexcept {
  while (!stop.raised()) {
    try {
      receive_message(desktop, stop);
    } catch (...) {
      write_debug_text(desktop, stop, "Console!接收异常1:%d");
    }
  }
}

}  // namespace consoledb::serverlink
