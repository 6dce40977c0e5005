"""A believable organisation: departments below departments, clients with Chinese names, those who look after them."""
import datetime
import random

BRANCHES = ['总部', '华东分公司', '华南分公司', '华北分公司', '西南分公司', '东北分公司', '西北分公司', '华中分公司']
DEPARTMENTS = ['研发部', '市场部', '财务部', '人力资源部', '行政部', '采购部', '生产部', '质量部', '法务部', '信息中心',
               '客户服务部', '审计部', '工程部', '物流部', '安全保卫部']
GROUPS = ['一组', '二组', '三组', '四组', '五组', '六组']
SURNAMES = '王李张刘陈杨黄赵周吴徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾萧田董袁潘于蒋蔡余杜叶程苏魏吕丁任沈'
GIVEN = '伟芳娜秀英敏静丽强磊军洋勇艳杰娟涛明超兰霞平刚桂香镕峰建华文辉力玲波宁慧巧美云莲真环雪荣爱妹霄梅琳素'

LEVELS = [(1, '未定级', '保留'), (2, '内部', '仅限本单位'), (3, '秘密', '经批准可外传'), (4, '机密', '不得外传')]
LEADERS = [(1, '未指定', '保留'), (2, '周建国', '信息中心主任'), (3, '吴秀兰', '安全保卫部'), (4, '郑志强', '研发部'),
           (5, '冯丽华', '财务部')]
ALL_MODULES = 1023
ADMINISTRATOR, OPERATOR, AUDITOR = 1, 2, 4
# Everybody's password is "sandbox".
ACCOUNTS = [(1, 'admin', ADMINISTRATOR, ALL_MODULES, '系统管理员'), (2, 'operator', OPERATOR, 638, '负责两个部门'),
            (3, 'auditor', AUDITOR, 392, '只看两个部门的审计'), (4, 'trainee', OPERATOR, 2, '尚未授权'),
            (5, 'guard', OPERATOR + AUDITOR, 392, '处理三个部门的告警'), (6, 'deputy', ADMINISTRATOR, 1022, '无系统配置模块'),
            (7, 'visitor', 0, 1023, '无角色，只看一个部门')]
POWERS = [(2, 2), (2, 3), (3, 3), (3, 4), (5, 2), (5, 3), (5, 4), (7, 2)]
PASSWORD = 'sandbox'
CONSOLE_ADDRESS = '10.1.0.250'
ACTIONS = [('重命名部门', '研发部'), ('增加责任人', '冯丽华'), ('删除密级', '绝密'), ('删除用户信息', '王伟'),
           ('删除登录账户', 'temp')]

FIRST_HDID = 1001
ROWS_A_STATEMENT = 1000
OFFLINE, NO_DEPARTMENT, NO_USER_NAME = 0.35, 0.02, 0.05
GONE_DEPARTMENT = 999_999_999


class Organisation:
    """Departments are numbered from 1, clients from 1001; the same seed gives the same rows."""

    def __init__(self, departments, clients, seed, accounts=0, now=None):
        self.departments = departments
        self.accounts = accounts
        self.quiet = set()  # clients of the last department, where an account sees that alone: they have no records
        self.clients = clients
        self.random = random.Random(seed)
        self.now = now or datetime.datetime.now()

    def statements(self):
        """Yields (clients so far, insert statement)."""
        for rows in chunks(self.department_rows()):
            yield 0, f'INSERT INTO QD_sys_DepartMent(ID,DepName,ParentsDepID) VALUES{",".join(rows)}'
        yield from ((0, statement) for statement in self.administration())
        done = 0
        for rows in chunks(self.client_rows()):
            done += len(rows)
            yield done, ('INSERT INTO QD_client_Info(HDID,PcName,UserName,WorkGroup,CliRemark,IP,MAC,'
                         'DepNameID,SecType,dutyID,Clientstate) '
                         f'VALUES{",".join(rows)}')
        hdids = range(FIRST_HDID, FIRST_HDID + self.clients)
        for table, column, share in (('QD_Policy_RemoveAntiVirus', 'HDID', 0.1), ('SEC_POLICY_DEPLOY', 'UID', 0.15)):
            chosen = sorted(self.random.sample(hdids, int(self.clients * share)))
            for rows in chunks(f'({hdid})' for hdid in chosen):
                yield done, f'INSERT INTO {table}({column}) VALUES{",".join(rows)}'

    def administration(self):
        """Accounts with their powers and past logons and actions, security levels, responsible persons."""
        yield insert('QD_sys_SecLevel(ID,SecLevel,SecRemark)', LEVELS)
        yield insert('QD_sys_Leader(ID,Name,Remark)', LEADERS)
        logons = [(account[0], CONSOLE_ADDRESS, self.time_ago(days, '%Y-%m-%d %H:%M:%S'))
                  for days in range(14, 0, -1) for account in self.random.sample(ACCOUNTS[:3], 2)]
        last_logons = {account: time for account, _, time in logons}
        yield insert('QD_sys_AccountMan(ID,Name,Pass,Type,SysModule,Remark,LastIP,LastTime)',
                     [(number, name, PASSWORD, kind, modules, remark,
                       *((CONSOLE_ADDRESS, last_logons[number]) if number in last_logons
                         else ('127.0.0.1', '2010-5-1 8:8:8')))
                      for number, name, kind, modules, remark in ACCOUNTS])
        powers = [power for power in POWERS if power[1] <= self.departments]
        if powers:
            yield insert('QD_sys_AccountMan_Power(AccountID,DepID)', powers)
        yield from self.further_accounts()
        yield insert('QD_RemoveRecord_AccountLog(AccountID,IP,nTime)', logons)
        yield insert('QD_RemoveRecord_AdminOp(AccountID,OpType,OpObject,nTime)',
                     [(self.random.choice((1, 1, 2)), *self.random.choice(ACTIONS),
                       self.time_ago(days, '%Y-%-m-%-d %-H:%-M:%-S')) for days in range(14, 0, -1)])

    def further_accounts(self):
        """Operators with two departments, with a hundred, and with the quiet one, in turn."""
        departments = range(1, self.departments + 1)
        first = len(ACCOUNTS) + 1
        accounts = [(first + at, f'{("two", "hundred", "quiet")[at % 3]}{at // 3 + 1}', PASSWORD, OPERATOR, ALL_MODULES,
                     '') for at in range(self.accounts)]
        powers = []
        for at, account in enumerate(accounts):
            given = departments[-1:] if at % 3 == 2 else \
                self.random.sample(departments[:-1], min((2, 100)[at % 3], max(self.departments - 1, 0)))
            powers += [(account[0], department) for department in given]
        if accounts:
            yield insert('QD_sys_AccountMan(ID,Name,Pass,Type,SysModule,Remark)', accounts)
        for rows in chunks(powers):
            yield insert('QD_sys_AccountMan_Power(AccountID,DepID)', rows)

    def time_ago(self, days, form):
        """A working hour of a day before now."""
        midnight = datetime.datetime.combine(self.now - datetime.timedelta(days=days), datetime.time())
        return (midnight + datetime.timedelta(seconds=self.random.randrange(8 * 3600, 18 * 3600))).strftime(form)

    def department_rows(self):
        """Branches first, then departments below them, then groups below those; siblings have different names."""
        branches = min(self.departments, max(2, min(len(BRANCHES), self.departments // 8)))
        level_of = {}
        names_below = {0: set()}
        for number in range(1, self.departments + 1):
            if number <= branches:
                parent, level, names = 0, 0, [BRANCHES[number - 1]]
            else:
                parent = self.random.randrange(1, number)
                while level_of[parent] >= 2 and self.random.random() < 0.9:
                    parent = self.random.randrange(1, number)
                level = level_of[parent] + 1
                names = DEPARTMENTS if level == 1 else GROUPS
            taken = names_below[parent]
            free = [name for name in names if name not in taken]
            name = self.random.choice(free) if free else f'{self.random.choice(names)}{len(taken) + 1}'
            taken.add(name)
            level_of[number] = level
            names_below[number] = set()
            yield f"({number},'{name}',{parent})"

    def client_rows(self):
        for number in range(self.clients):
            hdid = FIRST_HDID + number
            name = self.random.choice(SURNAMES) + ''.join(self.random.choices(GIVEN, k=self.random.choice((1, 2, 2))))
            if self.random.random() < NO_USER_NAME:
                name = ''
            department = self.random.randint(1, self.departments) if self.departments else 0
            if self.random.random() < NO_DEPARTMENT:
                department = GONE_DEPARTMENT
            if self.accounts >= 3 and department == self.departments:
                self.quiet.add(hdid)
            state = 0 if self.random.random() < OFFLINE else 1
            address = f'10.{1 + number // 64516 % 254}.{number // 254 % 254}.{1 + number % 254}'
            mac = '-'.join(f'{byte:02X}' for byte in (0, 0x1B, *hdid.to_bytes(4, 'big')))
            level, leader = self.random.choice(LEVELS)[0], self.random.choice(LEADERS)[0]
            remark = self.random.choice(('', '', '', '台式机', '笔记本', '借用'))
            yield (f"({hdid},'PC-{hdid:05}','{name}','WORKGROUP','{remark}','{address}','{mac}',"
                   f"{department},{level},{leader},{state})")


def chunks(rows, size=ROWS_A_STATEMENT):
    chunk = []
    for row in rows:
        chunk.append(row)
        if len(chunk) == size:
            yield chunk
            chunk = []
    if chunk:
        yield chunk


def insert(columns, rows):
    return f'INSERT INTO {columns} VALUES{",".join(literal(row) for row in rows)}'


def literal(row):
    return '(' + ','.join(f"'{value}'" if isinstance(value, str) else str(value) for value in row) + ')'
