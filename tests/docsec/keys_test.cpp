#include "consoledb/docsec.h"
#include "tests/support/relayed_session.h"

namespace consoledb::test {
namespace {

class Keys : public RelayedSession {
 protected:
  /// The texts of the list's checked rows.
  std::vector<std::string> checked() {
    std::vector<std::string> names;
    for (int row = 0; row < list.GetItemCount(); ++row) {
      if (list.GetCheck(row)) names.emplace_back(list.GetItemText(row, 0).view());
    }
    return names;
  }
  std::vector<std::string> uses() { return server.rows("select DEPID,KeyID from SEC_KEY_USE order by ID"); }

  ui::MemoryList list{{"密钥", "备注"}};
};

TEST_F(Keys, ADepartmentsKeysAreCheckedAndReplaced) {
  alter_schema("insert into SEC_KEY(ID,`Keys`,KEY_Name,REMARK) select seq,seq,concat('k',seq),'慭' from seq_1_to_600");
  server.run("insert into SEC_KEY_USE(DEPID,KeyID) values(2,600),(2,257),(3,4)");
  const Traffic traffic = relay().traffic_of([&] { CSecKeyFormView_InitList(2, &list); });
  EXPECT_EQ(traffic.round_trips, 1 + 3) << "the keys, and 256 look-ups in each of the others";
  EXPECT_EQ(list.GetItemCount(), 600);
  EXPECT_THAT(std::vector(1, rows(list)[0]), ElementsAre("k600|慭#600"));
  EXPECT_THAT(checked(), ElementsAre("k600", "k257"));

  EXPECT_EQ(CSecKeyFormView_Save(2, 1) + CSecKeyFormView_Save(5, 6), 2);
  EXPECT_THAT(uses(), ElementsAre("2|1", "2|1", "3|4", "5|6"));
  CSecKeyFormView_InitList(7, &list);
  EXPECT_THAT(checked(), IsEmpty());
  EXPECT_EQ(list.redraw().suspensions(), 0);
}

TEST_F(Keys, WhatCannotBeReadLeavesTheRestOfTheList) {
  server.run("insert into SEC_KEY(ID,KEY_Name) values(1,'a'),(2,'b'),(3,'c');insert into SEC_KEY_USE() values()");
  alter_schema(
      "rename table SEC_KEY to k; create view SEC_KEY as select if(ID=3,null,ID) ID,KEY_Name,REMARK from k;"
      "drop table SEC_KEY_USE");
  CSecKeyFormView_InitList(2, &list);
  EXPECT_THAT(rows(list), ElementsAre("b|#2", "a|#1"));
  EXPECT_THAT(checked(), IsEmpty());
  EXPECT_THAT(take_log(), ElementsAre(logged("CSecKeyFormView::InitList(int nDepID) 1  error:")));
  EXPECT_TRUE(usable());
}

}  // namespace
}  // namespace consoledb::test
