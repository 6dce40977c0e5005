// An action: its form with what stands, the question before something is lost, and the progress with a result for each.
import * as api from './api.js';
import {announce, button, el} from './dom.js';
import * as descriptions from './descriptions.js';
import {Fields} from './fields.js';
import {tellAtLogon} from './logon.js';
import {t} from './texts.js';
import {progressTexts} from './view.js';

const {sentence} = descriptions;
const mostLines = 500;

export class ActionDialog {
  /** @param ids the targets; @param of what one target is called; @param preset what is chosen already; @param ondone hears, when it is closed, that something was done */
  constructor(action, name, {ids = [], of = '', preset = {}}, organisation, ondone) {
    Object.assign(this, {action, name, ids, of, preset, organisation, ondone, work: null, isOver: true, results: []});
    this.title = el('h2', {text: name.replace(/…$/u, ''), id: 'dialog-title'});
    this.body = el('div', {class: 'body'});
    this.buttons = el('div', {class: 'buttons'});
    this.told = el('div', {class: 'told', role: 'alert'});
    this.form = el('form', {method: 'dialog', noValidate: true, onsubmit: (event) => { event.preventDefault(); this.next?.(); }},
      el('header', {}, this.title), this.body, this.told, this.buttons);
    this.element = el('dialog', {'aria-labelledby': 'dialog-title', class: 'action',
      oncancel: (event) => { event.preventDefault(); this.leave(); }, onclose: () => this.element.remove()}, this.form);
  }

  async open() {
    this.from = document.activeElement;
    document.body.append(this.element);
    this.element.showModal();
    this.body.append(el('p', {class: 'quiet', text: t('loading')}));
    this.offer(null);
    try {
      await this.fill();
    } catch (failure) {
      this.fail(failure);
    }
  }

  get parameters() { return this.action.parameters.filter(({name}) => name !== this.action.target); }
  get targets() { return this.action.target ? {[this.action.target]: this.ids} : {}; }

  async fill() {
    if (!this.parameters.length) return this.confirm({...this.targets});
    const present = new Map();
    if (this.ids.length === 1) {
      const form = await api.form(this.action.name, this.targets);
      for (const {name, value} of form.present) present.set(name, value);
      this.present = form.present;
    }
    this.fields = new Fields(this.parameters, this.organisation, present, this.preset);
    this.drawForm();
  }

  drawForm() {
    const summary = this.summary();
    this.body.replaceChildren(...[summary, ...this.fields.elements].filter(Boolean));
    this.offer(t(this.action.asks ? 'goOn' : 'doIt'), () => this.submit());
    this.element.querySelector('.body input, .body select')?.focus();
  }

  summary() {
    const title = el('p', {class: 'quiet', text: sentence(this.action.title)});
    if (!this.action.target) return title;
    const of = this.ids.length === 1 ? this.of || this.ids[0] : t('onTargets', this.ids.length);
    return el('div', {}, title, el('p', {class: 'targets', text: `${descriptions.label(descriptions.targetOf(this.action))}: ${of}`}));
  }

  async submit() {
    if (this.fields.flaw()) return;
    if (this.action.target && !this.fields.isChanged) return this.say(t('nothingChanged'));
    await this.attempt(async () => {
      if (this.element.querySelector('input[type=file]')?.files.length) this.say(t('uploading'));
      await this.confirm({...this.targets, ...await this.fields.given()});
    });
  }

  /** What will be lost is said before; where nothing is, it is done. */
  async confirm(given) {
    const {confirmations} = this.action.asks ? await api.form(this.action.name, given) : {confirmations: []};
    if (!confirmations.length) return this.begin(given);
    const lines = confirmations.slice(0, mostLines).map((text) => el('li', {text: sentence(text)}));
    if (confirmations.length > mostLines) lines.push(el('li', {text: `… (${confirmations.length.toLocaleString('en')})`}));
    this.body.replaceChildren(el('p', {class: 'warning', text: t('isLost')}), el('ul', {class: 'lost', tabIndex: 0}, lines));
    const count = confirmations.length > 1 ? ` (${confirmations.length})` : '';
    this.offer(this.name.replace(/…$/u, '') + count, () => this.attempt(() => this.begin(given)), 'danger');
    if (this.fields) this.buttons.prepend(button(t('back'), () => this.drawForm()));
    this.buttons.querySelector('.cancel').focus();
  }

  async begin(given) {
    const {work, total} = await api.start(this.action.name, given);
    Object.assign(this, {work, total, done: 0, isOver: false, wasStopped: false});
    this.bar = el('progress', {max: total, value: 0, 'aria-label': this.name});
    this.counted = el('p', {class: 'counted', role: 'status'});
    this.list = el('ul', {class: 'results', tabIndex: 0, 'aria-label': this.name});
    this.body.replaceChildren(this.bar, this.counted, this.list);
    this.next = null;
    this.buttons.replaceChildren(button(t('stop'), () => { this.wasStopped = true; }, {class: 'stop'}));
    this.buttons.firstChild.focus();
    await this.steps();
  }

  async steps() {
    for (let more = true; more;) {
      const progress = await (this.wasStopped ? api.stop : api.step)(this.work, this.results.length);
      more = progress.more && !this.wasStopped;
      this.take(progress);
    }
    this.isOver = true;
    this.finish();
  }

  take({results, done, files, progress}) {
    this.done = done;
    this.results.push(...results);
    this.bar.value = done;
    this.counted.textContent = [t('doneOf', done, this.total), ...progressTexts(progress)].join(' · ');
    for (const result of results) if (!result.done || this.list.children.length < mostLines) this.list.append(this.lineOf(result));
    for (const {file, name} of files ?? []) {
      this.body.append(el('p', {}, el('a', {href: api.addressOfFile(file), download: name, text: t('download', name)})));
    }
  }

  lineOf({target, name, done, failure, told}) {
    const what = [target || '', name].filter(Boolean).join(' ') || this.name.replace(/…$/u, '');
    return el('li', {class: done ? 'done' : 'failed'}, el('span', {class: 'what', text: what}),
      el('span', {class: 'how', text: done ? [t('done'), told].filter(Boolean).join(': ') : sentence(failure)}));
  }

  finish() {
    const failed = this.results.filter(({done}) => !done);
    const succeeded = this.results.length - failed.length;
    const left = this.total - this.results.length;
    const name = this.name.replace(/…$/u, '');
    if (!failed.length && !left && !this.body.querySelector('a') && !this.results.some(({told}) => told)) {
      this.close();
      const text = this.total > 1 ? t('allDoneMany', name, this.total) : t('allDone', name);
      return this.ondone(text);
    }
    // What failed stands first.
    this.list.prepend(...this.list.querySelectorAll('.failed'));
    const untold = this.results.length - this.list.children.length;
    if (untold > 0) this.list.append(el('li', {class: 'done', text: `… ${t('done')}: ${untold.toLocaleString('en')}`}));
    const text = [t('someFailed', succeeded, failed.length), left > 0 && t('leftAlone', left)].filter(Boolean).join(' · ');
    this.counted.textContent = text;
    this.counted.classList.toggle('bad', failed.length > 0);
    this.offer(null);
    this.buttons.querySelector('.cancel').textContent = t('close');
    this.buttons.querySelector('.cancel').focus();
    return undefined;
  }

  /** The buttons: one that goes on, where there is one, and one that leaves. */
  offer(text, next, kind = 'main') {
    this.next = next;
    this.told.textContent = '';
    this.buttons.replaceChildren(...[button(t('cancel'), () => this.leave(), {class: 'cancel'}),
      text && el('button', {class: `${kind} next`, text})].filter(Boolean));
  }

  async attempt(what) {
    this.told.textContent = '';
    this.buttons.querySelectorAll('button').forEach((one) => { one.disabled = true; });
    try {
      await what();
    } catch (failure) {
      this.fail(failure);
    } finally {
      this.buttons.querySelectorAll('button').forEach((one) => { one.disabled = false; });
    }
  }

  say(text) {
    this.told.textContent = text;
    announce(text);
  }

  fail(failure) {
    const isUnderWay = !this.isOver;
    this.isOver = true;
    if (failure.isEnded) {
      if (isUnderWay) tellAtLogon(`${this.name.replace(/…$/u, '')}: ${t('doneOf', this.done, this.total)}`);
      return this.close();
    }
    this.say(failure.message ? sentence(failure.message) : t(isUnderWay ? 'unreachableWhileChanging' : 'unreachable'));
    if (!isUnderWay) return undefined;
    this.offerAfterFailure();
    return undefined;
  }

  offerAfterFailure() {
    const told = this.told.textContent;
    this.offer(null);
    this.told.textContent = told;
    this.buttons.querySelector('.cancel').textContent = t('close');
  }

  /** Leaving stops what is under way; what is done is done. */
  leave() {
    if (!this.isOver) {
      this.wasStopped = true;
      return;
    }
    this.close();
    if (this.results.length) this.ondone('');
  }

  close() {
    this.element.close();
    if (this.from?.isConnected) this.from.focus();
  }
}
