#pragma once

/// @file
/// What people ask of the console's session, in a test.

#include <gmock/gmock.h>

#include "console/session.h"
#include "tests/support/world.h"
#include "ui/text.h"

namespace consoledb::console {

/// An administrator with all rights.
class RequestTest : public test::ServerTest {
 protected:
  RequestTest() {
    get_global_initdb()->accountId = 1;
    get_global_initdb()->accountType = role::administrator;
    get_global_initdb()->moduleRights = 1023;
    add_department(1, "d", 0);
  }

  void run(const std::string& utf8) { server.run(std::string(ui::to_gbk(utf8).view())); }
  std::string value(const std::string& sql) { return ui::to_utf8(CString(server.value(sql))); }

  Page shown(const std::string& view, const Given& given) {
    Shown shown = session.show(*find_view(view), given, Language::english);
    EXPECT_THAT(shown.failures, testing::IsEmpty());
    return std::move(shown.page);
  }
  std::string failure_of(const std::string& view, const Given& given) {
    try {
      session.show(*find_view(view), given, Language::english);
    } catch (const Failure& failure) {
      return failure.what();
    }
    return "none";
  }
  /// What an action does to its targets: "done", or the first failure.
  std::string done(const std::string& action, const Given& given) {
    try {
      Work work = session.start(*find_action(action), given);
      while (work.step()) {
      }
      for (const Result& result : work.results()) {
        if (!result.done) return result.failure.en;
      }
      return "done";
    } catch (const Failure& failure) {
      return failure.what();
    }
  }
  static std::vector<std::string> cells(const Page& page, const std::string& name) {
    const auto at = static_cast<std::size_t>(&column_of(page.table->columns, name) - page.table->columns.data());
    std::vector<std::string> texts;
    for (const Table::Row& row : page.table->rows) texts.push_back(row.cells[at].text);
    return texts;
  }

  ListeningDesktop desktop;
  Session session{desktop};
};

}  // namespace consoledb::console
