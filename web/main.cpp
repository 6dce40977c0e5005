/// @file
/// The server of the page.

#include <sys/resource.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/signal_set.hpp>
#include <csignal>
#include <cstdio>
#include <iostream>

#include "web/names.h"
#include "web/requests.h"
#include "web/server.h"
#include "web/sessions.h"

namespace consoledb::web {
namespace {

namespace asio = boost::asio;
namespace fs = std::filesystem;

bool is_loopback(const std::string& address) { return asio::ip::make_address(address).is_loopback(); }

/// How browsers name an address and a port.
std::string name_of(const std::string& host, std::uint16_t port, bool encrypted) {
  const std::string bracketed = host.find(':') != std::string::npos ? "[" + host + "]" : host;
  const bool is_usual = port == (encrypted ? 443 : 80);
  return is_usual ? bracketed : bracketed + ":" + std::to_string(port);
}

/// Brings what was given into the forms in which it is compared.
void normalise(Settings& settings) {
  for (std::string& name : settings.names) name = lower(name);
  if (!settings.proxy.empty()) settings.proxy = text_of(asio::ip::make_address(settings.proxy));
}

void check(const Settings& settings) {
  const bool has_tls = !settings.certificate.empty() && !settings.key.empty();
  if (settings.certificate.empty() != settings.key.empty()) {
    throw std::runtime_error("--certificate and --key go together");
  }
  if (!is_loopback(settings.address) && !has_tls && settings.proxy.empty()) {
    throw std::runtime_error(
        "passwords would cross the network in clear text: elsewhere than on loopback, give --certificate and --key, or "
        "--proxy with the address of the proxy that encrypts");
  }
  if (!is_loopback(settings.address) && settings.names.empty()) {
    throw std::runtime_error("elsewhere than on loopback, --name tells the names by which browsers know the server");
  }
}

void add_options(CLI::App& app, Settings& settings, std::string& run) {
  app.add_option("--workplace", settings.workplace, "the folder of the settings file QDSet.ini (.)");
  app.add_option("--address", settings.address, "where it listens (127.0.0.1)");
  app.add_option("--port", settings.port, "the port; 0: any that is free (8080)");
  app.add_option("--name", settings.names,
                 "a name, with its port, by which browsers know the server; there may be several (on loopback: "
                 "localhost and the address)");
  app.add_option("--certificate", settings.certificate, "TLS: the certificate and those above it, in PEM");
  app.add_option("--key", settings.key, "TLS: its key, in PEM");
  app.add_option(
      "--proxy", settings.proxy,
      "the address of a proxy, whose X-Forwarded-For and -Proto are believed; elsewhere than on loopback and "
      "without TLS nobody else is served");
  app.add_option("--page", settings.page, "the folder of the page's files");
  app.add_option("--run", run, "a folder of its own for the sessions (web-PORT in the workplace)");
  app.add_option("--idle", settings.idle, "after how many seconds without a request a session ends (1800)");
  app.add_option("--check", settings.check, "how many seconds apart accounts are looked at (60)");
  app.add_option("--sessions", settings.sessions, "how many sessions at most (60)");
}

/// As many open files as the system lets it have.
void raise_open_files() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = std::min<rlim_t>(files.rlim_max, 4096);
  setrlimit(RLIMIT_NOFILE, &files);
}

asio::awaitable<void> stop_at_signal(asio::io_context& io) {
  asio::signal_set signals(io, SIGINT, SIGTERM);
  co_await signals.async_wait(asio::use_awaitable);
  io.stop();
}

int run(int argc, char** argv) {
  const fs::path programs = fs::canonical("/proc/self/exe").parent_path();
  Settings settings;
  settings.workplace = ".";
  settings.page = programs / "page";
  settings.worker = programs / "consoledb-web-worker";
  std::string run_folder;
  CLI::App app("The console as a page for browsers.", "consoledb-web");
  add_options(app, settings, run_folder);
  CLI11_PARSE(app, argc, argv);
  normalise(settings);
  check(settings);

  umask(077);
  raise_open_files();
  std::signal(SIGPIPE, SIG_IGN);
  settings.workplace = fs::canonical(settings.workplace);
  asio::io_context io(1);
  Server server(io, settings);
  const bool encrypted = !settings.certificate.empty();
  const std::string own_name = name_of(settings.address, settings.port, encrypted);
  if (settings.names.empty()) settings.names = {own_name, name_of("localhost", settings.port, encrypted)};
  const RunFolders folders(run_folder.empty() ? settings.workplace / ("web-" + std::to_string(settings.port))
                                              : fs::absolute(run_folder));
  Sessions sessions(io, settings, folders);
  Requests requests(settings, sessions);
  server.start(requests);
  asio::co_spawn(io, WorkerProcess::reap(), asio::detached);
  asio::co_spawn(io, sessions.watch(), asio::detached);
  asio::co_spawn(io, stop_at_signal(io), asio::detached);
  std::cout << (encrypted ? "https://" : "http://") << settings.names.front() << "/" << std::endl;
  io.run();
  log("stopped");
  return 0;
}

}  // namespace
}  // namespace consoledb::web

int main(int argc, char** argv) {
  try {
    return consoledb::web::run(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << "consoledb-web: " << failure.what() << '\n';
    return 1;
  }
}
