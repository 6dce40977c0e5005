"""What the clients of an organisation have reported over the last two weeks: records of every kind."""
import datetime
import random

from organisation import FIRST_HDID, chunks, insert

DAYS = 14
YEAR = 365
ROWS_A_LOAD = 200_000
FILES = ['年度预算.xls', '合同草稿.doc', '客户名单.xls', '会议纪要.doc', '产品说明书.pdf', '设计图纸.dwg', '工资表.xls']
PROGRAMS = [('WINWORD.EXE', 'Microsoft Word'), ('EXCEL.EXE', 'Microsoft Excel'), ('QQ.exe', 'QQ'),
            ('iexplore.exe', '浏览器'), ('notepad.exe', '记事本'), ('acad.exe', '制图软件')]
PRINTERS = ['财务部打印机', '二楼彩色打印机', '前台打印机']
SITES = [('新闻首页', 'http://news.example.cn/'), ('内部论坛', 'http://forum.example.cn/list?id=7'),
         ('供应商平台', 'http://supply.example.cn/order'), ('网上银行', 'https://bank.example.cn/')]
SUBJECTS = ['关于月度会议的通知', '报价单', '合同修改意见', '请查收附件', '出差申请']
SOFTWARE = [('办公软件', '11.0'), ('即时通讯', '9.2'), ('压缩工具', '3.80'), ('杀毒软件', '2026'), ('制图软件', '17.1')]
DEVICES = ['内存 2GB', '内存 4GB', '硬盘 500GB', '硬盘 1TB', '显示器 19寸', '显示器 22寸', '光驱 DVD']
HARDWARE = [('双核 2.8GHz', '四核 3.2GHz'), ('主板 G41', '主板 H61'), ('2GB', '4GB', '8GB'), ('500GB', '1TB'), ('DVD', ''),
            ('集成显卡', '独立显卡'), ('19寸', '22寸'), ('集成声卡',), ('千兆网卡',), ('标准键盘',), ('光电鼠标',),
            ('Windows XP', 'Windows 7')]
PARTIES = [('客户小王', '10086', 'QQ'), ('李经理', '20077', 'QQ'), ('supplier', 's@example.cn', 'MSN'),
           ('货源商家', 'shop88', '阿里旺旺'), ('old friend', '7001', 'Sina Uc')]
SENTENCES = ['你好，在吗？', '报价单发给你了，请查收。', '明天上午开会，记得带资料。', '这个价格还能再商量吗？', '好的，没问题。',
             '合同什么时候能签？', '收到，谢谢！', '图纸已经改好了。', '下午三点前给我答复。', '请把地址再发一遍。']
RUNNING_SHARE = 0.15


class History:
    """`records` records of each kind, over random clients; the same seed gives the same records."""

    def __init__(self, clients, records, random, quiet=frozenset(), now=None):
        self.clients = range(FIRST_HDID, FIRST_HDID + clients)
        self.quiet = quiet
        self.records = records
        self.random = random
        self.now = now or datetime.datetime.now()

    def statements(self):
        """Yields insert statements."""
        if not self.clients:
            return
        if self.quiet:
            self.clients = [hdid for hdid in self.clients if hdid not in self.quiet]
        for columns, row in KINDS.values():
            times = sorted(self.working_time() for _ in range(self.records))
            rows = [(*row(self, time), self.random.choice(self.clients), f'{time:%F %T}') for time in times]
            yield from inserts(columns, rows)
        yield from inserts('QD_Get_Programe(ProName,Title,State,StartTime,EndTime,HDID,nTime)', self.program_runs())
        yield from inserts('QD_client_HDInfo(Cpu,MainBoard,Memory,HardDisk,CdRom,DisplayCard,Monitor,SoundCard,NetCard,'
                           'Keyboard,Mouse,System,HDID,nTime)', self.inventory(self.hardware))
        yield from inserts('QD_client_SoftInfo(SoftName,Version,HDID,nTime)', self.inventory(self.software))
        isolated = self.random.sample(self.clients, min(2, len(self.clients)))
        yield insert('QD_Policy_Isoalation(HDID,nState)', list(zip(isolated, (0, 2))))
        warned = [('10.9.0.5:445', hdid, f'{self.now:%F %T}') for hdid in isolated]
        yield insert('QD_client_ConnectWarn(Target,HDID,nTime)', warned)
        contents = [(job, f'第{job}份打印文件的内容') for job in range(1, min(3, self.records) + 1)]
        yield from inserts('QD_Get_Print_File(ProjectID,FileContent)', contents)
        yield from inserts('QD_Get_Chat(HDID,tool,SendRec,LocaName,LocaNum,RemoveName,RemoveNum,ChatContent,DataTime)',
                           self.chat())

    def working_time(self):
        midnight = datetime.datetime.combine(self.now - datetime.timedelta(days=self.random.randint(1, DAYS)),
                                             datetime.time())
        return midnight + datetime.timedelta(seconds=self.random.randrange(8 * 3600, 18 * 3600))

    def file_operation(self, _):
        return self.random.randint(0, 5), 'D:\\\\资料\\\\' + self.random.choice(FILES)

    def printed(self, _):
        return (self.random.choice(FILES), self.random.choice(PRINTERS), self.random.randint(1, 40),
                self.random.choice(('A4', 'A4', 'A3')))

    def recording(self, time):
        end = time + datetime.timedelta(minutes=self.random.randint(1, 30))
        return f'{end:%F %T}', f'\\\\\\\\server\\\\record\\\\{time:%Y%m%d%H%M%S}.dat'

    def web_visit(self, _):
        return self.random.choice(SITES)

    def mail(self, _):
        return (f'user{self.random.randint(1, 40)}@example.cn', f'partner{self.random.randint(1, 9)}@example.com',
                self.random.choice(SUBJECTS))

    def hardware_change(self, _):
        return tuple(self.random.sample(DEVICES, 2))

    def software_change(self, _):
        return self.random.choice('12'), self.random.choice(SOFTWARE)[0]

    def departure(self, _):
        return 'Administrator', self.address()

    def connection(self, _):
        return (f'{self.address()}:{self.random.choice((445, 3389, 21))}',)

    def guarded_program(self, _):
        return (self.random.choice(PROGRAMS)[0],)

    def neighbour(self, _):
        return self.address(), '-'.join(f'{self.random.randrange(256):02X}' for _ in range(6))

    def switched_in(self, time):
        return *self.neighbour(time), self.random.randint(0, 1)

    def address(self):
        return f'10.1.{self.random.randrange(4)}.{self.random.randrange(1, 255)}'

    def program_runs(self):
        """Some run now, some only say so still."""
        for _ in range(self.records):
            time = self.working_time()
            start = time.hour * 60 + time.minute
            running = self.random.random() < RUNNING_SHARE
            if running:
                time = self.now
                start = self.random.randrange(max(1, time.hour * 60 + time.minute))
            end = time.hour * 60 + time.minute if running else min(start + self.random.randrange(240), 1439)
            state = 1 if running or self.random.random() < RUNNING_SHARE else 0
            yield *self.random.choice(PROGRAMS), state, start, end, self.random.choice(self.clients), f'{time:%F %T}'

    def chat(self):
        """Some clients talk with one or two parties each; each conversation has up to six times as many messages."""
        talkers = self.random.sample(self.clients, min(len(self.clients), 6))
        for hdid in sorted({*talkers, self.clients[min(6, len(self.clients) - 1)]}):  # one that is known beforehand
            for name, number, tool in self.random.sample(PARTIES, self.random.randint(1, 2)):
                messages = self.random.randint(min(1, self.records), 6 * self.records)
                for time in sorted(self.working_time() for _ in range(messages)):
                    yield (hdid, tool, self.random.choice(('发送', '接收')), f'用户{hdid}', str(90000 + hdid), name, number,
                           self.random.choice(SENTENCES), f'{time:%F %T}')

    def inventory(self, row):
        for hdid in self.random.sample(self.clients, min(self.records, len(self.clients))):
            yield *row(), hdid, f'{self.working_time():%F %T}'

    def hardware(self):
        return tuple(self.random.choice(parts) for parts in HARDWARE)

    def software(self):
        return self.random.choice(SOFTWARE)


# The kinds whose records are made one by one: their columns, and what fills all but the last two.
KINDS = {
    'files': ('QD_Get_FileOp(OpType,FileName,HDID,nTime)', History.file_operation),
    'prints': ('QD_Get_Print(DocName,Printer,Pages,PaperSize,HDID,nTime)', History.printed),
    'screens': ('QD_Get_Screen(EndTime,FilePath,HDID,nTime)', History.recording),
    'web': ('QD_Get_Web(Title,URL,HDID,nTime)', History.web_visit),
    'mail': ('QD_Get_eMail(Sender,Receiver,Subject,HDID,nTime)', History.mail),
    'hardware-changes': ('QD_client_HDInfoWarn(OldDevice,NewDevice,HDID,nTime)', History.hardware_change),
    'software-changes': ('QD_client_SoftWarn(Kind,SoftName,HDID,nTime)', History.software_change),
    'offline': ('QD_RemoveWarn_ClientLeave(SysAccount,IP,HDID,nTime)', History.departure),
    'connections': ('QD_client_ConnectWarn(Target,HDID,nTime)', History.connection),
    'guard': ('QD_client_ProGuardWarn(ProName,HDID,nTime)', History.guarded_program),
    'arp': ('QD_client_ArpWarn(SourceIP,SourceMAC,HDID,nTime)', History.neighbour),
    'switched-in': ('QD_client_ARPWarn_in(IP,MAC,deal,HDID,nTime)', History.switched_in)}


class Years:
    """Millions of records of one kind, in the order of time; the same seed gives the same records."""

    def __init__(self, past, kind, records, seed):
        self.columns, self.row = KINDS[kind]
        self.past = past
        self.records = records
        self.random = past.random = random.Random(seed)

    def loads(self):
        """Yields (records so far, TABLE(COLUMN,…), lines to load)."""
        done = 0
        for days in chunks(range(YEAR, 0, -1), max(1, YEAR * ROWS_A_LOAD // max(self.records, 1))):
            share = self.records * (YEAR + 1 - days[-1]) // YEAR - done
            done += share
            yield done, self.columns, self.lines(days, share)

    def lines(self, days, records):
        clients, choice, between = self.past.clients, self.random.choice, self.random.randrange
        for at, day in enumerate(days):
            midnight = datetime.datetime.combine(self.past.now - datetime.timedelta(days=day), datetime.time())
            count = records * (at + 1) // len(days) - records * at // len(days)
            for second in sorted(between(8 * 3600, 18 * 3600) for _ in range(count)):
                time = midnight + datetime.timedelta(seconds=second)
                yield '\t'.join(map(str, (*self.row(self.past, time), choice(clients), time))).encode('gbk') + b'\n'


def inserts(columns, rows):
    for chunk in chunks(rows):
        yield insert(columns, chunk)
