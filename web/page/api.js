// The requests to the server. Who asks is in the cookie; the token goes with each request.
import {language} from './texts.js';

/** An answer that was no success: in words for the user, with what the server said of it. */
export class Failure extends Error {
  constructor(text, {status = 0, ended = '', seconds = 0} = {}) {
    super(text);
    Object.assign(this, {status, ended, seconds});
  }
  get isUnreachable() { return this.status === 0; }
  get isEnded() { return this.status === 401; }
}

let token = '';
let account = '';
const openedHere = 'consoledb.open';
let onEnd = () => {};

/** @param told what is done where the session has ended: it gets the failure */
export function whenEnded(told) { onEnd = told; }

/** Another tab of this browser may have logged on anew, so that the token is another one. @returns whether it is */
async function followOtherTab() {
  const before = {token, account};
  const now = await session().catch(() => null);
  if (now && now.account !== before.account) location.reload();
  return Boolean(now) && now.token !== before.token;
}

async function post(path, body, type, signal, isFirst = true) {
  const headers = {'Content-Type': type};
  if (token) headers['X-Consoledb-Token'] = token;
  let answer;
  let read = {};
  try {
    // What stops something also goes out where the page is being left.
    answer = await fetch(path, {method: 'POST', headers, body, signal, keepalive: path === '/api/stop'});
    read = await answer.json();
  } catch (failure) {
    if (failure.name === 'AbortError') throw failure;
    if (!answer) throw new Failure('');
  }
  if (answer.ok) return read;
  if (answer.status === 403 && token && isFirst && path !== '/api/session' && await followOtherTab()) {
    return post(path, body, type, signal, false);
  }
  const failure = new Failure(read.failure || `${answer.status} ${answer.statusText}`,
    {status: answer.status, ended: read.ended, seconds: read.seconds});
  if (failure.isEnded && token) {
    token = '';
    onEnd(failure);
  }
  throw failure;
}

const ask = (path, body = {}, signal = undefined) =>
  post(`/api/${path}`, JSON.stringify({language: language(), ...body}), 'application/json', signal);

async function opened(path, body) {
  const session = await ask(path, body);
  ({token, account} = session);
  sessionStorage.setItem(openedHere, account);
  return session;
}

/** Whether this tab had a session. */
export const wasOpen = () => sessionStorage.getItem(openedHere) !== null;

export const logOn = (account, password) => opened('logon', {account, password});
export const session = () => opened('session');
export async function logOff() {
  await ask('logoff');
  token = '';
  sessionStorage.removeItem(openedHere);
}
export const describe = () => ask('describe');
/** A view that takes long is read in steps. @param signal breaks it off; so does leaving the page @param onprogress hears
 * how far it is, and says whether to stop there */
export async function show(view, given = {}, signal = undefined, onprogress = () => false) {
  const reading = Math.ceil(Math.random() * Number.MAX_SAFE_INTEGER);
  const breakOff = () => ask('stop', {reading}).catch(() => {});
  signal?.addEventListener('abort', breakOff);
  addEventListener('pagehide', breakOff);
  try {
    let answer = await ask('show', {view, given, reading}, signal);
    while (answer.showing) {
      const isEnough = onprogress(answer.progress);
      answer = await ask(isEnough ? 'stop' : 'step', {showing: answer.showing}, signal);
    }
    return answer;
  } finally {
    signal?.removeEventListener('abort', breakOff);
    removeEventListener('pagehide', breakOff);
  }
}
export const form = (action, given) => ask('form', {action, given});
export const start = (action, given) => ask('start', {action, given});
export const step = (work, from) => ask('step', {work, from});
export const stop = (work, from) => ask('stop', {work, from});
export const upload = async (file) =>
  (await post(`/api/upload?name=${encodeURIComponent(file.name)}`, file, 'application/octet-stream')).file;
export const addressOfFile = (id) => `/api/file/${encodeURIComponent(id)}`;
