// Where the page begins: a session that is there goes on, otherwise one logs on.
import * as api from './api.js';
import {Desk} from './desk.js';
import {drawLogon} from './logon.js';
import {button, el} from './dom.js';
import {language, t} from './texts.js';

const whole = document.getElementById('console');
let desk = null;

function drawWords() {
  document.documentElement.lang = language() === 'zh' ? 'zh-CN' : 'en';
  document.title = t('console');
}

function logOn(reason) {
  desk?.end();
  desk = null;
  drawWords();
  drawLogon(whole, reason && t(`ended_${reason}`), open, () => logOn(reason));
}

async function open(session) {
  drawWords();
  desk?.end();
  desk = new Desk(whole, session, {onlanguage: () => open(session).catch(drawFailure), onlogoff: () => logOn('logoff')});
  await desk.open();
}

function drawFailure(failure) {
  if (failure.isEnded) return;  // then one logs on
  whole.replaceChildren(el('main', {class: 'logon'}, el('div', {class: 'card'},
    el('p', {class: 'failure', role: 'alert', text: failure.message || t('unreachable')}), button(t('again'), begin, {class: 'main'}))));
}

async function begin() {
  drawWords();
  try {
    await open(await api.session());
  } catch (failure) {
    if (failure.isEnded) logOn(failure.ended === 'none' && !api.wasOpen() ? '' : failure.ended);
    else drawFailure(failure);
  }
}

api.whenEnded((failure) => logOn(failure.ended || 'none'));
begin();
