// A host that calls exports all the while, and tells of each call, a line each: what was called, for what, the result,
// milliseconds, lines in the error log, the first of them. It runs in a console's working directory.
//
//   busy_host write NAME HDID       new departments, a client's new names, read over the other connection, and lists
//   busy_host move HDID DEPARTMENT  moves of the client to one department, to another and back, without a pause
//   busy_host stream                a list that waits in its middle for a line of the standard input
//   busy_host measure               a hundred calls of each of some exports, one after the other
//
// The first two end with the standard input.

#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "consoledb/consoledb.h"
#include "ui/memory/combo.h"
#include "ui/memory/list.h"
#include "ui/memory/tree.h"
#include "ui/text.h"

using namespace consoledb;

namespace {

class Listener : public Desktop {
 public:
  int show_message_box(const char*, const char*, unsigned) override { return 0; }
  int load_string(void*, unsigned, char*, int) override { return 0; }
  void hear_log_line(const char* line) override { lines.push_back(ui::to_utf8(line)); }

  std::vector<std::string> lines;
};

class WaitingList : public ui::MemoryList {
 public:
  using MemoryList::MemoryList;
  int InsertItem(int row, const char* text) override {
    if (GetItemCount() == 1'000) {
      std::cout << "waits" << std::endl;
      std::string line;
      std::getline(std::cin, line);
    }
    return MemoryList::InsertItem(row, text);
  }
};

const std::vector<CString> headings(9, CString(""));

bool ended() {
  pollfd input{.fd = 0, .events = POLLIN, .revents = 0};
  return poll(&input, 1, 0) != 0;
}

/// @return whether the call left no line in the log
template <typename Call>
bool tell(Listener& listener, const char* what, const std::string& subject, Call call) {
  listener.lines.clear();
  const auto start = std::chrono::steady_clock::now();
  const int result = call();
  const std::chrono::duration<double, std::milli> duration = std::chrono::steady_clock::now() - start;
  std::string first = listener.lines.empty() ? "" : listener.lines.front();
  first.resize(std::min(first.size(), first.find('\n')));
  std::cout << what << '\t' << subject << '\t' << result << '\t' << duration.count() << '\t' << listener.lines.size()
            << '\t' << first << std::endl;
  return listener.lines.empty();
}

bool tell_move(Listener& listener, int hdid, int department) {
  return tell(listener, "move", std::to_string(department), [&] {
    move_to_dep(department, hdid, 1);
    return 1;
  });
}

void write(Listener& listener, const std::string& prefix, const std::string& hdid) {
  for (int n = 1; !ended(); ++n) {
    const std::string name = prefix + std::to_string(n) + "慭";
    tell(listener, "new", name, [&] { return new_dep(ui::to_gbk(name), 0); });
    const bool renamed = tell(listener, "rename", name, [&] {
      update_user_inf_ok(ui::to_gbk(name), "", 1, 1, 1, std::stoi(hdid));
      return 1;
    });
    if (renamed)
      tell(listener, "read", name, [&] { return ui::to_utf8(strhdid_to_name(hdid.c_str())) == name ? 1 : 0; });
    if (n % 5 == 0) {
      ui::MemoryList list(headings);
      tell(listener, "list", "", [&] {
        update_user_inf_list(&list);
        return list.GetItemCount();
      });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void measure(Listener& listener) {
  for (int n = 0; n < 100; ++n) {
    ui::MemoryTree tree;
    ui::MemoryList list(headings);
    tell(listener, "tree", "", [&] {
      clienttree_insert_dep(&tree, nullptr, 0, label_with_address, 0);
      return 1;
    });
    tell(listener, "list", "", [&] {
      update_user_inf_list(&list);
      return list.GetItemCount();
    });
    tell(listener, "logon", "", [] { return logon_as_user("admin", "sandbox"); });
    tell(listener, "new", "", [] { return new_dep("measured", 0); });
    tell(listener, "move", "", [] {
      move_to_dep(1, 1001, 1);
      return 1;
    });
    ui::MemoryCombo departments;
    init_dep_info(&departments, 0);
    tell(listener, "delete", "", [&] {
      delete_dep(static_cast<int>(departments.GetItemData(departments.GetCount() - 1)));
      return 1;
    });
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  Listener listener;
  init_database_server(nullptr, "busy host");
  get_global_initdb()->desktop = &listener;
  if (connect_batabase_server(get_database_ip(), get_database_account(), get_database_password(),
                              get_database_svr_port()) == 0)
    return EXIT_FAILURE;
  get_global_initdb()->accountType = 1;
  if (arguments.at(0) == "write") {
    write(listener, arguments.at(1), arguments.at(2));
  } else if (arguments.at(0) == "move") {
    for (int n = 0; !ended(); ++n) tell_move(listener, std::stoi(arguments.at(1)), std::stoi(arguments.at(2)) + n % 2);
  } else if (arguments.at(0) == "measure") {
    measure(listener);
  } else {
    // More than what stands in the buffers of the sockets on its way, which arrives after a node's death too.
    WaitingList list(headings);
    tell(listener, "list", "", [&] {
      set_list_webaudit_max(&list, 30'000, "select seq,repeat('x',1500),'','' from seq_1_to_30000");
      return list.GetItemCount();
    });
  }
}
