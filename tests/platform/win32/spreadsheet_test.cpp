#include <gmock/gmock.h>
#include <windows.h>

#include <objbase.h>

#include "consoledb/lists.h"
#include "platform/paths.h"
#include "tests/support/memory_controls.h"
#include "tests/support/win32/automation_server.h"
#include "tests/support/world.h"

namespace consoledb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class Automation : public test::WorkingDirectory {
 protected:
  Automation() {
    list.InsertItem(0, "007");
    list.SetItemText(0, 1, "慭\xFFx");  // the middle one is no character
  }
  std::string exported() { return std::string(ExportExcelFile(&list).view()); }
  static bool com_is_initialised() {
    APTTYPE type;
    APTTYPEQUALIFIER qualifier;
    return CoGetApartmentType(&type, &qualifier) != CO_E_NOTINITIALIZED;
  }

  ui::MemoryList list{{"编号", ""}};
  std::vector<std::string>& calls = test::AutomationServer::calls();
  const std::string path = platform::path_beside_program("hc.xlt");
};

TEST_F(Automation, CallsTheApplicationsMembersByNumber) {
  const test::AutomationServer server;
  EXPECT_EQ(exported(), path);
  EXPECT_THAT(calls, ElementsAre("application get 0x23c", "workbooks call 0xb5 \"" + path + "\"", "workbook get 0x1ee",
                                 "worksheets get 0xaa \"sheet1\"", "sheet get 0xee", "cells put 0xaa 1 1 \"编号\"",
                                 "cells put 0xaa 1 2 \"\"", "sheet get 0xf1", "columns get 0xaa 1",
                                 "column put 0xf2 20", "columns get 0xaa 2", "column put 0xf2 20",
                                 "cells put 0xaa 2 1 \"007\"", testing::_, "application put 0x22e true"));
  EXPECT_THAT(calls.at(13), StartsWith("cells put 0xaa 2 2 \"慭"));
  EXPECT_THAT(take_log(), IsEmpty());
  EXPECT_EQ(test::AutomationServer::living_objects(), 0);
  EXPECT_FALSE(com_is_initialised());

  const std::size_t whole = calls.size();
  for (std::size_t failing = 1; failing <= whole; ++failing) {
    calls.clear();
    test::AutomationServer::fails_at() = failing;
    EXPECT_EQ(exported(), "");
    EXPECT_THAT(calls, SizeIs(failing));
    EXPECT_THAT(take_log(), ElementsAre("Console!ExportExcelFile   error:-2147352567"));  // DISP_E_EXCEPTION
    EXPECT_EQ(test::AutomationServer::living_objects(), 0);
    EXPECT_FALSE(com_is_initialised());
  }
}

TEST_F(Automation, ACallersApartmentStays) {
  const test::AutomationServer server;
  for (const DWORD kind : {COINIT_APARTMENTTHREADED, COINIT_MULTITHREADED}) {
    CoInitializeEx(nullptr, kind);
    EXPECT_EQ(exported(), path);
    EXPECT_TRUE(com_is_initialised());
    CoUninitialize();
    EXPECT_FALSE(com_is_initialised());
  }
}

TEST_F(Automation, WithoutTheApplicationNothingIsExported) {
  EXPECT_EQ(exported(), "");
  EXPECT_THAT(take_log(), IsEmpty());
  EXPECT_FALSE(com_is_initialised());
}

}  // namespace
}  // namespace consoledb
