#include "serverlink/receiver.h"

#include "platform/last_error.h"
#include "serverlink/framing.h"
#include "serverlink/server_messages.h"

namespace consoledb::serverlink {
namespace {

constexpr int rest_milliseconds = 100;

using platform::Receipt;

/// The link at hand, held for one message, so that the message's bytes are never those of two connections.
class LinkSource final : public ByteSource {
 public:
  /// @param link where it is held
  LinkSource(const platform::StopSignal& stop, std::shared_ptr<Link>& link) noexcept : stop_(stop), link_(link) {
    link_ = current_link();
  }
  ~LinkSource() override { link_.reset(); }
  LinkSource(const LinkSource&) = delete;
  LinkSource& operator=(const LinkSource&) = delete;

  Receipt receive(void* buffer, std::size_t size, std::size_t& count, int milliseconds) override {
    if (link_ == nullptr) return Receipt::failed;
    const Receipt receipt = link_->socket.receive(buffer, size, count, milliseconds, &stop_);
    if (receipt == Receipt::data) has_begun_ = true;
    if (receipt == Receipt::data || receipt == Receipt::stopped) return receipt;
    return current_link() == link_ ? receipt : Receipt::closed;  // whatever a replaced one came to
  }

  /// The rest of a message that is left in the middle would be taken for the next one.
  void leave() const noexcept {
    if (has_begun_) link_->socket.shut_down();
  }

 private:
  const platform::StopSignal& stop_;
  std::shared_ptr<Link>& link_;
  bool has_begun_ = false;
};

Receipt read_from_link(Message& message, const platform::StopSignal& stop, std::shared_ptr<Link>& link) {
  LinkSource source(stop, link);
  const Receipt receipt = read_message(source, message);
  if (receipt == Receipt::stopped) source.leave();
  return receipt;
}

void receive_message(Desktop& desktop, const platform::StopSignal& stop, std::shared_ptr<Link>& link) {
  Message message;
  switch (read_from_link(message, stop, link)) {
    case Receipt::data:
      handle(message, desktop, stop);
      return;
    case Receipt::stopped:
      return;
    case Receipt::closed:
      break;
    case Receipt::timed_out:
    case Receipt::would_block:
    case Receipt::failed:
      write_debug_text(desktop, stop, "控制台 接收:%d");
      break;
  }
  stop.wait(rest_milliseconds);
}

}  // namespace

void receive_messages(Desktop& desktop, const platform::StopSignal& stop, std::shared_ptr<Link>& link) noexcept {
  while (!stop.raised()) {
    try {
      receive_message(desktop, stop, link);
    } catch (...) {
      write_debug_text(desktop, stop, "Console!接收异常1:%d");
    }
  }
}

}  // namespace consoledb::serverlink
