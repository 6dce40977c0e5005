#pragma once

/// @file
/// The world that tests run in: a real MariaDB server with a clean schema, the module's session under the shipped
/// rights, the error log, and the statements that the server received.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "consoledb/session.h"

namespace consoledb::test {

/// Runs SQL as the server's administrator, beside the module.
class Administrator {
 public:
  Administrator();
  ~Administrator() { mysql_close(&handle_); }
  Administrator(const Administrator&) = delete;
  Administrator& operator=(const Administrator&) = delete;

  void run(const std::string& sql) { rows(sql); }
  /// The rows of a query, their columns joined by "|"; null is "NULL".
  std::vector<std::string> rows(const std::string& sql);
  std::string value(const std::string& sql) { return rows(sql).at(0); }
  /// Ends the module's connections from outside and waits until they are gone.
  void kill_module_connections();

 private:
  MYSQL handle_;
};

/// An empty working directory with a settings file that leads to the server.
class WorkingDirectory : public testing::Test {
 protected:
  WorkingDirectory();

  /// The error log without its timestamps, one entry an element; the log is empty afterwards.
  static std::vector<std::string> take_log();
  static std::string read_log();
  static std::string read_file(const std::string& path);
  static void write_file(const std::string& path, const std::string& text);
};

/// The server with a clean schema; no session yet.
class ServerTest : public WorkingDirectory {
 protected:
  ServerTest();
  ~ServerTest() override;

  static int connect(const char* password = "ka47mp", const char* host = "127.0.0.1",
                     int port = get_database_svr_port()) {
    return connect_batabase_server(host, "moraAdmin", password, port);
  }
  /// Changes that the next test must not see: the schema is made anew for it.
  void alter_schema(const std::string& sql);
  /// Changes of the server that this test takes back at its end, by other SQL.
  void alter_server(const std::string& sql, const std::string& undo);

  void add_department(int id, const std::string& name, int parent);
  struct Client {
    int hdid;
    int department;
    int state = 0;
    const char* user = "";
    const char* pc = "";
    const char* ip = "";
  };
  void add_client(const Client& client);

  /// The statements that the server received from the module since start_statement_log, one by one where they came in
  /// one text: those behind one that failed are among them, though the server did not run them.
  void start_statement_log();
  std::vector<std::string> statements();

  Administrator server;

 private:
  std::vector<std::string> undo_;
};

/// A connected session whose account sees every department.
class SessionTest : public ServerTest {
 protected:
  SessionTest() : SessionTest(&get_database_svr_port) {}
  /// @param port gives the port to connect to, once the working directory stands
  explicit SessionTest(const std::function<int()>& port);
  /// Whether both connections answer a trivial query.
  static bool usable();
};

}  // namespace consoledb::test
