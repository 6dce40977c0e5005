// The page before a logon.
import * as api from './api.js';
import {button, el} from './dom.js';
import {choose, language, languages, t} from './texts.js';

/** Something more to be said of how the session ended. */
export function tellAtLogon(text) {
  document.querySelector('.logon .note')?.append(el('br'), text);
}

/** @param told why one has to log on, or nothing; @param ondone hears of the session */
export function drawLogon(whole, told, ondone, onlanguage) {
  const account = el('input', {id: 'account', name: 'account', autocomplete: 'username', required: true, maxLength: 255, spellcheck: false});
  const password = el('input', {id: 'password', name: 'password', type: 'password', autocomplete: 'current-password', maxLength: 255});
  const failure = el('p', {class: 'failure', role: 'alert', hidden: true});
  const press = el('button', {class: 'main', text: t('logOn')});
  const form = el('form', {class: 'card', onsubmit: async (event) => {
    event.preventDefault();
    press.disabled = true;
    failure.hidden = true;
    try {
      await ondone(await api.logOn(account.value, password.value));
    } catch (refused) {
      failure.textContent = [refused.message || t('unreachable'), refused.seconds && t('wait', refused.seconds)].filter(Boolean).join(' ');
      failure.hidden = false;
      password.value = '';
      (account.value ? password : account).focus();
    } finally {
      press.disabled = false;
    }
  }}, el('h1', {text: t('console')}), told && el('p', {class: 'note', role: 'alert', text: told}),
  el('label', {htmlFor: 'account', text: t('account')}), account, el('label', {htmlFor: 'password', text: t('password')}), password,
  failure, press);
  whole.replaceChildren(el('main', {class: 'logon'}, form, el('div', {class: 'languages'}, languages.map(([code, name]) =>
    button(name, () => { choose(code); onlanguage(); }, {class: 'bare', lang: code, 'aria-pressed': String(code === language())})))));
  account.focus();
}
