/// @file
/// The link to the system server over loopback, against bare loops over the same kind of sockets in the same process.

#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>

#include "bench/link_server.h"
#include "bench/pairs.h"
#include "consoledb/serverlink.h"
#include "consoledb/session.h"
#include "serverlink/backup_reception.h"
#include "tests/support/server_message.h"

namespace consoledb::bench {
namespace {

tcp::socket connected_socket(asio::io_context& context, unsigned short port) {
  tcp::socket socket(context);
  socket.connect({asio::ip::make_address(address), port});
  socket.set_option(tcp::no_delay(true));
  return socket;
}

/// @throws std::runtime_error where that takes too long.
void wait_for(const std::atomic<std::size_t>& counter, std::size_t value) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (counter < value) {
    if (std::chrono::steady_clock::now() > end) throw std::runtime_error("the link stands still");
    std::this_thread::yield();
  }
}

void per_second(benchmark::State& state, int count) {
  state.counters["bare/s"] = 1000.0 * count / state.counters["bare_ms"];
  state.counters["ours/s"] = 1000.0 * count / state.counters["ours_ms"];
}

/// Commands with a payload, until the server has them all.
void SendingCommands(benchmark::State& state) {
  const int count = quick() ? 1'000 : 50'000;
  const auto payload_size = static_cast<std::size_t>(state.range());
  std::atomic<std::size_t> taken = 0;
  const Server server(link_port, [&](tcp::socket& peer) {
    std::vector<char> buffer(1 << 16);
    while (true) taken += peer.read_some(asio::buffer(buffer));
  });
  const std::string payload(payload_size, 'x');
  PacketHeader header;
  header.command = 7;
  header.payloadLength = static_cast<std::uint16_t>(payload_size);
  std::string packet(sizeof header + payload_size, 'x');
  std::memcpy(packet.data(), &header, sizeof header);
  const std::size_t all = packet.size() * static_cast<std::size_t>(count);
  compare(
      state,
      [&] {
        asio::io_context context;
        tcp::socket socket = connected_socket(context, link_port);
        taken = 0;
        for (int i = 0; i < count; ++i) asio::write(socket, asio::buffer(packet));
        wait_for(taken, all);
      },
      [&] {
        connect_system_svr(address);
        taken = 0;
        for (int i = 0; i < count; ++i) SendDatatoServer(&header, payload.data(), header.payloadLength);
        wait_for(taken, all);
      });
  per_second(state, count);
  connect_system_svr("127.0.0.78");  // nobody: lets the last connection go
}

/// Messages with a payload, as fast as the connection takes them, until the window has them all.
void ReceivingMessages(benchmark::State& state) {
  const auto payload_size = static_cast<std::size_t>(state.range());
  const int count = quick() ? 100 : payload_size > 10'000 ? 5'000 : 50'000;
  const std::string message = test::message(102, 0, std::string(payload_size, 'x'));
  CountingDesktop desktop;
  const Server server(link_port, [&](tcp::socket& peer) {
    for (int i = 0; i < count; ++i) asio::write(peer, asio::buffer(message));
    char heartbeats[4096];
    while (true) peer.read_some(asio::buffer(heartbeats));
  });
  get_global_initdb()->desktop = &desktop;
  compare(
      state,
      [&] {
        asio::io_context context;
        desktop.messages = 0;
        tcp::socket socket = connected_socket(context, link_port);
        PacketHeader header;
        MessageExtension extension;
        for (int i = 0; i < count; ++i) {
          asio::read(socket, asio::buffer(&header, sizeof header));
          asio::read(socket, asio::buffer(&extension, sizeof extension));
          std::string payload(static_cast<std::size_t>(extension.payloadLength), '\0');
          asio::read(socket, asio::buffer(payload));
          desktop.forward_message(&desktop, header.command, payload.data(), 0);
        }
      },
      [&] {
        desktop.messages = 0;
        connect_system_svr(address);
        start_recv_thread();
        wait_for(desktop.messages, static_cast<std::size_t>(count));
        stop_recv_thread();
      });
  per_second(state, count);
  connect_system_svr("127.0.0.78");  // nobody: lets the last connection go
  get_global_initdb()->desktop = nullptr;
}

/// A file of 1 GB, by receives of 1024 bytes each, into a file.
void FetchingAFile(benchmark::State& state) {
  const std::size_t size = quick() ? 1'000'000 : 1'000'000'000;
  const Server server(serverlink::backup_port, [&](tcp::socket& peer) {
    std::vector<char> block(1 << 20, 'x');
    asio::read(peer, asio::buffer(block.data(), sizeof(BackupRequest)));
    asio::write(peer, asio::buffer(std::to_string(size)));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    for (std::size_t sent = 0; sent < size;) {
      sent += asio::write(peer, asio::buffer(block.data(), std::min(block.size(), size - sent)));
    }
  });
  const std::string path = (std::filesystem::temp_directory_path() / "consoledb_bench.bin").string();
  CountingDesktop desktop;
  get_global_initdb()->desktop = &desktop;
  serverlink::reception_times().start = 0;
  set_system_svr_ip(address_as_number);
  std::string request(8, '\0');
  request += path;
  compare(
      state,
      [&] {
        asio::io_context context;
        tcp::socket socket = connected_socket(context, serverlink::backup_port);
        std::FILE* file = std::fopen(path.c_str(), "wb");
        char piece[1024] = "";
        asio::write(socket, asio::buffer(piece, sizeof(BackupRequest)));
        socket.read_some(asio::buffer(piece, 32));
        for (std::size_t received = 0; received < size;) {
          const std::size_t count = socket.read_some(asio::buffer(piece));
          received += std::fwrite(piece, 1, count, file);
        }
        std::fclose(file);
      },
      [&] { StartRecvBKFile(request.c_str())->wait(600'000); });
  state.counters["complete"] = static_cast<double>(std::filesystem::file_size(path) == size);
  std::filesystem::remove(path);
  get_global_initdb()->desktop = nullptr;
}

/// From the request to stop to the end of all four threads, and the processor time of an idle link in a minute.
void StoppingAndIdling(benchmark::State& state) {
  const Server server(link_port, [](tcp::socket& peer) {
    char ignored[4096];
    while (true) peer.read_some(asio::buffer(ignored));
  });
  connect_system_svr(address);
  std::vector<double> times;
  for ([[maybe_unused]] auto iteration : state) {
    start_recv_thread();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    times.push_back(seconds([] { stop_recv_thread(); }));
    state.SetIterationTime(times.back());
  }
  state.counters["stop_ms"] = 1000 * median(times);
  start_recv_thread();
  const std::clock_t before = std::clock();
  std::this_thread::sleep_for(std::chrono::seconds(quick() ? 1 : 60));
  state.counters["idle_cpu_ms"] = 1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
  stop_recv_thread();
  connect_system_svr("127.0.0.78");
}

BENCHMARK(SendingCommands)->Arg(0)->Arg(968)->Iterations(pairs())->UseManualTime();
BENCHMARK(ReceivingMessages)->Arg(56)->Arg(1024)->Arg(65536)->Iterations(pairs())->UseManualTime();
BENCHMARK(FetchingAFile)->Iterations(pairs())->UseManualTime();
BENCHMARK(StoppingAndIdling)->Iterations(pairs())->UseManualTime();

}  // namespace
}  // namespace consoledb::bench
