#include "console/secure_application.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "consoledb/docsec.h"
#include "ui/memory/fields.h"

namespace consoledb::console {
namespace {

/// A switch or a number: the parameter's name, and what people call it.
struct Setting {
  const char* name;
  Text title;
};

const std::array<Setting, application_switch_count> switches = {{
    {"icon", {"加密文件显示图标", "icon on encrypted files"}},
    {"send", {"外发文件", "send files out"}},
    {"decrypt", {"解密文件", "decrypt files"}},
    {"authorise", {"文件授权", "authorise others to files"}},
    {"batch-decrypt", {"批量解密", "decrypt many files"}},
    {"keep", {"禁止删除加密文件", "keep encrypted files from deletion"}},
    {"make-outgoing", {"制作外发文件", "make files for others"}},
    {"network", {"网络文件加密", "encrypt files on the network"}},
    {"virtual-print", {"虚拟打印", "print to virtual printers"}},
    {"print", {"打印", "print to printers"}},
    {"rename", {"重命名加密文件", "rename encrypted files"}},
    {"no-batch-encrypt", {"关闭批量加密", "no encryption of many files"}},
    {"no-batch-record", {"关闭批量解密记录", "no record of the decryption of many files"}},
}};

enum Number { mode, copy, hours, minutes, screen };

struct NumberSetting {
  Setting setting;
  int highest;
};

const std::array<NumberSetting, application_number_count> numbers = {{
    {{"mode", {"安全模式（从 0 起的序号）", "security mode, counted from 0"}}, 255},
    {{"copy", {"复制控制（数值）", "control of copying, a number"}}, 2147483647},
    {{"hours", {"时间：小时", "time: hours"}}, 100'000},
    {{"minutes", {"时间：分钟", "time: minutes"}}, 59},
    {{"screen", {"屏幕保护（从 0 起的序号）", "protection of the screen, counted from 0"}}, 255},
}};

/// A combo box of as many entries as are asked for.
class Selection : public CComboBox {
 public:
  explicit Selection(int selected) : selected_(selected) {}
  void SetRedraw(bool /*redraw*/) override {}
  void ResetContent() override {}
  int AddString(const char* /*text*/) override { return -1; }
  bool SetItemData(int /*index*/, std::intptr_t /*data*/) override { return false; }
  [[nodiscard]] std::intptr_t GetItemData(int /*index*/) const override { return -1; }
  int SetCurSel(int index) override { return selected_ = index; }
  [[nodiscard]] int GetCurSel() const override { return selected_; }

 private:
  int selected_;
};

/// The controls that show a record.
struct Controls {
  explicit Controls(const ApplicationRecord& record)
      : mode_box(record.numbers[mode]), screen_box(record.numbers[screen]) {
    for (std::size_t at = 0; at < buttons.size(); ++at) buttons[at].SetCheck(record.switches[at]);
  }

  std::array<ui::MemoryButton, application_switch_count> buttons;
  Selection mode_box;
  Selection screen_box;
};

/// Calls with the address of each button.
template <std::size_t... at>
void with_buttons(Controls& controls, std::index_sequence<at...> /*places*/, auto&& call) {
  call(&controls.buttons[at]...);
}
void with_buttons(Controls& controls, auto&& call) {
  with_buttons(controls, std::make_index_sequence<application_switch_count>(), call);
}

std::string key_of(std::string name) {
  std::ranges::replace(name, '-', '_');
  return name;
}

constexpr const char* on = "on";
constexpr const char* off = "off";

}  // namespace

ApplicationRecord read_application(int uid) {
  constexpr int unread = std::numeric_limits<int>::min();
  ApplicationRecord record;
  record.numbers[copy] = unread;
  Controls controls(record);
  with_buttons(controls, [&](auto*... buttons) {
    CSecAppFormView_InitAppPolicy(uid, buttons..., &controls.mode_box, &controls.screen_box, &record.numbers[copy],
                                  &record.numbers[hours], &record.numbers[minutes]);
  });
  if (record.numbers[copy] == unread) throw Failure(Text{"无法读取安全应用策略", "the switches cannot be read"});
  record.numbers[mode] = controls.mode_box.GetCurSel();
  record.numbers[screen] = controls.screen_box.GetCurSel();
  std::ranges::transform(controls.buttons, record.switches.begin(), &ui::MemoryButton::GetCheck);
  return record;
}

void save_application(int uid, ApplicationRecord record) {
  Controls controls(record);
  with_buttons(controls, [&](auto*... buttons) {
    CSecAppFormView_Save(uid, buttons..., &controls.mode_box, &controls.screen_box, record.numbers[copy],
                         record.numbers[hours], record.numbers[minutes]);
  });
}

Parameters application_parameters() {
  Parameters all;
  for (const Setting& one : switches) {
    all.push_back({.name = one.name,
                   .help = one.title,
                   .kind = Kind::choice,
                   .choices = {{on, {"启用", "set"}}, {off, {"不启用", "not set"}}}});
  }
  for (const auto& [setting, highest] : numbers) {
    all.push_back({.name = setting.name, .help = setting.title, .kind = Kind::number, .highest = highest});
  }
  return all;
}

void take_application(const Arguments& given, ApplicationRecord& record) {
  const bool any_switch = std::ranges::any_of(switches, [&](const Setting& one) { return given.has(one.name); });
  const bool any_number =
      std::ranges::any_of(numbers, [&](const NumberSetting& one) { return given.has(one.setting.name); });
  if (!any_switch && !any_number) wrong(Text{"请给出要修改的项", "say what is to change"});
  for (std::size_t at = 0; at < switches.size(); ++at) {
    if (given.has(switches[at].name)) record.switches[at] = given.text(switches[at].name) == on ? 1 : 0;
  }
  for (std::size_t at = 0; at < numbers.size(); ++at) {
    if (given.has(numbers[at].setting.name)) record.numbers[at] = given.number(numbers[at].setting.name);
  }
}

Fields application_present(const ApplicationRecord& record) {
  Fields fields;
  for (std::size_t at = 0; at < switches.size(); ++at) {
    fields.push_back({switches[at].name, switches[at].title, std::string(record.switches[at] != 0 ? on : off)});
  }
  for (std::size_t at = 0; at < numbers.size(); ++at) {
    fields.push_back({numbers[at].setting.name, numbers[at].setting.title, record.numbers[at]});
  }
  return fields;
}

Fields application_fields(const ApplicationRecord& record) {
  Fields fields = application_present(record);
  for (Field& field : fields) {
    field.name = key_of(field.name);
    if (const auto* text = std::get_if<std::string>(&field.value)) field.value = *text == on;
  }
  return fields;
}

}  // namespace consoledb::console
