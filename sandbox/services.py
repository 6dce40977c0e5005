"""What clients are ordered: network settings, files that are sent to them, and policies of most kinds."""
import datetime
import ipaddress

from organisation import FIRST_HDID, insert

FILES = [('安全补丁.exe', 2, '请立即安装', '/quiet'), ('放假通知.doc', 1, '请全体员工阅读', ''), ('字体.zip', 0, '', '')]
TASKS = [('ProTask', '禁止游戏程序'), ('WebTask', '只许访问内网'), ('FlowTask', '限速 2MB/s'), ('FireWallTask', '关闭共享端口'),
         ('ConnectGuard', '禁止无线上网'), ('ProcessGuard', '必须运行杀毒软件')]
SHARE = 0.3


class Services:
    """The first client has a policy of each of these kinds, others have some; the same seed gives the same orders."""

    def __init__(self, clients, random, now=None):
        self.clients = range(FIRST_HDID, FIRST_HDID + clients)
        self.random = random
        self.now = now or datetime.datetime.now()

    def statements(self):
        """Yields insert statements; the clients stand."""
        if not self.clients:
            return
        yield ('INSERT INTO QD_client_NetSet(HDID,PcName,IPAuto,IP,IPMASK,IPGateway,DNSAuto,DNS1,DNS2,ChangedDNS2) '
               f'SELECT HDID,PcName,HDID%3=0,INET_ATON(IP),{number("255.0.0.0")},{number("10.0.0.1")},HDID%2,'
               f'{number("10.0.0.2")},{number("192.168.0.2")},HDID%7=0 FROM QD_client_Info')
        yield from self.dispatches()
        yield from self.policies()

    def dispatches(self):
        for task, (name, action, message, parameters) in enumerate(FILES, start=1):
            sent = self.now - datetime.timedelta(days=self.random.randint(1, 9), minutes=self.random.randrange(600))
            yield insert('QD_Policy_Dispatch_FILE_TASK(ID,FileName,FilePatch,OpType,bTip,TipMess,DateTime,szParam,bSave,'
                         'szSavePath)',
                         [(task, name, f'D:\\\\下发\\\\{name}', action, int(message != ''), message, f'{sent:%F %T}',
                           parameters, 1, 'D:\\\\接收\\\\')])
            recipients = self.random.sample(self.clients, max(1, len(self.clients) // 2))
            received = len(recipients) // 2
            items = [(task, hdid, int(at < received), f'{sent + datetime.timedelta(minutes=at + 1):%F %T}')
                     for at, hdid in enumerate(recipients)]
            yield insert('QD_Policy_Dispatch_FILE_ITEM(TaskID,UID,bRec,RecDate)', items)

    def policies(self):
        yield insert('QD_Policy_CommonPolicy(HDID,PolicyType)', [(hdid, 110) for hdid in self.some_clients()])
        for kind, (table, name) in enumerate(TASKS, start=1):
            yield insert(f'QD_Action_Policy_{table}(ID,TaskName)', [(1, name)])
            yield insert('QD_Action_Policy(HDID,Type,PolicyID,iState)',
                         [(hdid, kind, 1, 0 if hdid == FIRST_HDID else self.random.choice((0, 1, 2)))
                          for hdid in self.some_clients()])
        yield self.flags('QD_Policy_DevMan', 'CDROM,VCARD,bluetooth,Port1394,USB,DevM,TaskM,AddPrint,IPMAC')
        yield self.flags('QD_Policy_Sys_Man', 'LockPc,LockReg,DisInstall')
        yield f'INSERT INTO QD_Policy_Isoalation(HDID,nState) VALUES({FIRST_HDID},0)'
        yield insert('QD_Policy_IDentity(HDID,nState)',
                     [(hdid, 0 if hdid == FIRST_HDID else self.random.choice((0, 1, 2))) for hdid in self.some_clients()])

    def flags(self, table, columns):
        count = columns.count(',') + 1
        return insert(f'{table}(HDID,{columns})',
                      [(hdid, *((1,) * count if hdid == FIRST_HDID else (self.random.randint(0, 1) for _ in range(count))))
                       for hdid in self.some_clients()])

    def some_clients(self):
        others = self.clients[1:]
        return [FIRST_HDID, *sorted(self.random.sample(others, int(len(others) * SHARE)))]


def number(address):
    """An address as the database holds it: signed, the first octet most significant."""
    return int.from_bytes(ipaddress.IPv4Address(address).packed, 'big', signed=True)
