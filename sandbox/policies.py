"""The clients' endpoint policies, and what they did with removable storage: today, and over the last two weeks."""
import datetime

from history import inserts
from organisation import FIRST_HDID, LEADERS, LEVELS

OWNERS = ['财务部', '研发部', '市场部', '总经理办公室', '备份', '会议室', '客户演示', '驻外']
KINDS = [('U盘', (8192, 16384, 32768, 65536)), ('移动硬盘', (512000, 1024000, 2048000)), ('存储卡', (2048, 4096))]
REMARKS = ['', '', '', '加密', '临时借用', '只读']
SYSTEM_ACCOUNTS = ['Administrator', 'Administrator', 'user', '财务']
# The two classes by name and "high", and one that the console has no name for.
CLASSES = (0, 1, 2, 3)
FULL_RIGHTS, READ_ONLY = (1, 1, 1, 1, 1), (0, 1, 0, 0, 0)
TO_DEPLOY, DEPLOYED, DELETED = 0, 1, 2
WITH_RIGHTS, WITH_AUDIT_POLICY, WITH_MODE = 0.4, 0.6, 0.5
CLIENTS_A_DEVICE = 6


class Policies:
    """The first client has a policy of each kind, others have some; over a History's clients, with its randomness."""

    def __init__(self, departments, past):
        self.departments = departments
        self.past = past
        self.clients = past.clients
        self.random = past.random
        devices = max(len(CLASSES), len(self.clients) // CLIENTS_A_DEVICE)
        self.devices = [self.device(number) for number in range(1, devices + 1)]

    def statements(self):
        """Yields insert statements."""
        if not self.clients:
            return
        yield from inserts('QD_Policy_RemoveReg(ID,DevName,DepID,SecLevels,LeaderID,DevKey,DevSize,Remark,DevLevels)',
                           self.devices)
        yield from inserts('QD_Policy_RemoveDev(HDID,DevID,RegCreat,RegRead,RegWrite,RegRename,RegDel,pState)',
                           self.rights())
        yield from inserts('QD_Policy_Record(HDID,FileOp,ProgrameRun,PrintOp,Screen,Web,Email,Chat,iState)',
                           self.audit_policies())
        yield from inserts('QD_Policy_RemoveSet(HDID,nState)', self.modes())
        yield from inserts('QD_RemoveRecord_DevLog(HDID,DevName,SysAccount,nTime)', self.uses())

    def device(self, number):
        kind, sizes = self.random.choice(KINDS)
        name = f'{self.random.choice(OWNERS)}{kind}{number}'
        key = ''.join(f'{self.random.randrange(256):02X}' for _ in range(8))
        return (number, name, number % self.departments + 1 if self.departments else 0,
                self.random.choice(LEVELS)[0], self.random.choice(LEADERS)[0], key, self.random.choice(sizes),
                self.random.choice(REMARKS), CLASSES[number % len(CLASSES)])

    def others(self, share):
        others = self.clients[1:]
        return sorted(self.random.sample(others, int(len(others) * share)))

    def rights(self):
        yield FIRST_HDID, 1, *FULL_RIGHTS, DEPLOYED
        for hdid in self.others(WITH_RIGHTS):
            for device in self.random.sample(self.devices, self.random.randint(1, 3)):
                flags = self.random.choice((FULL_RIGHTS, READ_ONLY, tuple(self.random.choices((0, 1), k=5))))
                yield hdid, device[0], *flags, self.random.choice((TO_DEPLOY, DEPLOYED, DEPLOYED, DEPLOYED, DELETED))

    def audit_policies(self):
        yield FIRST_HDID, *(1,) * 7, DEPLOYED
        for hdid in self.others(WITH_AUDIT_POLICY):
            yield hdid, *self.random.choices((0, 1), (1, 2), k=7), self.random.choice((TO_DEPLOY, DEPLOYED))

    def modes(self):
        yield FIRST_HDID, 0
        for hdid in self.others(WITH_MODE):
            yield hdid, self.random.choice((0, 1, 2, 2))

    def uses(self):
        midnight = datetime.datetime.combine(self.past.now, datetime.time())
        seconds_of_today = max(1, int((self.past.now - midnight).total_seconds()))
        past = [(self.past.working_time(), self.random.choice(self.clients)) for _ in range(self.past.records)]
        today = [(midnight + datetime.timedelta(seconds=self.random.randrange(seconds_of_today)), hdid)
                 for hdid in self.clients[::2][:self.past.records]]
        for time, hdid in sorted(past + today):
            yield hdid, self.random.choice(self.devices)[1], self.random.choice(SYSTEM_ACCOUNTS), f'{time:%F %T}'
