#include "consoledb/admin.h"
#include "tests/support/export_test.h"

namespace consoledb::test {
namespace {

class ReferenceLists : public ExportTest {
 protected:
  /// Lists, changes and deletes, as both tables are kept. @return how many rows a list shows that is filled again, and
  /// that one row is deleted from.
  std::pair<int, int> keep(const std::string& table, void (*fill)(CListCtrl*), void (*insert)(CString, CString),
                           void (*update)(CString, CString, int), int (*remove)(CListCtrl*), const std::string& column,
                           const std::string& registration_column) {
    ui::MemoryList list{{"名称", "备注"}};
    server.run("insert into " + table + "(ID) values(1)");  // is reserved
    insert("低", "一");
    insert("高", "二");
    const std::string id = server.value("select max(ID) from " + table);
    update("中", "三", std::stoi(id));
    fill(&list);
    EXPECT_THAT(rows(list), ElementsAre("中|三#" + id, StartsWith("低|一#")));
    fill(&list);
    const int filled_again = list.GetItemCount();

    EXPECT_EQ(remove(&list), 0);  // nothing is selected
    list.SelectItem(0, true);
    server.run("insert into QD_Policy_RemoveReg(" + registration_column + ") values(" + id + ")");
    EXPECT_EQ(remove(&list), 2);
    server.run("insert into QD_client_Info(HDID," + column + ") values(1," + id + ")");
    EXPECT_EQ(remove(&list), 1);
    EXPECT_EQ(server.value("select count(*) from " + table), "3");
    server.run("delete from QD_client_Info; delete from QD_Policy_RemoveReg");
    EXPECT_EQ(remove(&list), 0);
    EXPECT_EQ(server.value("select group_concat(ID<" + id + ") from " + table), "1,1");
    EXPECT_THAT(take_log(), IsEmpty());
    return {filled_again, list.GetItemCount()};
  }
  std::vector<std::string> operations() {
    return server.rows("select OpType,OpObject from QD_RemoveRecord_AdminOp order by ID");
  }
};

TEST_F(ReferenceLists, SecurityLevelsAreEmptiedFirstAndKeepTheRow) {
  EXPECT_EQ(keep("QD_sys_SecLevel", update_security_list, insert_security_description, update_security_description,
                 delete_security_level, "SecType", "DevLevels"),
            std::pair(2, 2));
  EXPECT_THAT(operations(), ElementsAre("删除密级|中"));
}

TEST_F(ReferenceLists, ResponsiblePersonsAreAppendedAndRecorded) {
  EXPECT_EQ(keep("QD_sys_Leader", update_leader_list, insert_leader_inf, update_leader_inf, delete_leader_inf, "dutyID",
                 "LeaderID"),
            std::pair(4, 3));
  EXPECT_THAT(operations(), ElementsAre("增加责任人|低", "增加责任人|高", "删除责任人|中"));
}

}  // namespace
}  // namespace consoledb::test
