#include "serverlink/server_messages.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "platform/last_error.h"
#include "platform/paths.h"
#include "query/guard.h"
#include "query/query.h"
#include "serverlink/message_window.h"

namespace consoledb::serverlink {
namespace {

/// A stop may have given this thread up during any call of the desktop, which may be gone since then.
void forward(Desktop& desktop, const platform::StopSignal& stop, int code, const void* data, std::size_t size) {
  if (stop.raised()) return;
  const CString caption = message_window_caption();
  void* const window = desktop.find_window(caption.GetString());
  if (stop.raised() || !desktop.is_window(window) || stop.raised()) return;
  desktop.forward_message(window, static_cast<std::uintptr_t>(code), data, static_cast<std::uint32_t>(size));
}

void forward(Desktop& desktop, const platform::StopSignal& stop, const Message& message) {
  forward(desktop, stop, message.code, message.payload.data(), message.payload.size());
}

void write_netstat(const std::string& text) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(platform::open_to_replace("netstat.txt"), &std::fclose);
  if (file != nullptr) std::fwrite(text.data(), 1, text.size(), file.get());
}

void answer_to_remote_assistance(Desktop& desktop, const platform::StopSignal& stop, const Message& message) {
  if (message.parameter != 0) {
    forward(desktop, stop, message.code, nullptr, 0);
  } else {
    desktop.show_message_box("该用户谢绝了您的远程协助请求，如果需要可以使用强制远程协助。", "拒绝",
                             message_box::plain);
  }
}

/// The name of a client, on the connection that the console's thread uses; it is free again on return.
std::optional<CString> user_name(int hdid, const platform::StopSignal& stop) {
  Rows rows = query_unless(stop, main_db(), "Console!ReceiveThread(LPVOID Lparam)113  ",
                           "Select UserName from QD_client_Info where HDID=%d", hdid);
  for (const Row& row : rows) return row.text(0);
  return std::nullopt;
}

void remote_message_was_received(Desktop& desktop, int hdid, const platform::StopSignal& stop) noexcept {
  guarded("Console!ReceiveThread(LPVOID Lparam)113   error:%d\n", [&] {
    const std::optional<CString> name = user_name(hdid, stop);
    if (!name || stop.raised()) return;
    CString text;
    text.Format("<%s> 收到了消息。", name->GetString());
    desktop.show_message_box(text.GetString(), "远程消息", message_box::plain);
  });
}

}  // namespace

void handle(const Message& message, Desktop& desktop, const platform::StopSignal& stop) noexcept {
  try {
    switch (message.code) {
      case 101:
        write_netstat(message.payload);
        forward(desktop, stop, message);
        break;
      case 102:
      case 103:
      case 104:
      case 105:
      case 131:
        forward(desktop, stop, message);
        break;
      case 111:
        answer_to_remote_assistance(desktop, stop, message);
        break;
      case 113:
        remote_message_was_received(desktop, message.parameter, stop);
        break;
      case 135:
        desktop.write_debug_text("Console!文件全盘加密解密");
        forward(desktop, stop, message);
        break;
      case 145:
        desktop.write_debug_text("Console!网络共享文件");
        forward(desktop, stop, message);
        break;
      default:
        break;
    }
  } catch (...) {
    write_debug_text(desktop, stop, "Console!接收异常:%d");
  }
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"

void write_debug_text(Desktop& desktop, const platform::StopSignal& stop, const char* format) noexcept {
  if (stop.raised()) return;
  guarded_silently(false, [&] {
    CString text;
    text.Format(format, platform::last_error());
    desktop.write_debug_text(text.GetString());
    return true;
  });
}

#pragma GCC diagnostic pop

}  // namespace consoledb::serverlink
