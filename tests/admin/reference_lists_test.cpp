#include <gmock/gmock.h>

#include "consoledb/admin.h"
#include "tests/support/world.h"
#include "ui/memory/list.h"

namespace consoledb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// Both tables are kept alike, but for what each case says.
struct Kind {
  const char* table;
  void (*update_list)(CListCtrl*);
  void (*insert)(CString, CString);
  void (*update)(CString, CString, int);
  int (*remove)(CListCtrl*);
  bool empties_list, records_insert, removes_row;
  const char* deletion;
  std::vector<std::string> uses;
  std::vector<std::string> failures;
};

void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.table; }

const Kind kinds[] = {
    {"QD_sys_SecLevel",
     update_security_list,
     insert_security_description,
     update_security_description,
     delete_security_level,
     true,
     false,
     false,
     "删除密级",
     {"insert into QD_client_Info(HDID,SecType) values(1,", "insert into QD_Policy_RemoveReg(DevLevels) values("},
     {"Console!CSeccurityListView::init() mysql_real_query error:",
      "Console!CSeccurityListView::OnMenuNewSeccurity()   mysql_real_query error:",
      "Console!CSeccurityListView::OnMenuEditSeccurity()   mysql_real_query error:",
      "Console!CUserInfoListView::OnMenuDel()  mysql_real_query error:"}},
    {"QD_sys_Leader",
     update_leader_list,
     insert_leader_inf,
     update_leader_inf,
     delete_leader_inf,
     false,
     true,
     true,
     "删除责任人",
     {"insert into QD_client_Info(HDID,dutyID) values(1,", "insert into QD_Policy_RemoveReg(LeaderID) values("},
     {"Console!CLeaderPeopleView::Init() mysql_real_query error:",
      "Console!CLeaderPeopleView::OnMenuNewPeople()   mysql_real_query error:",
      "Console!CLeaderPeopleView::OnMenuEditPeople() 0   mysql_real_query error:",
      "Console!CLeaderPeopleView::OnMenuDelPeople() mysql_real_query error:"}},
};

class ReferenceLists : public test::SessionTest, public testing::WithParamInterface<Kind> {
 protected:
  const Kind& kind = GetParam();
  ui::MemoryList list{{"名称", "备注"}};
};

TEST_P(ReferenceLists, AreListedChangedAndDeletedUnlessUsed) {
  server.run(std::string("insert into ") + kind.table + "(ID) values(1)");
  kind.insert("低", "一");
  kind.insert("高", "二");
  const int id = std::stoi(server.value(std::string("select max(ID) from ") + kind.table));
  kind.update("中", "三", id);
  kind.update_list(&list);
  ASSERT_EQ(list.GetItemCount(), 2);
  EXPECT_EQ(list.GetItemText(0, 0), "中");
  EXPECT_EQ(list.GetItemText(0, 1), "三");
  EXPECT_EQ(list.GetItemData(0), id);
  kind.update_list(&list);
  EXPECT_EQ(list.GetItemCount(), kind.empties_list ? 2 : 4);

  start_statement_log();
  EXPECT_EQ(kind.remove(&list), 0);  // nothing is selected
  EXPECT_THAT(statements(), IsEmpty());
  list.SelectItem(0, true);
  server.run(kind.uses[1] + std::to_string(id) + ")");
  EXPECT_EQ(kind.remove(&list), 2);
  server.run(kind.uses[0] + std::to_string(id) + ")");
  EXPECT_EQ(kind.remove(&list), 1);
  server.run("delete from QD_client_Info; delete from QD_Policy_RemoveReg; delete from QD_RemoveRecord_AdminOp");
  const int rows = list.GetItemCount();
  EXPECT_EQ(kind.remove(&list), 0);
  EXPECT_EQ(list.GetItemCount(), kind.removes_row ? rows - 1 : rows);
  EXPECT_EQ(server.value(std::string("select count(*) from ") + kind.table), "2");
  EXPECT_THAT(server.rows("select OpType,OpObject from QD_RemoveRecord_AdminOp"),
              ElementsAre(std::string(kind.deletion) + "|中"));
  EXPECT_THAT(take_log(), IsEmpty());
}

TEST_P(ReferenceLists, FailuresAreLoggedAndInsertsRecorded) {
  list.InsertItem(0, "名");
  list.SelectItem(0, true);
  alter_schema(std::string("drop table ") + kind.table);
  kind.update_list(&list);
  kind.insert("新", "");
  kind.update("新", "", 2);
  if (list.GetItemCount() == 0) list.InsertItem(0, "名");
  list.SelectItem(0, true);
  EXPECT_EQ(kind.remove(&list), 0);
  std::vector<std::string> lines = take_log();
  for (std::string& line : lines) line = line.substr(0, line.find("error:") + 6);
  EXPECT_EQ(lines, kind.failures);
  EXPECT_EQ(server.value("select count(*) from QD_RemoveRecord_AdminOp where OpType='增加责任人' and OpObject='新'"),
            kind.records_insert ? "1" : "0");
}

INSTANTIATE_TEST_SUITE_P(Tables, ReferenceLists, testing::ValuesIn(kinds),
                         [](const auto& test) { return std::string(test.param.table); });

}  // namespace
}  // namespace consoledb
