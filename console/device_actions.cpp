#include "console/border.h"
#include "console/catalogue.h"
#include "console/database.h"
#include "console/desktop.h"
#include "console/device_classes.h"
#include "console/device_rows.h"
#include "console/scope.h"
#include "consoledb/policy.h"

namespace consoledb::console {
namespace {

/// The choices stand in the order of the classes' numbers.
const std::vector<Choice>& class_choices() {
  static const std::vector<Choice> all = [] {
    std::vector<Choice> choices;
    for (const char* name : {"a", "b", "high"}) choices.push_back({name, device_classes.at(choices.size())});
    return choices;
  }();
  return all;
}

/// A registered device, as the wizard that registers it holds it.
struct Device {
  CString name;
  CString remark;
  CString key;
  int department = 0;
  int level = 0;
  int person = 0;
  int size = 0;  ///< in megabytes
  int type = 0;  ///< its class
};

Device read_device(int id) {
  Device device;
  const auto rows =
      find_rows("ID", {"DevKey", "SecLevels", "DevSize"}, "QD_Policy_RemoveReg where ID=" + std::to_string(id));
  if (rows.empty() ||
      get_qd_rmvreg_clt_inf(id, &device.department, &device.type, &device.person, &device.name, &device.remark) == 0) {
    throw Failure(Text{"无法读取设备", "the device cannot be read"});
  }
  device.key = rows[0].texts[0];
  device.level = rows[0].number(1);
  device.size = rows[0].number(2);
  return device;
}

void take(const Arguments& given, Device& device) {
  if (given.has("name")) device.name = typed(given.text("name"));
  if (given.has("key")) device.key = typed(given.text("key"));
  if (given.has("remark")) device.remark = typed(given.text("remark"));
  if (given.has("department")) device.department = given.number("department");
  if (given.has("level")) device.level = given.number("level");
  if (given.has("person")) device.person = given.number("person");
  if (given.has("size")) device.size = given.number("size");
  for (std::size_t type = 0; type < class_choices().size(); ++type) {
    if (given.text("class") == class_choices()[type].name) device.type = static_cast<int>(type);
  }
}

/// The key tells devices apart. @param but the device itself, 0 for a new one
void require_free_key(const CString& key, int but) {
  if (count_rows("QD_Policy_RemoveReg where DevKey=" + literal(key) + " and ID<>" + std::to_string(but)) > 0) {
    throw Failure(Text{"此识别码的设备已登记", "a device with this key is registered already"});
  }
  // A look-up that failed finds no device either.
  if (ListeningDesktop::at_hand().has_failures()) {
    throw Failure(Text{"无法读取已登记的设备", "the registered devices cannot be read"});
  }
}

/// @param id 0 for a new one
void save(const Device& device, int id) {
  if (save_reg_inf(id, device.department, device.level, device.person, device.size, device.type, as_value(device.name),
                   as_value(device.remark), as_value(device.key)) == 0) {
    throw Failure(Text{"未能保存设备", "the device was not saved"});
  }
}

void enter(const Arguments& given, int /*target*/) {
  Device device;
  take(given, device);
  require_free_key(device.key, 0);
  save(device, 0);
}

/// The editor of a device leaves its key, level and size; the wizard writes all.
void edit(const Arguments& given, int id) {
  Device device = read_device(id);
  take(given, device);
  if (given.has("key") || given.has("level") || given.has("size")) {
    require_free_key(device.key, id);
    save(device, id);
  } else {
    update_qd_plc_rmvreg(as_value(device.name), as_value(device.remark), device.person, device.type, device.department,
                         id);
  }
}

void erase(const Arguments& /*given*/, int id) { del_udisk_plc_inf(id); }

Fields present(int id) {
  const Device device = read_device(id);
  const auto type = static_cast<std::size_t>(device.type);
  return {{"name", {"设备", "device"}, shown(device.name)},
          {"key", {"识别码", "key"}, shown(device.key)},
          {"department", {"部门编号", "department"}, device.department},
          {"size", {"容量（MB）", "size in MB"}, device.size},
          {"class", {"类别", "class"}, type < class_choices().size() ? class_choices()[type].name : ""},
          {"level", {"密级编号", "security level"}, device.level},
          {"person", {"责任人编号", "responsible person"}, device.person},
          {"remark", {"备注", "remark"}, shown(device.remark)}};
}

Text deletion(const Arguments& /*given*/, int id) {
  const std::string rights = "QD_Policy_RemoveDev where pState<>2 and DevID=" + std::to_string(id);
  return Text{"删除设备 {}“{}”的登记；终端对它的 {} 项权限留在数据库中，但不再显示",
              "deletes the registration of the device {} \"{}\"; the {} rights on it stay in the database, and are no "
              "longer shown"}
      .with(id)
      .with(find_row(device_rows, id))
      .with(count_rows(rights));
}

Parameters editable(bool is_new) {
  constexpr int most_megabytes = 2147483647;
  return {
      {.name = "name", .help = {"设备名称", "its name"}, .required = is_new, .lowest = 1, .highest = 255},
      {.name = "department",
       .help = {"所属部门编号", "the number of the department that it belongs to"},
       .kind = Kind::department,
       .required = is_new},
      {.name = "key",
       .help = {"设备的识别码", "what identifies the device"},
       .required = is_new,
       .lowest = 1,
       .highest = 255},
      {.name = "size",
       .help = {"容量，以 MB 计", "its size in megabytes"},
       .kind = Kind::number,
       .required = is_new,
       .highest = most_megabytes},
      {.name = "class",
       .help = {"类别", "its class"},
       .kind = Kind::choice,
       .required = is_new,
       .choices = class_choices()},
      {.name = "level",
       .help = {"密级编号", "the security level's number"},
       .kind = Kind::row,
       .required = is_new,
       .rows = &level_rows},
      {.name = "person",
       .help = {"责任人编号", "the responsible person's number"},
       .kind = Kind::row,
       .required = is_new,
       .rows = &person_rows},
      {.name = "remark", .help = {"备注", "a remark"}, .highest = 255},
  };
}

Parameter devices(bool many) {
  return {.name = "device",
          .help = {"设备编号", "the device's number"},
          .kind = Kind::row,
          .required = true,
          .many = many,
          .rows = &device_rows};
}

}  // namespace

std::vector<Action> device_actions() {
  Parameters edited = editable(false);
  edited.insert(edited.begin(), devices(false));
  return {
      {.about = {.name = "register-device",
                 .title = {"登记移动存储设备", "register removable storage"},
                 .module = Right::removable_storage,
                 .audience = Audience::operators,
                 .parameters = editable(true)},
       .beside = "devices",
       .perform = enter,
       .turn = "devices",
       .log_action = "登记移动存储",
       .log_object = [](const Arguments& given, const std::string& /*name*/) { return given.text("name"); }},
      {.about = {.name = "edit-device",
                 .title = {"修改登记的移动存储设备；未给的保持不变",
                           "change registered removable storage; what is not given stays"},
                 .module = Right::removable_storage,
                 .audience = Audience::operators,
                 .parameters = edited},
       .target = "device",
       .present = present,
       .perform = edit,
       .turn = "devices",
       .log_action = "修改移动存储"},
      {.about = {.name = "delete-device",
                 .title = {"删除移动存储设备的登记", "delete the registration of removable storage"},
                 .module = Right::removable_storage,
                 .audience = Audience::operators,
                 .parameters = {devices(true)}},
       .target = "device",
       .present = present,
       .confirmation = deletion,
       .perform = erase,
       .turn = "devices",
       .log_action = "删除移动存储"},
  };
}

}  // namespace consoledb::console
