#include <cstdint>

#include "console/border.h"
#include "console/catalogue.h"
#include "console/network_settings.h"
#include "console/scope.h"

namespace consoledb::console {
namespace {

/// Settings as the client is to have them, beside those that it has or was ordered before.
struct NetworkOrder {
  ClientNetwork before;
  NetSettings wanted{};

  /// Ordered with settings that the client has not applied yet.
  [[nodiscard]] bool restart_is_pending() const { return before.settings.reboot != 0 && !before.not_applied.empty(); }
  [[nodiscard]] bool renames() const { return wanted.pcName != before.settings.pcName; }
  [[nodiscard]] bool changes(const NetworkSetting& setting) const {
    return wanted.*setting.value != before.settings.*setting.value;
  }
  [[nodiscard]] bool is_empty() const {
    bool changes_any = renames() || wanted.reboot != 0;
    for (const NetworkSetting& setting : network_settings()) changes_any = changes_any || changes(setting);
    return !changes_any;
  }
};

/// A mode that is not given follows from an address that is.
int wanted_mode(const Arguments& given, const std::string& name, std::initializer_list<const char*> addresses,
                int now_automatic) {
  if (given.has(name)) return given.text(name) == automatic.en ? 1 : 0;
  for (const char* address : addresses) {
    if (given.has(address)) return 0;
  }
  return now_automatic;
}

bool is_mask(int number) {
  const auto host_bits = ~static_cast<std::uint32_t>(number);
  return number != 0 && (host_bits & (host_bits + 1)) == 0;
}

/// What would be lost, or would cut the client off for certain.
void require_sense(const NetworkOrder& order) {
  const NetSettings& wanted = order.wanted;
  for (const NetworkSetting& setting : network_settings()) {
    const bool is_of_servers = setting.name.starts_with("dns");
    const bool is_automatic = (is_of_servers ? wanted.dnsAuto : wanted.ipAuto) != 0;
    if (setting.form == NetworkSetting::address && is_automatic && order.changes(setting)) {
      wrong(Text{"{} 只在固定方式下有效", "{} goes with the fixed mode alone"}.with(setting.name));
    }
  }
  const NetSettings& now = order.before.settings;
  if (wanted.ipAuto != 0 || (now.ipAuto == 0 && now.ip == wanted.ip && now.ipMask == wanted.ipMask)) return;
  if (wanted.ip == 0) wrong(Text{"固定地址不能为空", "a fixed address is to be given"});
  if (!is_mask(wanted.ipMask)) {
    wrong(Text{"子网掩码不是连续的", "the network mask is none: its set bits come first"});
  }
}

NetworkOrder order_of(const Arguments& given, int hdid) {
  if (given.numbers("client").size() > 1 && (given.has("name") || given.has("address"))) {
    wrong(Text{"计算机名和地址只能给一台终端", "a name and an address are one client's"});
  }
  NetworkOrder order{.before = read_network(hdid)};
  const NetSettings& now = order.before.settings;
  NetSettings& wanted = order.wanted;
  wanted = now;
  if (given.has("name")) wanted.pcName = typed(given.text("name"));
  for (const NetworkSetting& setting : network_settings()) {
    const bool is_given = setting.form == NetworkSetting::address && given.has(setting.name);
    if (is_given) wanted.*setting.value = address_number(given.text(setting.name));
  }
  wanted.ipAuto = wanted_mode(given, "addressing", {"address", "mask", "gateway"}, now.ipAuto);
  wanted.dnsAuto = wanted_mode(given, "dns", {"dns1", "dns2"}, now.dnsAuto);
  wanted.reboot = given.has("restart") ? 1 : 0;
  require_sense(order);
  if (order.is_empty()) throw Failure(Text{"没有要改的", "nothing differs from what the client has"});
  if (order.restart_is_pending()) wanted.reboot = 1;
  return order;
}

Text listed(const Text& before, const Text& title, const Text& from, const Text& to) {
  return Text{before.zh + (before.empty() ? "" : "；") + title.zh + " " + from.zh + " → " + to.zh,
              before.en + (before.empty() ? "" : "; ") + title.en + " " + from.en + " → " + to.en};
}

Text question(const Arguments& given, int hdid) {
  const NetworkOrder order = order_of(given, hdid);
  const NetSettings& now = order.before.settings;
  Text changes;
  if (order.renames()) {
    const std::string from = shown(now.pcName);
    const std::string to = shown(order.wanted.pcName);
    changes = listed(changes, pc_title, {from, from}, {to, to});
  }
  for (const NetworkSetting& setting : network_settings()) {
    if (order.changes(setting)) {
      changes = listed(changes, setting.title, value_of(setting, now), value_of(setting, order.wanted));
    }
  }
  if (changes.empty()) changes = {"只重新启动", "nothing but a restart"};
  const Text restart = order.wanted.reboot != 0 ? Text{"，并重新启动", ", and to restart"} : Text{"", ""};
  return Text{"终端 {}“{}”将应用：{}{}；设置有误会使它断网",
              "the client {} \"{}\" is to apply: {}{}; a wrong one can cut it off"}
      .with(hdid)
      .with(find_client(hdid).name)
      .with(changes)
      .with(restart);
}

/// A setting as the module compares it: one that the client has not applied yet differs, lest its mark go.
int as_shown(const NetworkOrder& order, const std::string& name, int before, int wanted) {
  return order.before.not_applied.contains(name) ? ~wanted : before;
}

void change(const Arguments& given, int hdid) {
  const NetworkOrder order = order_of(given, hdid);
  const NetSettings& now = order.before.settings;
  const NetSettings& wanted = order.wanted;
  const CString name = as_value(wanted.pcName);
  CString shown_name = as_value(order.before.not_applied.contains("name") ? CString() : now.pcName);
  // The module's form has the modes the other way round: 0 is automatic.
  const int fixed_ip = wanted.ipAuto == 0 ? 1 : 0;
  const int fixed_dns = wanted.dnsAuto == 0 ? 1 : 0;
  save_net_inf_j(name, shown_name, as_shown(order, "addressing", now.ipAuto == 0 ? 1 : 0, fixed_ip), fixed_ip,
                 as_shown(order, "address", now.ip, wanted.ip), wanted.ip,
                 as_shown(order, "mask", now.ipMask, wanted.ipMask), wanted.ipMask,
                 as_shown(order, "gateway", now.ipGateway, wanted.ipGateway), wanted.ipGateway,
                 as_shown(order, "dns", now.dnsAuto == 0 ? 1 : 0, fixed_dns), fixed_dns,
                 as_shown(order, "dns1", now.dns1, wanted.dns1), wanted.dns1,
                 as_shown(order, "dns2", now.dns2, wanted.dns2), wanted.dns2, wanted.reboot, hdid);
}

Parameter mode_parameter(const char* name, const Text& help) {
  return {.name = name,
          .help = help,
          .kind = Kind::choice,
          .choices = {{automatic.en, {"由网络分配", "the network gives it"}}, {fixed.en, {"固定", "it is fixed"}}}};
}

}  // namespace

std::vector<Action> network_actions() {
  Parameters parameters = {{.name = "client",
                            .help = {"终端编号", "the client's number"},
                            .kind = Kind::client,
                            .required = true,
                            .many = true},
                           {.name = "name", .help = {"计算机名", "the computer's name"}, .lowest = 1, .highest = 63}};
  for (const NetworkSetting& setting : network_settings()) {
    parameters.push_back(setting.form == NetworkSetting::mode
                             ? mode_parameter(setting.name.c_str(), setting.title)
                             : Parameter{.name = setting.name, .help = setting.title, .kind = Kind::address});
  }
  parameters.push_back({.name = "restart",
                        .help = {"应用后重新启动", "the client restarts once it has applied them"},
                        .kind = Kind::flag});
  return {{.about = {.name = "set-network",
                     .title = {"修改终端的网络设置；未给的保持不变",
                               "change clients' network settings; what is not given stays"},
                     .module = Right::maintenance,
                     .audience = Audience::operators,
                     .parameters = parameters},
           .target = "client",
           .present = [](int hdid) { return fields_of(read_network(hdid).settings); },
           .confirmation = question,
           .perform = change,
           .turn = "network settings",
           .log_action = "修改网络设置"}};
}

}  // namespace consoledb::console
