-- The console's database: every table and column that the module touches.
--
-- Loads unchanged into MariaDB 10.11 and MySQL 8, strict mode on. The server must run with
-- lower_case_table_names=1, since table names are written in two spellings. Texts are GBK.
-- Every column has a default, so that an insert names only what it knows. The last columns of a table that the
-- console only tests for rows belong to the agents and the system server.

CREATE DATABASE IF NOT EXISTS QDsoftdb CHARACTER SET gbk COLLATE gbk_chinese_ci;
USE QDsoftdb;

-- Departments. Those at the top have ParentsDepID 0.
CREATE TABLE QD_sys_DepartMent (
  ID           INT          NOT NULL AUTO_INCREMENT,
  DepName      VARCHAR(255) NOT NULL DEFAULT '',
  ParentsDepID INT          NOT NULL DEFAULT 0,
  PRIMARY KEY (ID),
  KEY by_parent (ParentsDepID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Clients: the managed computers, each under the HDID that its agent was given.
CREATE TABLE QD_client_Info (
  HDID        INT          NOT NULL,
  PcName      VARCHAR(255) NOT NULL DEFAULT '',
  UserName    VARCHAR(255) NOT NULL DEFAULT '',
  WorkGroup   VARCHAR(255) NOT NULL DEFAULT '',
  CliRemark   VARCHAR(255) NOT NULL DEFAULT '',
  IP          VARCHAR(64)  NOT NULL DEFAULT '',
  MAC         VARCHAR(64)  NOT NULL DEFAULT '',
  DepNameID   INT          NOT NULL DEFAULT 0,  -- QD_sys_DepartMent.ID
  SecType     INT          NOT NULL DEFAULT 0,  -- QD_sys_SecLevel.ID
  dutyID      INT          NOT NULL DEFAULT 0,  -- QD_sys_Leader.ID
  Clientstate INT          NOT NULL DEFAULT 0,  -- greater than 0: online
  PRIMARY KEY (HDID),
  KEY by_department (DepNameID, UserName),
  KEY by_state (Clientstate)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- The departments that an account may see, where it is no administrator.
CREATE TABLE QD_sys_AccountMan_Power (
  ID        INT NOT NULL AUTO_INCREMENT,
  AccountID INT NOT NULL DEFAULT 0,
  DepID     INT NOT NULL DEFAULT 0,  -- QD_sys_DepartMent.ID
  PRIMARY KEY (ID),
  KEY by_account (AccountID, DepID),
  KEY by_department (DepID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Rights of clients on registered removable storage: 1 may, 0 may not.
CREATE TABLE QD_Policy_RemoveDev (
  ID        INT NOT NULL AUTO_INCREMENT,
  HDID      INT NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  DevID     INT NOT NULL DEFAULT 0,  -- QD_Policy_RemoveReg.ID
  RegCreat  INT NOT NULL DEFAULT 0,
  RegRead   INT NOT NULL DEFAULT 0,
  RegWrite  INT NOT NULL DEFAULT 0,
  RegRename INT NOT NULL DEFAULT 0,
  RegDel    INT NOT NULL DEFAULT 0,
  pState    INT NOT NULL DEFAULT 0,  -- 0 to be deployed, 2 deleted, until the system server removes it
  PRIMARY KEY (ID),
  KEY by_client (HDID, DevID),
  KEY by_device (DevID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Antivirus policies of clients.
CREATE TABLE QD_Policy_RemoveAntiVirus (
  ID     INT NOT NULL AUTO_INCREMENT,
  HDID   INT NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  nState INT NOT NULL DEFAULT 0,
  PRIMARY KEY (ID),
  KEY by_client (HDID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Which activity of a client is recorded: 1 is, 0 is not.
CREATE TABLE QD_Policy_Record (
  HDID        INT NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  FileOp      INT NOT NULL DEFAULT 0,
  ProgrameRun INT NOT NULL DEFAULT 0,
  PrintOp     INT NOT NULL DEFAULT 0,
  Screen      INT NOT NULL DEFAULT 0,
  Web         INT NOT NULL DEFAULT 0,
  Email       INT NOT NULL DEFAULT 0,
  Chat        INT NOT NULL DEFAULT 0,
  iState      INT NOT NULL DEFAULT 0,  -- 0 to be deployed
  PRIMARY KEY (HDID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Which removable storage a client may use.
CREATE TABLE QD_Policy_RemoveSet (
  HDID   INT NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  nState INT NOT NULL DEFAULT 0,  -- 0 and 1 all, 2 registered devices alone
  PRIMARY KEY (HDID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Document-security policies in force on a client or a department.
CREATE TABLE SEC_POLICY_DEPLOY (
  ID       INT NOT NULL AUTO_INCREMENT,
  UID      INT NOT NULL DEFAULT 0,  -- a QD_client_Info.HDID or a QD_sys_DepartMent.ID
  PolicyID INT NOT NULL DEFAULT 0,  -- SEC_POLICY.ID, 0: those in no category
  state    INT NOT NULL DEFAULT 0,
  PRIMARY KEY (ID),
  KEY by_target (UID, PolicyID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- The console's accounts. Names and passwords are bytes, so that every one of them counts where they are compared, a
-- blank at the end too: GBK texts, to be written under SET NAMES gbk. A pattern, or a comparison as text, says
-- convert(Name using gbk). Passwords stand as they are.
CREATE TABLE QD_sys_AccountMan (
  ID        INT            NOT NULL AUTO_INCREMENT,
  Name      VARBINARY(128) NOT NULL DEFAULT '',
  Pass      VARBINARY(128) NOT NULL DEFAULT '',
  Type      INT            NOT NULL DEFAULT 0,  -- bits: 1 administrator, 2 operator, 4 auditor
  SysModule INT            NOT NULL DEFAULT 0,  -- bits: the console's modules
  Remark    VARCHAR(255)   NOT NULL DEFAULT '',
  LastIP    VARCHAR(64)    NOT NULL DEFAULT '',
  LastTime  VARCHAR(32)    NOT NULL DEFAULT '',
  PRIMARY KEY (ID),
  KEY by_name (Name)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Logons of the accounts.
CREATE TABLE QD_RemoveRecord_AccountLog (
  ID        INT         NOT NULL AUTO_INCREMENT,
  AccountID INT         NOT NULL DEFAULT 0,  -- QD_sys_AccountMan.ID
  IP        VARCHAR(64) NOT NULL DEFAULT '',
  nTime     VARCHAR(32) NOT NULL DEFAULT '',
  PRIMARY KEY (ID),
  KEY by_account (AccountID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- What the accounts did.
CREATE TABLE QD_RemoveRecord_AdminOp (
  ID        INT          NOT NULL AUTO_INCREMENT,
  AccountID INT          NOT NULL DEFAULT 0,  -- QD_sys_AccountMan.ID, 0 before logon
  OpType    VARCHAR(255) NOT NULL DEFAULT '',
  OpObject  VARCHAR(255) NOT NULL DEFAULT '',
  nTime     VARCHAR(32)  NOT NULL DEFAULT '',
  PRIMARY KEY (ID),
  KEY by_account (AccountID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Security levels.
CREATE TABLE QD_sys_SecLevel (
  ID       INT          NOT NULL AUTO_INCREMENT,
  SecLevel VARCHAR(255) NOT NULL DEFAULT '',
  SecRemark VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (ID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Responsible persons.
CREATE TABLE QD_sys_Leader (
  ID   INT          NOT NULL AUTO_INCREMENT,
  Name VARCHAR(255) NOT NULL DEFAULT '',
  Remark VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (ID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Uses of removable storage, file operations, warnings: by client.
CREATE TABLE QD_RemoveRecord_DevLog (
  ID         INT          NOT NULL AUTO_INCREMENT,
  HDID       INT          NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  DevName    VARCHAR(255) NOT NULL DEFAULT '',
  SysAccount VARCHAR(64)  NOT NULL DEFAULT '',  -- of the client's operating system
  nTime      DATETIME     NOT NULL DEFAULT '2000-01-01',
  PRIMARY KEY (ID),
  KEY by_client (HDID, nTime),
  KEY by_time (nTime)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;
CREATE TABLE QD_RemoveRecord_FileOp (
  ID   INT NOT NULL AUTO_INCREMENT,
  HDID INT NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  PRIMARY KEY (ID),
  KEY by_client (HDID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;
CREATE TABLE QD_RemoveWarn_DevUse (
  ID   INT NOT NULL AUTO_INCREMENT,
  HDID INT NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  PRIMARY KEY (ID),
  KEY by_client (HDID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;
CREATE TABLE QD_RemoveWarn_ClientLeave (
  ID         INT          NOT NULL AUTO_INCREMENT,
  HDID       INT          NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  SysAccount VARCHAR(64)  NOT NULL DEFAULT '',
  IP         VARCHAR(64)  NOT NULL DEFAULT '',
  nTime      DATETIME     NOT NULL DEFAULT '2000-01-01',
  PRIMARY KEY (ID),
  KEY by_client (HDID, nTime),
  KEY by_time (nTime)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Registered removable storage.
CREATE TABLE QD_Policy_RemoveReg (
  ID        INT          NOT NULL AUTO_INCREMENT,
  DevName   VARCHAR(255) NOT NULL DEFAULT '',
  DepID     INT          NOT NULL DEFAULT 0,  -- QD_sys_DepartMent.ID
  SecLevels INT          NOT NULL DEFAULT 0,  -- QD_sys_SecLevel.ID
  LeaderID  INT          NOT NULL DEFAULT 0,  -- QD_sys_Leader.ID
  DevKey    VARCHAR(255) NOT NULL DEFAULT '',
  DevSize   INT          NOT NULL DEFAULT 0,  -- megabytes
  Remark    VARCHAR(255) NOT NULL DEFAULT '',
  DevLevels INT          NOT NULL DEFAULT 0,  -- class: 0 A, 1 B, 2 high
  PRIMARY KEY (ID),
  KEY by_level (DevLevels),
  KEY by_leader (LeaderID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- The clean-up settings: one row, which the module changes and never inserts.
CREATE TABLE qd_sys_ClearDb (
  ID INT NOT NULL AUTO_INCREMENT,
  nAccountLogo INT NOT NULL DEFAULT 0,
  nAdminOp INT NOT NULL DEFAULT 0,
  nArp INT NOT NULL DEFAULT 0,
  nBackUp INT NOT NULL DEFAULT 0,
  nBackVer INT NOT NULL DEFAULT 0,
  nChat INT NOT NULL DEFAULT 0,
  nFileDis INT NOT NULL DEFAULT 0,
  nFileOp INT NOT NULL DEFAULT 0,
  nHD INT NOT NULL DEFAULT 0,
  nInet INT NOT NULL DEFAULT 0,
  nLeak INT NOT NULL DEFAULT 0,
  nLeave INT NOT NULL DEFAULT 0,
  nMail INT NOT NULL DEFAULT 0,
  nNoRun INT NOT NULL DEFAULT 0,
  nPcIn INT NOT NULL DEFAULT 0,
  nPrint INT NOT NULL DEFAULT 0,
  nRun INT NOT NULL DEFAULT 0,
  nScreen INT NOT NULL DEFAULT 0,
  nSeg INT NOT NULL DEFAULT 0,
  nSoft INT NOT NULL DEFAULT 0,
  nU INT NOT NULL DEFAULT 0,
  nURL INT NOT NULL DEFAULT 0,
  PRIMARY KEY (ID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;
INSERT INTO qd_sys_ClearDb() VALUES();

-- What the clients report. nTime is when.

-- File operations.
CREATE TABLE QD_Get_FileOp (
  ID       INT          NOT NULL AUTO_INCREMENT,
  HDID     INT          NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  OpType   INT          NOT NULL DEFAULT 0,  -- 0 create, 1 copy, 2 move, 3 recycle, 4 delete, 5 rename
  FileName VARCHAR(255) NOT NULL DEFAULT '',
  nTime    DATETIME     NOT NULL DEFAULT '2000-01-01',
  PRIMARY KEY (ID),
  KEY by_client (HDID, nTime),
  KEY by_time (nTime)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Program runs.
CREATE TABLE QD_Get_Programe (
  ID        INT          NOT NULL AUTO_INCREMENT,
  HDID      INT          NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  ProName   VARCHAR(255) NOT NULL DEFAULT '',
  Title     VARCHAR(255) NOT NULL DEFAULT '',
  State     INT          NOT NULL DEFAULT 0,  -- not 0: reported as running
  StartTime INT          NOT NULL DEFAULT 0,  -- minutes since midnight
  EndTime   INT          NOT NULL DEFAULT 0,  -- minutes since midnight, of the last report
  nTime     DATETIME     NOT NULL DEFAULT '2000-01-01',
  PRIMARY KEY (ID),
  KEY by_client (HDID, nTime),
  KEY by_time (nTime)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Prints.
CREATE TABLE QD_Get_Print (
  ID        INT          NOT NULL AUTO_INCREMENT,
  HDID      INT          NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  DocName   VARCHAR(255) NOT NULL DEFAULT '',
  Printer   VARCHAR(255) NOT NULL DEFAULT '',
  Pages     INT          NOT NULL DEFAULT 0,
  PaperSize VARCHAR(32)  NOT NULL DEFAULT '',
  nTime     DATETIME     NOT NULL DEFAULT '2000-01-01',
  PRIMARY KEY (ID),
  KEY by_client (HDID, nTime),
  KEY by_time (nTime)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Screen recordings.
CREATE TABLE QD_Get_Screen (
  ID       INT          NOT NULL AUTO_INCREMENT,
  HDID     INT          NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  EndTime  VARCHAR(32)  NOT NULL DEFAULT '',  -- when it ended, a date-time
  FilePath VARCHAR(255) NOT NULL DEFAULT '',
  nTime    DATETIME     NOT NULL DEFAULT '2000-01-01',
  PRIMARY KEY (ID),
  KEY by_client (HDID, nTime),
  KEY by_time (nTime)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Web visits.
CREATE TABLE QD_Get_Web (
  ID    INT          NOT NULL AUTO_INCREMENT,
  HDID  INT          NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  Title VARCHAR(255) NOT NULL DEFAULT '',
  URL   VARCHAR(255) NOT NULL DEFAULT '',
  nTime DATETIME     NOT NULL DEFAULT '2000-01-01',
  PRIMARY KEY (ID),
  KEY by_client (HDID, nTime),
  KEY by_time (nTime)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Mail that was sent.
CREATE TABLE QD_Get_eMail (
  ID       INT          NOT NULL AUTO_INCREMENT,
  HDID     INT          NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  Sender   VARCHAR(255) NOT NULL DEFAULT '',
  Receiver VARCHAR(255) NOT NULL DEFAULT '',
  Subject  VARCHAR(255) NOT NULL DEFAULT '',
  nTime    DATETIME     NOT NULL DEFAULT '2000-01-01',
  PRIMARY KEY (ID),
  KEY by_client (HDID, nTime),
  KEY by_time (nTime)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Hardware, one row a client.
CREATE TABLE QD_client_HDInfo (
  ID          INT          NOT NULL AUTO_INCREMENT,
  HDID        INT          NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  Cpu         VARCHAR(255) NOT NULL DEFAULT '',
  MainBoard   VARCHAR(255) NOT NULL DEFAULT '',
  Memory      VARCHAR(255) NOT NULL DEFAULT '',
  HardDisk    VARCHAR(255) NOT NULL DEFAULT '',
  CdRom       VARCHAR(255) NOT NULL DEFAULT '',
  DisplayCard VARCHAR(255) NOT NULL DEFAULT '',
  Monitor     VARCHAR(255) NOT NULL DEFAULT '',
  SoundCard   VARCHAR(255) NOT NULL DEFAULT '',
  NetCard     VARCHAR(255) NOT NULL DEFAULT '',
  Keyboard    VARCHAR(255) NOT NULL DEFAULT '',
  Mouse       VARCHAR(255) NOT NULL DEFAULT '',
  System      VARCHAR(255) NOT NULL DEFAULT '',
  nTime       DATETIME     NOT NULL DEFAULT '2000-01-01',
  PRIMARY KEY (ID),
  KEY by_client (HDID, nTime),
  KEY by_time (nTime)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Changes of hardware.
CREATE TABLE QD_client_HDInfoWarn (
  ID        INT          NOT NULL AUTO_INCREMENT,
  HDID      INT          NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  OldDevice VARCHAR(255) NOT NULL DEFAULT '',
  NewDevice VARCHAR(255) NOT NULL DEFAULT '',
  nTime     DATETIME     NOT NULL DEFAULT '2000-01-01',
  PRIMARY KEY (ID),
  KEY by_client (HDID, nTime),
  KEY by_time (nTime)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Software.
CREATE TABLE QD_client_SoftInfo (
  ID       INT          NOT NULL AUTO_INCREMENT,
  HDID     INT          NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  SoftName VARCHAR(255) NOT NULL DEFAULT '',
  Version  VARCHAR(255) NOT NULL DEFAULT '',
  nTime    DATETIME     NOT NULL DEFAULT '2000-01-01',
  PRIMARY KEY (ID),
  KEY by_client (HDID, nTime),
  KEY by_time (nTime)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Changes of software.
CREATE TABLE QD_client_SoftWarn (
  ID       INT          NOT NULL AUTO_INCREMENT,
  HDID     INT          NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  Kind     VARCHAR(8)   NOT NULL DEFAULT '',  -- "1" installed, else removed
  SoftName VARCHAR(255) NOT NULL DEFAULT '',
  nTime    DATETIME     NOT NULL DEFAULT '2000-01-01',
  PRIMARY KEY (ID),
  KEY by_client (HDID, nTime),
  KEY by_time (nTime)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Connections that were not allowed.
CREATE TABLE QD_client_ConnectWarn (
  ID     INT          NOT NULL AUTO_INCREMENT,
  HDID   INT          NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  Target VARCHAR(255) NOT NULL DEFAULT '',
  nTime  DATETIME     NOT NULL DEFAULT '2000-01-01',
  PRIMARY KEY (ID),
  KEY by_client (HDID, nTime),
  KEY by_time (nTime)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Guarded programs that ended.
CREATE TABLE QD_client_ProGuardWarn (
  ID      INT          NOT NULL AUTO_INCREMENT,
  HDID    INT          NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  ProName VARCHAR(255) NOT NULL DEFAULT '',
  nTime   DATETIME     NOT NULL DEFAULT '2000-01-01',
  PRIMARY KEY (ID),
  KEY by_client (HDID, nTime),
  KEY by_time (nTime)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- ARP attacks.
CREATE TABLE QD_client_ArpWarn (
  ID        INT          NOT NULL AUTO_INCREMENT,
  HDID      INT          NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  SourceIP  VARCHAR(64)  NOT NULL DEFAULT '',
  SourceMAC VARCHAR(64)  NOT NULL DEFAULT '',
  nTime     DATETIME     NOT NULL DEFAULT '2000-01-01',
  PRIMARY KEY (ID),
  KEY by_client (HDID, nTime),
  KEY by_time (nTime)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Computers that were switched in.
CREATE TABLE QD_client_ARPWarn_in (
  ID    INT          NOT NULL AUTO_INCREMENT,
  HDID  INT          NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  IP    VARCHAR(64)  NOT NULL DEFAULT '',
  MAC   VARCHAR(64)  NOT NULL DEFAULT '',
  deal  INT          NOT NULL DEFAULT 0,  -- 0 alarms again, 1 no further alarm
  nTime DATETIME     NOT NULL DEFAULT '2000-01-01',
  PRIMARY KEY (ID),
  KEY by_client (HDID, nTime),
  KEY by_time (nTime)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Clients that are ordered isolated.
CREATE TABLE QD_Policy_Isoalation (
  ID     INT NOT NULL AUTO_INCREMENT,
  HDID   INT NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  nState INT NOT NULL DEFAULT 0,  -- 2: no longer in force
  PRIMARY KEY (ID),
  KEY by_client (HDID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Messages of the instant-messaging conversations that were seen on clients.
CREATE TABLE QD_Get_Chat (
  ID          INT          NOT NULL AUTO_INCREMENT,
  HDID        INT          NOT NULL DEFAULT 0,   -- QD_client_Info.HDID
  tool        VARCHAR(32)  NOT NULL DEFAULT '',  -- MSN, QQ, Sina Uc, 阿里旺旺
  SendRec     VARCHAR(32)  NOT NULL DEFAULT '',  -- 发送: outgoing; anything else: incoming
  LocaName    VARCHAR(255) NOT NULL DEFAULT '',  -- the local user and its account number
  LocaNum     VARCHAR(255) NOT NULL DEFAULT '',
  RemoveName  VARCHAR(255) NOT NULL DEFAULT '',  -- the remote party and its account number
  RemoveNum   VARCHAR(255) NOT NULL DEFAULT '',
  ChatContent MEDIUMTEXT,
  DataTime    VARCHAR(32)  NOT NULL DEFAULT '',  -- sorts chronologically
  PRIMARY KEY (ID),
  KEY by_conversation (HDID, RemoveName, DataTime),
  KEY by_tool (HDID, tool, RemoveName),
  KEY by_time (DataTime)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- The content of printed documents; a job may have several rows.
CREATE TABLE QD_Get_Print_File (
  ID          INT NOT NULL AUTO_INCREMENT,
  ProjectID   INT NOT NULL DEFAULT 0,  -- the print job
  FileContent LONGBLOB,
  PRIMARY KEY (ID),
  KEY by_job (ProjectID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- The network settings that clients are to apply, one row a client, which the module changes and never inserts. Each
-- Changed… tells whether the value beside it is to be applied. Addresses are signed numbers, the first octet the most
-- significant byte.
CREATE TABLE QD_client_NetSet (
  HDID             INT          NOT NULL,
  PcName           VARCHAR(255) NOT NULL DEFAULT '',
  ChangedName      INT          NOT NULL DEFAULT 0,
  IPAuto           INT          NOT NULL DEFAULT 1,  -- 1 automatic, 0 fixed
  ChangedIPA       INT          NOT NULL DEFAULT 0,
  IP               INT          NOT NULL DEFAULT 0,
  ChangedIP        INT          NOT NULL DEFAULT 0,
  IPMASK           INT          NOT NULL DEFAULT 0,
  ChangedIPMask    INT          NOT NULL DEFAULT 0,
  IPGateway        INT          NOT NULL DEFAULT 0,
  ChangedIPGateway INT          NOT NULL DEFAULT 0,
  DNSAuto          INT          NOT NULL DEFAULT 1,  -- 1 automatic, 0 fixed
  ChangedDnsAuto   INT          NOT NULL DEFAULT 0,
  DNS1             INT          NOT NULL DEFAULT 0,
  ChangedDNS1      INT          NOT NULL DEFAULT 0,
  DNS2             INT          NOT NULL DEFAULT 0,
  ChangedDNS2      INT          NOT NULL DEFAULT 0,
  Reboot           INT          NOT NULL DEFAULT 0,  -- 1: restarts once it has applied them
  PRIMARY KEY (HDID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Files that are sent to clients. FileName and FilePatch name a task.
CREATE TABLE QD_Policy_Dispatch_FILE_TASK (
  ID         INT           NOT NULL AUTO_INCREMENT,
  FileName   VARCHAR(255)  NOT NULL DEFAULT '',
  FilePatch  VARCHAR(512)  NOT NULL DEFAULT '',  -- the file's path
  OpType     INT           NOT NULL DEFAULT 0,   -- what the client does with it: 0 nothing, 1 and 2 open it
  bTip       INT           NOT NULL DEFAULT 0,   -- 1: the client shows TipMess
  TipMess    VARCHAR(1024) NOT NULL DEFAULT '',
  DateTime   DATETIME      NOT NULL DEFAULT '2000-01-01',
  szParam    VARCHAR(512)  NOT NULL DEFAULT '',
  bOpenPath  INT           NOT NULL DEFAULT 0,   -- 1: the client opens the folder
  bSave      INT           NOT NULL DEFAULT 0,   -- 1: the client saves the file in szSavePath
  szSavePath VARCHAR(512)  NOT NULL DEFAULT '',
  PRIMARY KEY (ID),
  KEY by_file (FileName, FilePatch),
  KEY by_time (DateTime)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- The clients that a file is sent to, each once a task.
CREATE TABLE QD_Policy_Dispatch_FILE_ITEM (
  ID      INT      NOT NULL AUTO_INCREMENT,
  TaskID  INT      NOT NULL DEFAULT 0,  -- QD_Policy_Dispatch_FILE_TASK.ID
  UID     INT      NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  bRec    INT      NOT NULL DEFAULT 0,  -- 1: received
  RecDate DATETIME NOT NULL DEFAULT '2000-01-01',
  PRIMARY KEY (ID),
  UNIQUE KEY by_task (TaskID, UID),
  KEY by_client (UID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Policies of clients. nState and iState are 2 where one is no longer in force.

-- Orders of several kinds; those of PolicyType 110 have patches distributed.
CREATE TABLE QD_Policy_CommonPolicy (
  ID         INT NOT NULL AUTO_INCREMENT,
  HDID       INT NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  PolicyType INT NOT NULL DEFAULT 0,
  PRIMARY KEY (ID),
  KEY by_client (HDID, PolicyType)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Tasks that clients carry out.
CREATE TABLE QD_Action_Policy (
  ID       INT NOT NULL AUTO_INCREMENT,
  HDID     INT NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  Type     INT NOT NULL DEFAULT 0,  -- which table PolicyID is of: 1 to 6, in the order below
  PolicyID INT NOT NULL DEFAULT 0,
  iState   INT NOT NULL DEFAULT 0,
  PRIMARY KEY (ID),
  KEY by_client (HDID, Type)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;
CREATE TABLE QD_Action_Policy_ProTask (
  ID       INT          NOT NULL AUTO_INCREMENT,
  TaskName VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (ID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;
CREATE TABLE QD_Action_Policy_WebTask (
  ID       INT          NOT NULL AUTO_INCREMENT,
  TaskName VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (ID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;
CREATE TABLE QD_Action_Policy_FlowTask (
  ID       INT          NOT NULL AUTO_INCREMENT,
  TaskName VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (ID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;
CREATE TABLE QD_Action_Policy_FireWallTask (
  ID       INT          NOT NULL AUTO_INCREMENT,
  TaskName VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (ID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;
CREATE TABLE QD_Action_Policy_ConnectGuard (
  ID       INT          NOT NULL AUTO_INCREMENT,
  TaskName VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (ID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;
CREATE TABLE QD_Action_Policy_ProcessGuard (
  ID       INT          NOT NULL AUTO_INCREMENT,
  TaskName VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (ID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- What clients may use of their devices; a flag that is not 0 forbids it, and IPMAC ties the two addresses together.
CREATE TABLE QD_Policy_DevMan (
  ID        INT NOT NULL AUTO_INCREMENT,
  HDID      INT NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  CDROM     INT NOT NULL DEFAULT 0,
  VCARD     INT NOT NULL DEFAULT 0,
  bluetooth INT NOT NULL DEFAULT 0,
  Port1394  INT NOT NULL DEFAULT 0,  -- 3G network cards
  USB       INT NOT NULL DEFAULT 0,
  DevM      INT NOT NULL DEFAULT 0,
  TaskM     INT NOT NULL DEFAULT 0,
  AddPrint  INT NOT NULL DEFAULT 0,
  IPMAC     INT NOT NULL DEFAULT 0,
  PRIMARY KEY (ID),
  KEY by_client (HDID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- What clients may do with their system; a flag that is not 0 locks or forbids it.
CREATE TABLE QD_Policy_Sys_Man (
  ID         INT NOT NULL AUTO_INCREMENT,
  HDID       INT NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  LockPc     INT NOT NULL DEFAULT 0,
  LockReg    INT NOT NULL DEFAULT 0,
  DisInstall INT NOT NULL DEFAULT 0,
  PRIMARY KEY (ID),
  KEY by_client (HDID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Clients whose identity is set as legitimate.
CREATE TABLE QD_Policy_IDentity (
  ID     INT NOT NULL AUTO_INCREMENT,
  HDID   INT NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  nState INT NOT NULL DEFAULT 0,
  PRIMARY KEY (ID),
  KEY by_client (HDID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Document-security policies: a program, and which of its files are encrypted.
CREATE TABLE SEC_POLICY (
  ID           INT          NOT NULL AUTO_INCREMENT,
  PolicyName   VARCHAR(255) NOT NULL DEFAULT '',
  ProcName     VARCHAR(255) NOT NULL DEFAULT '',
  HardExt      VARCHAR(255) NOT NULL DEFAULT '',
  EncExt       VARCHAR(255) NOT NULL DEFAULT '',
  PolicyLevel  INT          NOT NULL DEFAULT 0,
  PolicySortID INT          NOT NULL DEFAULT 0,  -- SEC_POLICY_M.ID, 0: in no category
  PassExt      VARCHAR(255) NOT NULL DEFAULT '',
  PassPath     VARCHAR(255) NOT NULL DEFAULT '',
  EncFlag      INT          NOT NULL DEFAULT 0,
  PRIMARY KEY (ID),
  KEY by_sort (PolicySortID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Encryption keys. A key is an opaque text, and all of its bytes count where it is compared.
CREATE TABLE SEC_KEY (
  ID       INT            NOT NULL AUTO_INCREMENT,
  `Keys`   VARBINARY(512) NOT NULL DEFAULT '',
  KEY_Name VARCHAR(255)   NOT NULL DEFAULT '',
  REMARK   VARCHAR(255)   NOT NULL DEFAULT '',
  PRIMARY KEY (ID),
  KEY by_key (`Keys`)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- The key of each department.
CREATE TABLE SEC_KEY_USE (
  ID    INT NOT NULL AUTO_INCREMENT,
  DEPID INT NOT NULL DEFAULT 0,  -- QD_sys_DepartMent.ID
  KeyID INT NOT NULL DEFAULT 0,  -- SEC_KEY.ID
  PRIMARY KEY (ID),
  KEY by_department (DEPID, KeyID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Categories of document-security policies. (An index by name would give them in its order to whoever reads them all.)
CREATE TABLE SEC_POLICY_M (
  ID             INT          NOT NULL AUTO_INCREMENT,
  PolicySortName VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (ID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Clients with document-security policies of their own; all others inherit their department's.
CREATE TABLE SEC_INHERIT_SET (
  UID INT NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  PRIMARY KEY (UID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- The secure-application switches of departments and clients.
CREATE TABLE SEC_APP_POLICY_DEPLOY (
  UID                     INT NOT NULL DEFAULT 0,  -- a QD_client_Info.HDID or a QD_sys_DepartMent.ID
  SecType                 INT NOT NULL DEFAULT 0,  -- the index of a security mode
  EnCopy                  INT NOT NULL DEFAULT 0,
  nHour                   INT NOT NULL DEFAULT 0,  -- hours
  nMin                    INT NOT NULL DEFAULT 0,  -- minutes
  ScreenSet               INT NOT NULL DEFAULT 0,  -- the index of a screen protection
  SecICON                 INT NOT NULL DEFAULT 0,  -- 1: set; so for all below
  SendFile                INT NOT NULL DEFAULT 0,
  DecFile                 INT NOT NULL DEFAULT 0,
  EnPower                 INT NOT NULL DEFAULT 0,
  BatchDecFile            INT NOT NULL DEFAULT 0,
  DisDelSecFile           INT NOT NULL DEFAULT 0,
  MadeSendFile            INT NOT NULL DEFAULT 0,
  NetWorkFileSec          INT NOT NULL DEFAULT 0,
  vPrint                  INT NOT NULL DEFAULT 0,
  rPrint                  INT NOT NULL DEFAULT 0,
  `ReName`                INT NOT NULL DEFAULT 0,
  CloseBatchSecFile       INT NOT NULL DEFAULT 0,
  CloseBatchDecFileRecord INT NOT NULL DEFAULT 0,
  state                   INT NOT NULL DEFAULT 0,
  PRIMARY KEY (UID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Clients with secure-application switches of their own; all others inherit their department's.
CREATE TABLE SEC_APP_INHERIT_SET (
  UID INT NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  PRIMARY KEY (UID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Approval templates: a kind of request and, in SEC_LAYOUT_ITEM, the steps of its approval in the order of their IDs.
CREATE TABLE SEC_LAYOUT (
  ID         INT          NOT NULL AUTO_INCREMENT,
  LayoutName VARCHAR(255) NOT NULL DEFAULT '',
  Type       INT          NOT NULL DEFAULT 0,  -- 1 decrypt, 2 send out, 3 print, 4 authorisation, 5 off-line
  Remarks    VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (ID),
  KEY by_name (LayoutName)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;
CREATE TABLE SEC_LAYOUT_ITEM (
  ID        INT           NOT NULL AUTO_INCREMENT,
  LayoutID  INT           NOT NULL DEFAULT 0,   -- SEC_LAYOUT.ID
  UIDLIST   VARCHAR(4096) NOT NULL DEFAULT '',  -- the approvers' IDs
  UNameList VARCHAR(4096) NOT NULL DEFAULT '',  -- their names
  Type      INT           NOT NULL DEFAULT 0,
  OutTime   VARCHAR(32)   NOT NULL DEFAULT '',  -- the time-out
  PRIMARY KEY (ID),
  KEY by_template (LayoutID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- The approval templates that clients have.
CREATE TABLE SEC_LAYOUT_DEPLOY (
  ID       INT NOT NULL AUTO_INCREMENT,
  UID      INT NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  LayoutID INT NOT NULL DEFAULT 0,  -- SEC_LAYOUT.ID
  StapNum  INT NOT NULL DEFAULT 0,  -- how many steps it had when it was given
  State    INT NOT NULL DEFAULT 0,
  PRIMARY KEY (ID),
  KEY by_client (UID, LayoutID),
  KEY by_template (LayoutID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Requests for approval, and the steps that each takes: to decrypt a file, to send one out, to work off-line.
CREATE TABLE SEC_BEG_TABLE (
  ID         INT           NOT NULL AUTO_INCREMENT,
  BegID      INT           NOT NULL DEFAULT 0,   -- the request's number
  UserName   VARCHAR(255)  NOT NULL DEFAULT '',
  State      VARCHAR(8)    NOT NULL DEFAULT '0', -- 0 not handled, 1 in progress, 2 approved, 3 refused
  FilePath   VARCHAR(1024) NOT NULL DEFAULT '',  -- on the client
  Remarks    VARCHAR(1024) NOT NULL DEFAULT '',
  DateTime   DATETIME      NOT NULL DEFAULT '2000-01-01',
  ServerPath VARCHAR(1024) NOT NULL DEFAULT '',  -- where the system server keeps its file
  PRIMARY KEY (ID),
  KEY by_number (BegID),
  KEY by_time (DateTime)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;
CREATE TABLE SEC_BEG_STEP_TABLE (
  ID          INT           NOT NULL AUTO_INCREMENT,
  BegID       INT           NOT NULL DEFAULT 0,  -- SEC_BEG_TABLE.BegID
  Name        VARCHAR(255)  NOT NULL DEFAULT '', -- the approver
  State       VARCHAR(8)    NOT NULL DEFAULT '0', -- as above, or 4 timed out
  DealRemarks VARCHAR(1024) NOT NULL DEFAULT '',
  FinDateTime DATETIME      DEFAULT NULL,        -- null where it is not decided
  PRIMARY KEY (ID),
  KEY by_request (BegID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;
CREATE TABLE SEC_BEG2_TABLE (
  ID         INT           NOT NULL AUTO_INCREMENT,
  BegID      INT           NOT NULL DEFAULT 0,   -- the request's number
  UserName   VARCHAR(255)  NOT NULL DEFAULT '',
  State      VARCHAR(8)    NOT NULL DEFAULT '0', -- 0 not handled, 1 in progress, 2 approved, 3 refused
  FilePath   VARCHAR(1024) NOT NULL DEFAULT '',  -- on the client
  Remarks    VARCHAR(1024) NOT NULL DEFAULT '',
  DateTime   DATETIME      NOT NULL DEFAULT '2000-01-01',
  ServerPath VARCHAR(1024) NOT NULL DEFAULT '',  -- where the system server keeps its file
  PRIMARY KEY (ID),
  KEY by_number (BegID),
  KEY by_time (DateTime)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;
CREATE TABLE SEC_BEG2_STEP_TABLE (
  ID          INT           NOT NULL AUTO_INCREMENT,
  BegID       INT           NOT NULL DEFAULT 0,  -- SEC_BEG2_TABLE.BegID
  Name        VARCHAR(255)  NOT NULL DEFAULT '', -- the approver
  State       VARCHAR(8)    NOT NULL DEFAULT '0', -- as above, or 4 timed out
  DealRemarks VARCHAR(1024) NOT NULL DEFAULT '',
  FinDateTime DATETIME      DEFAULT NULL,        -- null where it is not decided
  PRIMARY KEY (ID),
  KEY by_request (BegID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;
CREATE TABLE SEC_BEG5_TABLE (
  ID         INT           NOT NULL AUTO_INCREMENT,
  BegID      INT           NOT NULL DEFAULT 0,   -- the request's number
  UserName   VARCHAR(255)  NOT NULL DEFAULT '',
  State      VARCHAR(8)    NOT NULL DEFAULT '0', -- 0 not handled, 1 in progress, 2 approved, 3 refused
  StartTime  INT           NOT NULL DEFAULT 0,   -- minutes, where a year has 365 days and a month 30
  EndTime    INT           NOT NULL DEFAULT 0,
  Remarks    VARCHAR(1024) NOT NULL DEFAULT '',
  DateTime   DATETIME      NOT NULL DEFAULT '2000-01-01',
  ServerPath VARCHAR(1024) NOT NULL DEFAULT '',  -- where the system server keeps its file
  PRIMARY KEY (ID),
  KEY by_number (BegID),
  KEY by_time (DateTime)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;
CREATE TABLE SEC_BEG5_STEP_TABLE (
  ID          INT           NOT NULL AUTO_INCREMENT,
  BegID       INT           NOT NULL DEFAULT 0,  -- SEC_BEG5_TABLE.BegID
  Name        VARCHAR(255)  NOT NULL DEFAULT '', -- the approver
  State       VARCHAR(8)    NOT NULL DEFAULT '0', -- as above, or 4 timed out
  DealRemarks VARCHAR(1024) NOT NULL DEFAULT '',
  FinDateTime DATETIME      DEFAULT NULL,        -- null where it is not decided
  PRIMARY KEY (ID),
  KEY by_request (BegID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Which files of clients are backed up.
CREATE TABLE SEC_FILE_BACKUP (
  UID         INT           NOT NULL DEFAULT 0,   -- QD_client_Info.HDID
  ProcessName VARCHAR(255)  NOT NULL DEFAULT '',
  IncFix      VARCHAR(1024) NOT NULL DEFAULT '',  -- extensions of files that are
  ExFix       VARCHAR(1024) NOT NULL DEFAULT '',  -- and of files that are not
  IncDir      VARCHAR(1024) NOT NULL DEFAULT '',  -- folders that are
  ExDir       VARCHAR(1024) NOT NULL DEFAULT '',  -- and folders that are not
  iState      INT           NOT NULL DEFAULT 0,   -- 2: no longer in force
  PRIMARY KEY (UID)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Backed-up files; the system server has their content under their IDs.
CREATE TABLE sec_file_backup_list (
  ID       INT           NOT NULL AUTO_INCREMENT,
  UID      INT           NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  FileName VARCHAR(255)  NOT NULL DEFAULT '',
  FilePath VARCHAR(1024) NOT NULL DEFAULT '',
  Size     INT           NOT NULL DEFAULT 0,  -- bytes
  Time     DATETIME      NOT NULL DEFAULT '2000-01-01',
  PRIMARY KEY (ID),
  KEY by_client (UID, Time),
  KEY by_time (Time)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;

-- Patches that clients miss.
CREATE TABLE QD_Leak_INFO (
  ID             INT           NOT NULL AUTO_INCREMENT,
  HDID           INT           NOT NULL DEFAULT 0,  -- QD_client_Info.HDID
  LeakName       VARCHAR(255)  NOT NULL DEFAULT '',
  KBID           VARCHAR(32)   NOT NULL DEFAULT '',
  SeverityRating VARCHAR(32)   NOT NULL DEFAULT '',
  Info           VARCHAR(1024) NOT NULL DEFAULT '',
  MessURL        VARCHAR(255)  NOT NULL DEFAULT '',
  LeakData       VARCHAR(32)   NOT NULL DEFAULT '',  -- when it was published
  InstallDate    VARCHAR(32)   NOT NULL DEFAULT '',
  iType          INT           NOT NULL DEFAULT 0,   -- less than 2: still missing
  PRIMARY KEY (ID),
  KEY by_client (HDID, iType)
) ENGINE=InnoDB DEFAULT CHARSET=gbk COLLATE=gbk_chinese_ci;
