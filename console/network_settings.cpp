#include "console/network_settings.h"

#include <cstdint>
#include <sstream>

#include "console/border.h"
#include "console/database.h"

namespace consoledb::console {
namespace {

std::string address_text(int number) {
  const auto bits = static_cast<std::uint32_t>(number);
  return std::to_string(bits >> 24) + "." + std::to_string(bits >> 16 & 255) + "." + std::to_string(bits >> 8 & 255) +
         "." + std::to_string(bits & 255);
}

}  // namespace

std::span<const NetworkSetting> network_settings() {
  using enum NetworkSetting::Form;
  static const NetworkSetting all[] = {
      {"addressing", {"地址方式", "addressing"}, mode, &NetSettings::ipAuto, "ChangedIPA"},
      {"address", {"固定地址", "fixed address"}, address, &NetSettings::ip, "ChangedIP"},
      {"mask", {"子网掩码", "network mask"}, address, &NetSettings::ipMask, "ChangedIPMask"},
      {"gateway", {"网关", "gateway"}, address, &NetSettings::ipGateway, "ChangedIPGateway"},
      {"dns", {"域名服务器方式", "name servers"}, mode, &NetSettings::dnsAuto, "ChangedDnsAuto"},
      {"dns1", {"固定域名服务器 1", "first fixed name server"}, address, &NetSettings::dns1, "ChangedDNS1"},
      {"dns2", {"固定域名服务器 2", "second fixed name server"}, address, &NetSettings::dns2, "ChangedDNS2"},
  };
  return all;
}

ClientNetwork read_network(int hdid) {
  ClientNetwork network;
  if (update_net_inf_j(hdid, &network.settings) == 0) {
    throw Failure(Text{"终端 {} 没有网络设置", "the client {} has no network settings"}.with(hdid));
  }
  std::string names = "concat_ws(' ',if(ChangedName=1,'name',null)";
  for (const NetworkSetting& setting : network_settings()) {
    names += ",if(" + setting.changed + "=1,'" + setting.name + "',null)";
  }
  names += ")";
  for (const FoundRow& row :
       find_rows("HDID", {names.c_str()}, "QD_client_NetSet where HDID=" + std::to_string(hdid))) {
    std::istringstream words(shown(row.texts[0]));
    for (std::string name; words >> name;) network.not_applied.insert(name);
  }
  return network;
}

Text value_of(const NetworkSetting& setting, const NetSettings& settings) {
  const int value = settings.*setting.value;
  if (setting.form == NetworkSetting::mode) return value != 0 ? automatic : fixed;
  return {address_text(value), address_text(value)};
}

Fields fields_of(const NetSettings& settings) {
  Fields fields = {{"name", pc_title, shown(settings.pcName)}};
  for (const NetworkSetting& setting : network_settings()) {
    fields.push_back({setting.name, setting.title, value_of(setting, settings)});
  }
  return fields;
}

int address_number(const std::string& address) {
  std::uint32_t number = 0;
  std::istringstream parts(address);
  for (std::string part; std::getline(parts, part, '.');) {
    number = number << 8 | static_cast<std::uint32_t>(std::stoul(part));
  }
  return static_cast<int>(number);
}

}  // namespace consoledb::console
