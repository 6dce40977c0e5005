#include "consoledb/clientsvc.h"
#include "tests/support/export_test.h"

namespace consoledb::test {
namespace {

using NetSettingsTest = ExportTest;

TEST_F(NetSettingsTest, WhatChangedIsWrittenAndMarked) {
  struct Value {
    int shown, wanted;
  };
  const struct {
    const char *name, *shown_name;
    Value ip_fixed, ip, mask, gateway, dns_fixed, dns1, dns2;
    int restart;
    const char* set;
  } cases[] = {
      {"pc",
       "pc",
       {},
       {},
       {},
       {},
       {},
       {},
       {},
       0,
       " ChangedName=0,ChangedIPA=0,IPAuto=1,ChangedIP=0,ChangedIPMask=0,ChangedIPGateway=0,ChangedDnsAuto=0,DNSAuto=1,"
       "ChangedDNS1=0,ChangedDNS2=0,Reboot=0"},
      {"pc",
       "pc",
       {1, 1},
       {7, 7},
       {-256, -256},
       {8, 9},
       {},
       {},
       {},
       0,
       " ChangedName=0,ChangedIPA=0,IPAuto=0,ChangedIP=0,ChangedIPMask=0,IPGateway=9,ChangedIPGateway=1,"
       "ChangedDnsAuto=0,DNSAuto=1,ChangedDNS1=0,ChangedDNS2=0,Reboot=0"},
      {"慭",
       "pc",
       {0, 1},
       {0, -1062731519},
       {0, -256},
       {3, 3},
       {0, 5},
       {1, -2},
       {3, 4},
       -1,
       " PcName='慭',ChangedName=1,ChangedIPA=1,IPAuto=0,IP=-1062731519,ChangedIP=1,IPMASK=-256,ChangedIPMask=1,"
       "ChangedIPGateway=0,ChangedDnsAuto=1,DNSAuto=0,DNS1=-2,ChangedDNS1=1,DNS2=4,ChangedDNS2=1,Reboot=1"},
      {"PC",
       "pc",
       {1, 0},
       {1, 2},
       {1, 2},
       {1, 2},
       {1, 2},
       {1, 1},
       {1, 1},
       1,
       " PcName='PC',ChangedName=1,ChangedIPA=1,IPAuto=1,ChangedIP=0,ChangedIPMask=0,ChangedIPGateway=0,"
       "ChangedDnsAuto=1,DNSAuto=0,ChangedDNS1=0,ChangedDNS2=0,Reboot=1"},
  };
  server.run("insert into QD_client_NetSet(HDID) values(7)");
  for (const auto& c : cases) {
    start_statement_log();
    save_net_inf_j(c.name, c.shown_name, c.ip_fixed.shown, c.ip_fixed.wanted, c.ip.shown, c.ip.wanted, c.mask.shown,
                   c.mask.wanted, c.gateway.shown, c.gateway.wanted, c.dns_fixed.shown, c.dns_fixed.wanted,
                   c.dns1.shown, c.dns1.wanted, c.dns2.shown, c.dns2.wanted, c.restart, 7);
    EXPECT_THAT(statements(), ElementsAre("update QD_client_NetSet set " + std::string(c.set) + " where HDID =7"));
  }

  NetSettings read;
  EXPECT_EQ(update_net_inf_j(7, &read), 1);
  EXPECT_EQ(read.pcName, "PC");
  EXPECT_THAT(
      (std::vector{read.ipAuto, read.ip, read.ipMask, read.ipGateway, read.dnsAuto, read.dns1, read.dns2, read.reboot}),
      ElementsAre(1, -1062731519, -256, 9, 0, -2, 4, 1));
  EXPECT_EQ(update_net_inf_j(8, &read), 0);
  EXPECT_EQ(read.pcName, "PC");

  save_net_inf_j("x',IP='1", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7);
  EXPECT_THAT(take_log(), ElementsAre(logged("CNetSetFormView::OnButSave()   mysql_real_query error:")));
  EXPECT_EQ(server.value("select PcName,IP from QD_client_NetSet"), "PC|-1062731519");
}

}  // namespace
}  // namespace consoledb::test
