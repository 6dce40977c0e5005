#include <array>
#include <cstddef>
#include <utility>

#include "consoledb/serverlink.h"
#include "platform/never_destroyed.h"
#include "platform/thread.h"
#include "query/guard.h"
#include "serverlink/heartbeat.h"
#include "serverlink/link.h"
#include "serverlink/listeners.h"
#include "serverlink/receiver.h"
#include "session/installed_desktop.h"

namespace consoledb {
namespace {

using platform::Thread;

/// What the threads of one start share, and own: one that was given up keeps it, and its raised signal.
struct Run {
  platform::StopSignal stop;
  Desktop& desktop = consoledb::desktop();
  std::shared_ptr<serverlink::Link> receivers_link;
};

constexpr std::size_t thread_count = 4;
using Body = void (*)(Run&);
constexpr std::array<Body, thread_count> bodies = {
    [](Run& run) { serverlink::receive_messages(run.desktop, run.stop, run.receivers_link); },
    [](Run& run) { serverlink::send_heartbeats(run.stop); },
    [](Run& run) { serverlink::drop_datagrams(serverlink::datagram_port, run.stop); },
    [](Run& run) { serverlink::drop_connections(serverlink::stream_port, run.stop); },
};

/// The console's thread only.
struct Threads {
  std::shared_ptr<Run> run;
  std::array<std::unique_ptr<Thread>, thread_count> records;
};

Threads& threads() {
  static const platform::NeverDestroyed<Threads> instance;
  return *instance;
}

/// Ends the threads before what they use is destroyed.
struct AtUnload {
  ~AtUnload() { stop_recv_thread(); }
};

}  // namespace

int start_recv_thread() noexcept {
  return guarded_silently(0, [] {
    static const AtUnload at_unload;
    Threads& all = threads();
    if (all.run == nullptr) all.run = std::make_shared<Run>();
    platform::stay_loaded();
    bool all_run = true;
    for (std::size_t i = 0; i < thread_count; ++i) {
      all_run = guarded_silently(false, [&] {
        if (all.records[i] == nullptr)
          all.records[i] = std::make_unique<Thread>([run = all.run, body = bodies[i]] { body(*run); });
        return all_run;
      });
    }
    if (all.records[0] != nullptr) global_db.recvThread = all.records[0]->handle();
    return all_run ? 1 : 0;
  });
}

int stop_recv_thread() noexcept {
  return guarded_silently(0, [] {
    // Taken out first, since a window that is served during the waits may start or stop threads.
    Threads all = std::exchange(threads(), {});
    global_db.recvThread = -1;
    if (all.run != nullptr) all.run->stop.raise();
    for (std::unique_ptr<Thread>& thread : all.records) {
      if (thread != nullptr) thread->wait(serverlink::limits().stop);
      thread.reset();
    }
    return 0;
  });
}

}  // namespace consoledb
