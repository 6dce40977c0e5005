/// @file
/// A busy link for as long as it takes to see that nothing grows: 1,000 messages a second, a message box and a look-up
/// a second while the console reads a long list, a file and a reconnect every seven seconds, and a server that goes
/// away now and then.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/clients.h"
#include "bench/link_server.h"
#include "bench/pairs.h"
#include "consoledb/serverlink.h"
#include "consoledb/session.h"
#include "query/query.h"
#include "serverlink/backup_reception.h"
#include "tests/support/server_message.h"

namespace consoledb::bench {
namespace {

constexpr int busy_seconds = 5;
constexpr int messages_at_once = 100;
constexpr int bursts_a_second = 10;
constexpr int links_between_departures = 12;

void rest(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

/// The threads and descriptors of this process.
std::ptrdiff_t handle_count() {
  using std::filesystem::directory_iterator;
  return std::distance(directory_iterator("/proc/self/fd"), {}) +
         std::distance(directory_iterator("/proc/self/task"), {});
}

void serve_messages(tcp::socket& peer, int client, bool departs) {
  const std::string look_up = test::message(113, client, "");
  std::string burst;
  for (int i = 0; i < messages_at_once; ++i) burst += test::message(102, 1, "a message of the usual length");
  for (int i = 0; i < busy_seconds * bursts_a_second; ++i) {
    if (i % bursts_a_second == 0) asio::write(peer, asio::buffer(look_up));
    asio::write(peer, asio::buffer(burst));
    rest(1'000 / bursts_a_second);
  }
  char heartbeats[4096];
  while (!departs) peer.read_some(asio::buffer(heartbeats));
  rest(1'000);
}

void serve_file(tcp::socket& peer) {
  std::string bytes(1'000'000, 'x');
  asio::read(peer, asio::buffer(bytes.data(), sizeof(BackupRequest)));
  asio::write(peer, asio::buffer(std::to_string(bytes.size())));
  rest(200);
  asio::write(peer, asio::buffer(bytes));
}

void Soak(benchmark::State& state) {
  connect();
  const char* given = std::getenv("SOAK_SECONDS");
  const int links = std::max((given != nullptr ? std::atoi(given) : 600) / (busy_seconds + 2), 3);
  const int client = first_number(main_db(), "Soak ", "select HDID from QD_client_Info").value();
  CountingDesktop desktop;
  get_global_initdb()->desktop = &desktop;
  set_system_svr_ip(address_as_number);
  std::atomic<int> link = 0;
  const auto departs = [&] { return link % links_between_departures == 0; };
  const Server server(link_port, [&](tcp::socket& peer) { serve_messages(peer, client, departs()); });
  const Server files(serverlink::backup_port, serve_file);
  for ([[maybe_unused]] auto iteration : state) {
    for (; link < links; ++link) {
      connect_system_svr(address);
      start_recv_thread();
      for (const auto start = std::chrono::steady_clock::now();
           std::chrono::steady_clock::now() - start < std::chrono::seconds(busy_seconds);) {
        int read = 0;
        for ([[maybe_unused]] const Row& row : query(main_db(), "Soak ", "select seq from seq_1_to_20000")) {
          if (++read % 1'000 == 0) rest(5);
        }
        rest(500);
      }
      StartRecvBKFile("\1\0\0\0\2\0\0\0fetched.dat")->wait(60'000);
      if (link == 1) {
        state.counters["early_kB"] = resident_kilobytes();
        state.counters["early_handles"] = static_cast<double>(handle_count());
      }
      if (departs()) {
        while (get_connect_status() == 1) rest(10);
        stop_recv_thread();
      }
    }
    state.counters["late_kB"] = resident_kilobytes();
    state.counters["late_handles"] = static_cast<double>(handle_count());
  }
  stop_recv_thread();
  connect_system_svr("127.0.0.78");  // nobody: lets the last connection go
  const auto seconds = static_cast<std::size_t>(links * busy_seconds);
  state.counters["lost_messages"] =
      static_cast<double>(seconds * messages_at_once * bursts_a_second) - static_cast<double>(desktop.messages);
  state.counters["lost_boxes"] = static_cast<double>(seconds) - static_cast<double>(desktop.boxes);
  state.counters["lost_files"] = static_cast<double>(links) - static_cast<double>(desktop.files);
  get_global_initdb()->desktop = nullptr;
}

BENCHMARK(Soak)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace consoledb::bench
