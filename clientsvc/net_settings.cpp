#include <string>

#include "consoledb/clientsvc.h"
#include "query/guard.h"
#include "query/query.h"

namespace consoledb {
namespace {

/// A setting as it was shown, and as it is to be.
struct Change {
  int shown;
  int wanted;
};

/// A name server or a part of an address, as it is written in fixed mode.
std::string fixed(const Change& value, SqlTemplate<int> changed, const char* unchanged) {
  if (value.shown == value.wanted) return unchanged;
  const SqlValue values[] = {value.wanted};
  return Statement(changed.sql(), values).text();
}

}  // namespace

int update_net_inf_j(int hdid, NetSettings* settings) noexcept {
  constexpr FailureLog log = "Console!CNetSetFormView::ShowInfo  ";
  return guarded(log, 0, [&] {
    NetSettings& shown = required(settings);
    Rows rows = query(
        main_db(), log,
        "Select PcName,IPAuto,IP,IPMASK,IPGateway,DNSAuto,DNS1,DNS2,Reboot from QD_client_NetSet where HDID =%d", hdid);
    for (const auto& [pc, ip_auto, ip, mask, gateway, dns_auto, dns1, dns2, reboot] :
         rows.as<Text, int, int, int, int, int, int, int, int>()) {
      shown = {pc, ip_auto, ip, mask, gateway, dns_auto, dns1, dns2, reboot};
      return 1;
    }
    return 0;
  });
}

void save_net_inf_j(CString newPcName, CString shownPcName, int shownIpFixed, int newIpFixed, int shownIp, int newIp,
                    int shownMask, int newMask, int shownGateway, int newGateway, int shownDnsFixed, int newDnsFixed,
                    int shownDns1, int newDns1, int shownDns2, int newDns2, int restart, int hdid) noexcept {
  guarded("Console!CNetSetFormView::OnButSave()   error:%d\n", [&] {
    // Everything but the name is numbers.
    std::string numbers = newIpFixed == shownIpFixed ? ",ChangedIPA=0" : ",ChangedIPA=1";
    if (newIpFixed != 0) {
      numbers += ",IPAuto=0";
      numbers += fixed({shownIp, newIp}, ",IP=%d,ChangedIP=1", ",ChangedIP=0");
      numbers += fixed({shownMask, newMask}, ",IPMASK=%d,ChangedIPMask=1", ",ChangedIPMask=0");
      numbers += fixed({shownGateway, newGateway}, ",IPGateway=%d,ChangedIPGateway=1", ",ChangedIPGateway=0");
    } else {
      numbers += ",IPAuto=1,ChangedIP=0,ChangedIPMask=0,ChangedIPGateway=0";
    }
    numbers += newDnsFixed != shownDnsFixed ? ",ChangedDnsAuto=1" : ",ChangedDnsAuto=0";
    if (newDnsFixed != 0) {
      numbers += ",DNSAuto=0";
      numbers += fixed({shownDns1, newDns1}, ",DNS1=%d,ChangedDNS1=1", ",ChangedDNS1=0");
      numbers += fixed({shownDns2, newDns2}, ",DNS2=%d,ChangedDNS2=1", ",ChangedDNS2=0");
    } else {
      numbers += ",DNSAuto=1,ChangedDNS1=0,ChangedDNS2=0";
    }
    numbers += restart != 0 ? ",Reboot=1" : ",Reboot=0";

    const CString settings(std::move(numbers));
    constexpr StatementLine line = "Console!CNetSetFormView::OnButSave()   mysql_real_query error:%s\n";
    if (newPcName == shownPcName) {
      execute(line, "update QD_client_NetSet set  ChangedName=0%s where HDID =%d", Verbatim(settings), hdid);
    } else {
      execute(line, "update QD_client_NetSet set  PcName='%s',ChangedName=1%s where HDID =%d", newPcName,
              Verbatim(settings), hdid);
    }
  });
}

}  // namespace consoledb
