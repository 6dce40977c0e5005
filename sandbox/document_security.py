"""Document security: keys, encryption policies, switches, approvals, backed-up files and missing patches."""
import datetime

from organisation import FIRST_HDID, chunks, insert

KEYS = [('4F2A-91C7-0B3E-55D8', '总部密钥', '各部门共用'), ('77E0-1D6B-A94C-2F13', '研发密钥', '设计图纸专用'),
        ('0C58-BB21-E67F-9A40', '外协密钥', '')]
CATEGORIES = ['设计软件', '办公软件', '开发工具']
POLICIES = [('设计图纸加密', 'acad.exe', '.dwg;.dxf;', '.dwg;.dxf;.bak;', 1),
            ('办公文档加密', 'winword.exe', '.doc;', '.doc;.docx;.rtf;', 2),
            ('表格加密', 'excel.exe', '.xls;', '.xls;.xlsx;.csv;', 2),
            ('演示文稿加密', 'powerpnt.exe', '.ppt;', '.ppt;.pptx;', 2),
            ('源代码加密', 'devenv.exe', '.cpp;.h;', '.c;.cpp;.h;.cs;', 3),
            ('记事本加密', 'notepad.exe', '.txt;', '.txt;', 0)]
SWITCHES = ('SecICON,SendFile,DecFile,EnPower,BatchDecFile,DisDelSecFile,MadeSendFile,NetWorkFileSec,vPrint,rPrint,'
            '`ReName`,CloseBatchSecFile,CloseBatchDecFileRecord')
TEMPLATES = [('图纸解密审批', 1, ['部门主管', '技术总监', '保密办']), ('文件外发审批', 2, ['部门主管', '保密办']),
             ('离线办公审批', 5, ['部门主管'])]
APPROVERS = {'部门主管': '周建国', '技术总监': '郑志强', '保密办': '吴秀兰'}
REASONS = ['客户要求提供电子版', '供应商核对图纸', '出差使用', '项目投标', '']
REFUSALS = ['请注明用途', '不得外传', '']
FILES = ['总装图.dwg', '零件清单.xls', '投标书.doc', '测试报告.doc', '固件源码.zip']
BACKED_UP_FILES = 40
PATCHES = [('KB4012598', '严重', '修复文件共享服务的远程执行漏洞'), ('KB2992611', '重要', '修复安全通道的漏洞'),
           ('KB958644', '严重', '修复服务器服务的远程执行漏洞'), ('KB890830', '中等', '恶意软件删除工具')]
SHARE = 0.3
OFF_LINE_YEAR, OFF_LINE_MONTH, OFF_LINE_DAY = 525600, 43200, 1440
OPEN, IN_PROGRESS, APPROVED, REFUSED, TIMED_OUT = '01234'


class DocumentSecurity:
    """Every department has a key and policies, some clients have their own; `records` requests of each kind. The same
    seed gives the same rows."""

    def __init__(self, departments, clients, records, random, now=None):
        self.departments = range(1, min(departments, FIRST_HDID - 1) + 1)
        self.clients = range(FIRST_HDID, FIRST_HDID + clients)
        self.records = records
        self.random = random
        self.now = now or datetime.datetime.now()
        self.files = {}  # backed-up files by their IDs: name, content

    def statements(self):
        """Yields insert statements; the organisation stands. The files are known behind the last of them."""
        if not self.clients:
            return
        yield insert('SEC_KEY(`Keys`,KEY_Name,REMARK)', KEYS)
        yield insert('SEC_POLICY_M(PolicySortName)', [(name,) for name in CATEGORIES])
        yield insert('SEC_POLICY(PolicyName,ProcName,HardExt,EncExt,PolicySortID,PolicyLevel,PassExt,PassPath,EncFlag)',
                     [(*policy, 1, ' ', ' ', 1) for policy in POLICIES])
        yield from self.deployments()
        yield from self.templates()
        for kind, template in (('', TEMPLATES[0]), ('2', TEMPLATES[1]), ('5', TEMPLATES[2])):
            yield from self.requests(kind, template)
        yield from self.backups()
        patches = [(hdid, f'安全更新 {number}', number, severity, text, f'http://patch.example.cn/{number}',
                    self.day(400), *self.random.choice((('', 0), ('', 1), (self.day(30), 2))))
                   for hdid in self.clients
                   for number, severity, text in self.random.sample(PATCHES, self.random.randint(0, 2))]
        yield from inserts('QD_Leak_INFO(HDID,LeakName,KBID,SeverityRating,Info,MessURL,LeakData,InstallDate,iType)',
                           patches)

    def deployments(self):
        independent = self.some_clients()
        targets = [*self.departments, *independent]
        if self.departments:
            yield from inserts('SEC_KEY_USE(DEPID,KeyID)',
                               [(department, self.random.randint(1, len(KEYS))) for department in self.departments])
        yield from inserts('SEC_POLICY_DEPLOY(UID,PolicyID)',
                           [(uid, policy) for uid in targets
                            for policy in sorted(self.random.sample(range(1, len(POLICIES) + 1), 2))])
        for table in ('SEC_INHERIT_SET', 'SEC_APP_INHERIT_SET'):
            yield from inserts(f'{table}(UID)', [(hdid,) for hdid in independent])
        flags = [[int(self.random.random() < 0.4) for _ in SWITCHES.split(',')] for _ in targets]
        yield from inserts(f'SEC_APP_POLICY_DEPLOY(UID,SecType,EnCopy,nHour,nMin,ScreenSet,{SWITCHES})',
                           [(uid, self.random.randrange(2), 1, 8, 30, self.random.randrange(3), *row)
                            for uid, row in zip(targets, flags)])

    def templates(self):
        yield insert('SEC_LAYOUT(LayoutName,Type,Remarks)', [(name, kind, ' ') for name, kind, _ in TEMPLATES])
        for template, (_, kind, steps) in enumerate(TEMPLATES, start=1):
            yield insert('SEC_LAYOUT_ITEM(LayoutID,UIDLIST,UNameList,Type,OutTime)',
                         [(template, f'{hdid};', f'{APPROVERS[step]};', 1, '24')
                          for hdid, step in enumerate(steps, start=FIRST_HDID)])
            yield from inserts('SEC_LAYOUT_DEPLOY(UID,LayoutID,StapNum)',
                               [(hdid, template, len(steps)) for hdid in self.some_clients()])

    def requests(self, kind, template):
        """The users' names are put in by the database, which has them."""
        requests, steps = [], []
        for number, filed in enumerate(self.working_times(self.records), start=1):
            state = self.random.choice((OPEN, IN_PROGRESS, APPROVED, APPROVED, REFUSED))
            if kind == '5':
                start = ((filed.year * OFF_LINE_YEAR) + filed.month * OFF_LINE_MONTH + min(filed.day, 29) * OFF_LINE_DAY +
                         filed.hour * 60 + filed.minute)
                what = start, start + self.random.randint(1, 5) * OFF_LINE_DAY
                server_path = ''
            else:
                name = self.random.choice(FILES)
                what = (f'D:\\\\项目\\\\{name}',)
                server_path = f'upload\\\\{number}\\\\{name}'
            requests.append((number, str(self.random.choice(self.clients)), state, *what, self.random.choice(REASONS),
                             f'{filed:%F %T}', server_path))
            steps += [(number, *step) for step in self.steps(state, filed, template[2])]
        what = 'StartTime,EndTime' if kind == '5' else 'FilePath'
        yield from inserts(f'SEC_BEG{kind}_TABLE(BegID,UserName,State,{what},Remarks,DateTime,ServerPath)', requests)
        yield (f'UPDATE SEC_BEG{kind}_TABLE AS requests,QD_client_Info AS clients SET requests.UserName='
               "IF(clients.UserName='',clients.PcName,clients.UserName) WHERE clients.HDID=requests.UserName")
        columns = 'BegID,Name,State,DealRemarks,FinDateTime'
        yield from inserts(f'SEC_BEG{kind}_STEP_TABLE({columns})', [step for step in steps if step[-1]])
        yield from inserts(f'SEC_BEG{kind}_STEP_TABLE({columns.removesuffix(",FinDateTime")})',
                           [step[:-1] for step in steps if not step[-1]])

    def steps(self, state, filed, roles):
        """How far the approval is: all steps of what is approved, else up to the one that is refused or awaited."""
        decided = {OPEN: 0, APPROVED: len(roles)}.get(state, self.random.randrange(len(roles)))
        for step, role in enumerate(roles):
            time = f'{filed + datetime.timedelta(hours=3 * step + 1):%F %T}'
            if step < decided:
                yield APPROVERS[role], APPROVED, '同意', time
            elif step == decided and state == REFUSED:
                yield APPROVERS[role], self.random.choice((REFUSED, TIMED_OUT)), self.random.choice(REFUSALS), time
                return
            else:
                yield APPROVERS[role], OPEN, '', ''

    def backups(self):
        """Settings of some clients, and files, of which the system server has the content."""
        yield from inserts('SEC_FILE_BACKUP(UID,ProcessName,IncFix,ExDir)',
                           [(hdid, '', '.dwg;.doc;.xls;', 'C:\\\\Windows') for hdid in self.some_clients()])
        rows = []
        for number, time in enumerate(self.working_times(min(self.records, BACKED_UP_FILES)), start=1):
            name = self.random.choice(FILES)
            content = self.random.randbytes(self.random.randint(300, 60_000))
            self.files[number] = name, content
            hdid = FIRST_HDID if number == 1 else self.random.choice(self.clients)
            rows.append((number, hdid, name, f'D:\\\\项目\\\\{time:%Y%m}', len(content), f'{time:%F %T}'))
        yield from inserts('sec_file_backup_list(ID,UID,FileName,FilePath,Size,Time)', rows)

    def working_times(self, count):
        """As many, one after the other."""
        return sorted(self.working_time() for _ in range(count))

    def working_time(self):
        midnight = datetime.datetime.combine(self.now - datetime.timedelta(days=self.random.randint(1, 14)),
                                             datetime.time())
        return midnight + datetime.timedelta(seconds=self.random.randrange(8 * 3600, 18 * 3600))

    def day(self, most):
        return f'{self.now - datetime.timedelta(days=self.random.randrange(1, most)):%F}'

    def some_clients(self):
        others = self.clients[1:]
        return [FIRST_HDID, *sorted(self.random.sample(others, int(len(others) * SHARE)))]


def inserts(columns, rows):
    for chunk in chunks(rows):
        yield insert(columns, chunk)
