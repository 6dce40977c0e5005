#include "tests/support/world.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/paths.h"
#include "query/gbk.h"
#include "query/query.h"

namespace consoledb::test {
namespace fs = std::filesystem;

namespace {

/// The bytes of a text of the server's log, which writes those that are no UTF-8 as "\x91".
std::string logged_bytes(const std::string& text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned byte = 0;
    if (std::sscanf(text.c_str() + i, "\\x%2X", &byte) == 1) i += 3;
    bytes += byte != 0 ? static_cast<char>(byte) : text[i];
  }
  return bytes;
}

/// Appends the statements of a text, which are parted by ";" outside of quotes.
void split_statements(const std::string& text, std::vector<std::string>& statements) {
  char quote = '\0';
  statements.emplace_back();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (quote == '\0' && text[i] == ';') {
      statements.emplace_back();
      continue;
    }
    statements.back() += text[i];
    if (is_gbk_pair(text[i], next) || (quote != '\0' && text[i] == '\\')) {
      statements.back() += next;
      ++i;
    } else if (quote != '\0') {
      if (text[i] == quote) quote = '\0';
    } else if (text[i] == '\'' || text[i] == '"' || text[i] == '`') {
      quote = text[i];
    }
  }
}

}  // namespace

Administrator::Administrator() {
  mysql_init(&handle_);
  mysql_options(&handle_, MYSQL_READ_DEFAULT_FILE, CONSOLEDB_TEST_SANDBOX "/admin.cnf");
  mysql_options(&handle_, MYSQL_SET_CHARSET_NAME, "gbk");
  if (mysql_real_connect(&handle_, nullptr, nullptr, nullptr, nullptr, 0, nullptr, CLIENT_MULTI_STATEMENTS) == nullptr)
    throw std::runtime_error(std::string("no test server: ") + mysql_error(&handle_));
}

std::vector<std::string> Administrator::rows(const std::string& sql) {
  std::vector<std::string> rows;
  int more = mysql_real_query(&handle_, sql.data(), static_cast<unsigned long>(sql.size()));
  while (more == 0) {
    if (MYSQL_RES* result = mysql_store_result(&handle_)) {
      while (MYSQL_ROW row = mysql_fetch_row(result)) {
        std::string& text = rows.emplace_back();
        for (unsigned i = 0; i < mysql_num_fields(result); ++i)
          text += (i == 0 ? "" : "|") + std::string(row[i] != nullptr ? row[i] : "NULL");
      }
      mysql_free_result(result);
    }
    more = mysql_next_result(&handle_);
  }
  if (more > 0) throw std::runtime_error(std::string(mysql_error(&handle_)) + " in " + sql);
  return rows;
}

void Administrator::kill_module_connections() {
  const std::string connections = "from information_schema.processlist where user='moraAdmin'";
  for (const std::string& id : rows("select id " + connections)) run("kill " + id);
  while (value("select count(*) " + connections) != "0") std::this_thread::yield();
}

WorkingDirectory::WorkingDirectory() {
  const fs::path directory = CONSOLEDB_TEST_DIRECTORY;
  fs::remove_all(directory);
  fs::remove_all(platform::error_log_path());
  fs::create_directories(directory);
  fs::copy_file(CONSOLEDB_TEST_SANDBOX "/console/QDSet.ini", directory / "QDSet.ini");
  fs::current_path(directory);
}

std::string WorkingDirectory::read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::string WorkingDirectory::read_log() {
  std::ifstream log(platform::error_log_path());
  return {std::istreambuf_iterator<char>(log), {}};
}

std::vector<std::string> WorkingDirectory::take_log() {
  constexpr std::size_t timestamp_length = 23;
  std::vector<std::string> entries;
  std::istringstream log(read_log());
  for (std::string line; std::getline(log, line);)
    entries.push_back(line.substr(std::min(line.size(), timestamp_length)));
  fs::remove(platform::error_log_path());
  return entries;
}

void WorkingDirectory::write_file(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

ServerTest::ServerTest() {
  const std::string tables = " from information_schema.tables where table_schema='QDsoftdb'";
  if (server.value("select count(*)>0 and sum(table_name='altered')=0" + tables) != "1")
    server.run("drop database if exists QDsoftdb;" + read_file(CONSOLEDB_TEST_SCHEMA "/QDsoftdb.sql") +
               read_file(CONSOLEDB_TEST_SCHEMA "/account.sql"));
  for (const std::string& table : server.rows("select table_name" + tables))
    server.run("delete from QDsoftdb." + table);
  server.run("use QDsoftdb");
}

ServerTest::~ServerTest() {
  for (const std::string& sql : undo_) server.run(sql);
}

void ServerTest::alter_schema(const std::string& sql) {
  server.run("create table if not exists QDsoftdb.altered(x int)");
  server.run(sql);
}

void ServerTest::alter_server(const std::string& sql, const std::string& undo) {
  undo_.push_back(undo);
  server.run(sql);
}

void ServerTest::add_department(int id, const std::string& name, int parent) {
  CString sql;
  sql.Format("insert into QD_sys_DepartMent(ID,DepName,ParentsDepID) values(%d,'%s',%d)", id, name.c_str(), parent);
  server.run(sql.GetString());
}

void ServerTest::add_client(const Client& client) {
  CString sql;
  sql.Format(
      "insert into QD_client_Info(HDID,DepNameID,Clientstate,UserName,PcName,IP) values(%d,%d,%d,'%s','%s','%s')",
      client.hdid, client.department, client.state, client.user, client.pc, client.ip);
  server.run(sql.GetString());
}

void ServerTest::start_statement_log() {
  alter_server("set global log_output='TABLE'; truncate mysql.general_log; set global general_log=1",
               "set global general_log=0");
}

std::vector<std::string> ServerTest::statements() {
  std::vector<std::string> statements;
  for (const std::string& text :
       server.rows("select cast(argument as binary) from mysql.general_log where user_host like 'moraAdmin%' and "
                   "command_type='Query'"))
    split_statements(logged_bytes(text), statements);
  return statements;
}

SessionTest::SessionTest(const std::function<int()>& port) {
  init_database_server(nullptr, "标题");
  if (connect("ka47mp", "127.0.0.1", port()) != 1) throw std::runtime_error("the module does not connect");
  get_global_initdb()->accountType = 1;
}

bool SessionTest::usable() {
  return has_row(main_db(), "Usable ", "select 1") && has_row(aux_db(), "Usable ", "select 1");
}

}  // namespace consoledb::test
