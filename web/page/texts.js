// The page's own words, in both languages. What views and actions are called comes from the server.

const words = {
  console: ['控制台', 'Console'],
  account: ['帐户', 'Account'],
  password: ['密码', 'Password'],
  logOn: ['登录', 'Log on'],
  logOff: ['退出登录', 'Log off'],
  language: ['语言', 'Language'],
  wait: ['请在 {} 秒后再试。', 'Try again in {} seconds.'],
  ended_none: ['服务器已重新启动，或浏览器不再有会话。请重新登录。', 'The server was started anew, or this browser has no session any more. Please log on again.'],
  ended_idle: ['因长时间没有操作，会话已结束。请重新登录。', 'The session ended because nothing was done for a long time. Please log on again.'],
  ended_account: ['此帐户的名称、密码、角色、权限或部门已被更改，会话因此结束。请重新登录。', 'The name, password, role, rights or departments of this account were changed, so the session ended. Please log on again.'],
  ended_worker: ['为此会话工作的进程已中断。如果当时正在更改，请查看更改是否已完成，再重新登录。', 'The process that worked for this session broke down. If a change was under way, look whether it was made. Please log on again.'],
  ended_logoff: ['已退出登录。', 'You have logged off.'],
  unreachable: ['服务器没有应答。', 'The server does not answer.'],
  unreachableWhileChanging: ['服务器没有应答：不知道更改是否已完成，请查看。', 'The server does not answer: whether the change was made is not known; please look.'],
  again: ['重试', 'Try again'],

  organisation: ['组织', 'Organisation'],
  views: ['视图', 'Views'],
  whole: ['全部', 'Everything'],
  findInOrganisation: ['查找部门、用户、计算机、地址', 'Find department, user, PC, address'],
  found: ['找到 {} 项', '{} found'],
  foundNothing: ['没有找到', 'Nothing found'],
  clientsWithBelow: ['{} 台终端，连同下级部门 {} 台', '{} clients, {} with the departments below'],
  moreClients: ['还有更多终端：请用查找', 'There are more clients: use the search'],
  online: ['在线', 'online'],
  offline: ['离线', 'offline'],
  general: ['一般', 'General'],
  actions: ['操作', 'Actions'],
  moreActions: ['更多操作', 'More actions'],
  notThere: ['此帐户没有可用的视图。', 'There is no view for this account.'],
  noSuchView: ['没有视图“{}”，或此帐户不能使用。', 'There is no view “{}”, or it is not for this account.'],

  loading: ['正在读取…', 'Reading…'],
  stop: ['停止', 'Stop'],
  stopped: ['已停止', 'Stopped'],
  reload: ['重新读取', 'Read again'],
  exportAs: ['导出', 'Export'],
  exportCsv: ['导出为 .csv', 'Export as .csv'],
  exportXlsx: ['导出为 .xlsx', 'Export as .xlsx'],
  exporting: ['正在导出…', 'Exporting…'],
  exported: ['已导出 {}', '{} is exported'],
  exportedInPart: ['文件到此为止：还有更早的记录，不在文件中。', 'The file is cut: there are older records that are not in it.'],
  columns: ['列', 'Columns'],
  addCondition: ['条件', 'Condition'],
  newCondition: ['新条件', 'New condition'],
  column: ['列', 'Column'],
  comparison: ['比较', 'Comparison'],
  value: ['值', 'Value'],
  'compare_~': ['包含', 'contains'],
  'compare_!~': ['不包含', 'does not contain'],
  'compare_=': ['等于', 'is'],
  'compare_!=': ['不等于', 'is not'],
  'compare_<': ['小于', 'is less than'],
  'compare_<=': ['不大于', 'is at most'],
  'compare_>': ['大于', 'is more than'],
  'compare_>=': ['不小于', 'is at least'],
  add: ['添加', 'Add'],
  remove: ['去掉 {}', 'Remove {}'],
  clearAll: ['全部去掉', 'Clear all'],
  find: ['在已读取的行中查找', 'Find in the rows read'],
  search: ['在所有列中查找', 'Search in all columns'],
  howMany: ['共有多少？', 'How many are there?'],
  of: ['终端', 'Clients'],
  from: ['从', 'From'],
  to: ['到', 'To'],
  at: ['跳到', 'Jump to'],
  sortBy: ['排序', 'Sort by'],
  asRead: ['原顺序', 'as read'],
  rows: ['{} 行', '{} rows'],
  row: ['1 行', '1 row'],
  rowsAll: ['共 {} 行', '{} rows in all'],
  counted: ['符合条件的共 {} 行', '{} rows match'],
  countedOrMore: ['符合条件的有 {} 行以上', '{} rows or more match'],
  olderThere: ['还有更早的', 'there are older ones'],
  older: ['更早的', 'Older'],
  ofWhich: ['其中符合“{}”的 {} 行', '{} contain “{}”'],
  selected: ['已选 {} 行', '{} selected'],
  selectNone: ['取消选择', 'Select none'],
  selectAll: ['选择全部', 'Select all'],
  noRows: ['没有记录', 'There is nothing here'],
  noRowsFound: ['已读取的行中没有“{}”', 'None of the rows read contains “{}”'],
  incomplete: ['读取时有失败，显示的内容可能不完整', 'Something failed meanwhile: what is shown may be incomplete'],
  needs: ['请先填写：{}', 'First give: {}'],
  rowElsewhere: ['链接所指的第 {} 号记录不在已读取的行中', 'Record {}, to which the link leads, is not among the rows read'],
  details: ['详细', 'Details'],
  closeDetails: ['关闭详细', 'Close the details'],
  open: ['打开', 'Open'],
  yes: ['是', 'yes'],
  no: ['否', 'no'],
  show: ['显示', 'Show'],
  looking: ['查看会更改：{}', 'Looking changes: {}'],

  cancel: ['取消', 'Cancel'],
  close: ['关闭', 'Close'],
  back: ['返回', 'Back'],
  goOn: ['继续', 'Continue'],
  doIt: ['执行', 'Do it'],
  onTargets: ['对 {} 项', 'On {}'],
  nowIs: ['现为：{}', 'Now: {}'],
  nothing: ['空', 'nothing'],
  required: ['必填', 'required'],
  nothingChanged: ['没有更改任何内容。', 'Nothing was changed in the form.'],
  choose: ['请选择', 'Choose'],
  cannotBeNone: ['不能全部去掉：{}', 'At least one has to stay: {}'],
  characters: ['应有 {} 到 {} 个字符', 'It has {} to {} characters'],
  isLost: ['将会失去：', 'What will be lost:'],
  doneOf: ['已处理 {} / {}', '{} of {} done'],
  done: ['完成', 'done'],
  allDone: ['{}：完成', '{}: done'],
  allDoneMany: ['{}：{} 项全部完成', '{}: all {} done'],
  someFailed: ['{} 项完成，{} 项失败', '{} done, {} failed'],
  leftAlone: ['已停止，{} 项未处理', 'Stopped; {} were left alone'],
  uploading: ['正在上传…', 'Uploading…'],
  download: ['下载 {}', 'Download {}'],
};

export const languages = [['zh', '中文'], ['en', 'English']];
const kept = 'consoledb.language';

const chosen = () => {
  const stored = localStorage.getItem(kept);
  if (languages.some(([code]) => code === stored)) return stored;
  return navigator.languages.find((code) => /^(zh|en)\b/i.test(code))?.slice(0, 2).toLowerCase() ?? 'en';
};
let now = chosen();

export const language = () => now;
export function choose(code) {
  now = code;
  localStorage.setItem(kept, code);
}

/** A text with values in place of each "{}". */
export function t(key, ...values) {
  return words[key][now === 'zh' ? 0 : 1].replace(/\{\}/g, () => {
    const value = values.shift();
    return typeof value === 'number' ? value.toLocaleString('en') : String(value);
  });
}
