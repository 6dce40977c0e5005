#include <array>
#include <concepts>
#include <tuple>
#include <variant>

#include "consoledb/docsec.h"
#include "org/plain_tree.h"
#include "query/guard.h"
#include "query/query.h"

namespace consoledb {
namespace {

constexpr org::PlainTree tree_logs = {.departments = "Console!CSecAppFormView::InsertDep  ",
                                      .clients = "Console!CSecAppFormView::InsertUser  "};

/// Where the view shows a column of the record.
class Field {
 public:
  explicit Field(CComboBox* combo) : place_(&required(combo)) {}
  explicit Field(CButton* box) : place_(&required(box)) {}
  explicit Field(int* number) : place_(&required(number)) {}

  void show(int value) const {
    std::visit([&](auto* place) { set(*place, value); }, place_);
  }
  [[nodiscard]] int value() const {
    return std::visit([](auto* place) { return get(*place); }, place_);
  }

 private:
  static void set(CComboBox& combo, int selection) { combo.SetCurSel(selection); }
  static void set(CButton& box, int state) { box.SetCheck(state); }
  static void set(int& number, int value) { number = value; }
  static int get(const CComboBox& combo) { return combo.GetCurSel(); }
  static int get(const CButton& box) { return box.GetCheck(); }
  static int get(int number) { return number; }

  std::variant<CComboBox*, CButton*, int*> place_;
};

/// The fields in the order of the columns in every statement.
constexpr std::size_t field_count = 18;
using Fields = std::array<Field, field_count>;
using Values = std::array<int, field_count>;

/// @param boxes in the order of their columns
template <std::same_as<CButton>... Boxes>
Fields fields_of(CComboBox* type, CComboBox* screen, int* copy, int* hour, int* minute, Boxes*... boxes) {
  return {Field(type), Field(copy), Field(hour), Field(minute), Field(screen), Field(boxes)...};
}

/// The record of a department or client, all 0 where there is none; nothing on failure.
std::optional<Values> read_record(int uid, FailureLog log) {
  Values values{};
  Rows rows =
      query(main_db(), log,
            "Select SecType,EnCopy,nHour,nMin,ScreenSet,SecICON,SendFile,DecFile,EnPower,BatchDecFile,DisDelSecFile,"
            "MadeSendFile,NetWorkFileSec,vPrint,rPrint,SEC_APP_POLICY_DEPLOY.`ReName`,CloseBatchSecFile,"
            "CloseBatchDecFileRecord from SEC_APP_POLICY_DEPLOY where UID=%d ",
            uid);
  for (const Row& row : rows) {
    unsigned column = 0;
    for (int& value : values) value = row.integer(column++);
    break;
  }
  return rows.ok() ? std::optional(values) : std::nullopt;
}

/// Replaces the record, or changes it where it could not be deleted.
void write_record(int uid, const Values& values) {
  constexpr StatementLine not_saved = "Console!CSecAppFormView::Save(int nUID)   mysql_real_query error:%s\n";
  execute("Console!CSecAppFormView::OnButSave()  mysql_real_query error:%s\n",
          "delete from SEC_APP_POLICY_DEPLOY where UID=%d", uid);
  const bool exists = has_row(main_db(), silent, "Select * from SEC_APP_POLICY_DEPLOY where UID=%d ", uid);
  std::apply(
      [&](auto... value) {
        if (!exists) {
          execute(not_saved,
                  "insert into SEC_APP_POLICY_DEPLOY(UID,SecType,EnCopy,nHour,nMin,ScreenSet,SecICON,SendFile,DecFile,"
                  "EnPower,BatchDecFile,DisDelSecFile,MadeSendFile,NetWorkFileSec,vPrint,rPrint,"
                  "SEC_APP_POLICY_DEPLOY.`ReName`,CloseBatchSecFile,CloseBatchDecFileRecord,state) "
                  "values(%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,0 )",
                  uid, value...);
        } else {
          execute(not_saved,
                  "update SEC_APP_POLICY_DEPLOY set UID=%d,SecType=%d,EnCopy=%d,nHour=%d,nMin=%d,ScreenSet=%d,"
                  "SecICON=%d,SendFile=%d,DecFile=%d,EnPower=%d,BatchDecFile=%d,DisDelSecFile=%d,MadeSendFile=%d,"
                  "NetWorkFileSec=%d,vPrint=%d,rPrint=%d,SEC_APP_POLICY_DEPLOY.`ReName`=%d,CloseBatchSecFile=%d,"
                  "CloseBatchDecFileRecord=%d,state=0  where  UID=%d ",
                  uid, value..., uid);
        }
      },
      values);
}

}  // namespace

void CSecAppFormView_InsertDep(CTreeCtrl* tree, HTREEITEM parent, int parentDepId) noexcept {
  org::insert_plain_departments(tree, parent, parentDepId, org::names_alone, tree_logs);
}

void CSecAppFormView_InsertUser(CTreeCtrl* tree, HTREEITEM department, int depId, int /*labelMode*/) noexcept {
  org::insert_plain_clients(tree, department, depId, org::names_alone, tree_logs.clients);
}

void CSecAppFormView_InitAppPolicy(int uid, CButton* secIcon, CButton* sendFile, CButton* decFile, CButton* enPower,
                                   CButton* batchDecFile, CButton* disDelSecFile, CButton* madeSendFile,
                                   CButton* netWorkFileSec, CButton* vPrint, CButton* rPrint, CButton* reName,
                                   CButton* closeBatchSecFile, CButton* closeBatchDecFileRecord, CComboBox* secType,
                                   CComboBox* screenSet, int* enCopy, int* nHour, int* nMin) noexcept {
  constexpr FailureLog log = "Console!CSecAppFormView::InitTree()  ";
  guarded(log, [&] {
    const Fields fields = fields_of(secType, screenSet, enCopy, nHour, nMin, secIcon, sendFile, decFile, enPower,
                                    batchDecFile, disDelSecFile, madeSendFile, netWorkFileSec, vPrint, rPrint, reName,
                                    closeBatchSecFile, closeBatchDecFileRecord);
    const std::optional<Values> values = read_record(uid, log);
    if (!values) return;
    for (std::size_t i = 0; i < field_count; ++i) fields[i].show((*values)[i]);
  });
}

void CSecAppFormView_Save(int uid, CButton* secIcon, CButton* sendFile, CButton* decFile, CButton* enPower,
                          CButton* batchDecFile, CButton* disDelSecFile, CButton* madeSendFile, CButton* netWorkFileSec,
                          CButton* vPrint, CButton* rPrint, CButton* reName, CButton* closeBatchSecFile,
                          CButton* closeBatchDecFileRecord, CComboBox* secType, CComboBox* screenSet, int enCopy,
                          int nHour, int nMin) noexcept {
  guarded("Console!CSecAppFormView::OnButSave()   error:%d\n", [&] {
    const Fields fields = fields_of(secType, screenSet, &enCopy, &nHour, &nMin, secIcon, sendFile, decFile, enPower,
                                    batchDecFile, disDelSecFile, madeSendFile, netWorkFileSec, vPrint, rPrint, reName,
                                    closeBatchSecFile, closeBatchDecFileRecord);
    Values values;
    for (std::size_t i = 0; i < field_count; ++i) values[i] = fields[i].value();
    write_record(uid, values);
  });
}

int CSecAppFormView_IsInherit(int uid) noexcept {
  return guarded_silently(
      0, [&] { return has_row(main_db(), silent, "Select * from SEC_APP_INHERIT_SET where UID=%d ", uid) ? 1 : 0; });
}

}  // namespace consoledb
