// The console of somebody who is logged on: the organisation, the views that there are, and the one that is shown.
import {ActionDialog} from './action.js';
import * as address from './address.js';
import * as api from './api.js';
import * as descriptions from './descriptions.js';
import {announce, button, el} from './dom.js';
import {icon} from './icons.js';
import {openMenu} from './menu.js';
import {Organisation, OrganisationPane} from './organisation.js';
import {choose, language, languages, t} from './texts.js';
import {givenFor, View} from './view.js';

const {sentence, short} = descriptions;
const scopeKinds = ['client', 'department'];
const sameGiven = (one, other) => JSON.stringify(one) === JSON.stringify(other);

export class Desk {
  constructor(whole, session, {onlanguage, onlogoff}) {
    Object.assign(this, {whole, session, onlanguage, onlogoff, view: null, organisation: new Organisation(), names: new Map()});
  }

  async open() {
    await descriptions.load();
    this.draw();
    address.watch(() => this.follow());
    if (descriptions.viewOf('departments') && descriptions.viewOf('find-clients')) {
      await this.pane.load().catch((failure) => { this.pane.told.textContent = failure.message || t('unreachable'); });
    } else {
      this.whole.classList.add('without-organisation');
    }
    this.follow();
  }

  end() {
    address.watch(() => {});
    this.view?.end();
    document.querySelectorAll('dialog').forEach((dialog) => dialog.remove());
  }

  draw() {
    this.pane = new OrganisationPane(this.organisation, {
      onchoose: (place) => this.choose(place),
      onmenu: (place, at, from) => openMenu(this.placeEntries(place), from, at)});
    this.list = el('div', {class: 'viewlist'});
    this.views = el('nav', {class: 'pane views', 'aria-label': t('views')}, this.list);
    this.main = el('main', {class: 'main-pane'});
    this.whole.classList.remove('without-organisation');
    this.whole.replaceChildren(this.header(), this.pane.element, this.views, this.main,
      el('div', {class: 'curtain', onclick: () => this.closeDrawers()}));
    this.whole.onkeydown = (event) => {
      if (event.key === 'Escape' && this.whole.matches('.drawer-organisation, .drawer-views')) this.closeDrawers();
    };
  }

  header() {
    const drawer = (name, text) => {
      const press = button('', () => this.toggleDrawer(name), {class: `drawer ${name}`, 'aria-expanded': 'false', title: text, 'aria-label': text});
      press.append(icon(name));
      return press;
    };
    const account = button('', () => openMenu([
      ...(descriptions.viewOf('self') ? [{text: sentence(short(descriptions.viewOf('self').title)), run: () => address.go({view: 'self'})}, null] : []),
      ...languages.filter(([code]) => code !== language()).map(([code, name]) => ({text: name, run: () => this.speak(code)})),
      null, {text: t('logOff'), run: () => this.logOff()}], account),
    {class: 'account', 'aria-haspopup': 'menu', 'aria-expanded': 'false'});
    account.append(el('span', {text: this.session.account}), icon('open'));
    return el('header', {class: 'top'}, drawer('organisation', t('organisation')), drawer('views', t('views')),
      el('a', {href: '#', class: 'name', text: t('console')}), el('span', {class: 'room'}),
      el('span', {class: 'languages', role: 'group', 'aria-label': t('language')}, languages.map(([code, name]) =>
        button(name, () => this.speak(code), {class: 'bare', lang: code, 'aria-pressed': String(code === language())}))),
      account);
  }

  speak(code) {
    if (code === language()) return;
    choose(code);
    this.onlanguage();
  }

  async logOff() {
    try {
      await api.logOff();
    } catch (failure) {
      if (!failure.isEnded) return this.say(failure.message || t('unreachable'));
    }
    return this.onlogoff();
  }

  toggleDrawer(name) {
    const isOpen = this.whole.classList.toggle(`drawer-${name}`);
    this.whole.classList.remove(name === 'views' ? 'drawer-organisation' : 'drawer-views');
    this.tellDrawers();
    if (isOpen) this[name === 'views' ? 'views' : 'pane'].querySelector?.('[tabindex], a, input')?.focus();
    if (isOpen && name === 'organisation') this.pane.box.focus();
  }

  closeDrawers() {
    this.whole.classList.remove('drawer-organisation', 'drawer-views');
    this.tellDrawers();
  }

  tellDrawers() {
    for (const name of ['organisation', 'views']) {
      this.whole.querySelector(`.top .drawer.${name}`).setAttribute('aria-expanded', String(this.whole.classList.contains(`drawer-${name}`)));
    }
  }

  /** The department or client that the address names. */
  placeOf(given) {
    const kind = scopeKinds.find((one) => given[one]);
    return kind ? {kind, id: given[kind][0]} : null;
  }

  givenOf(place) {
    if (!place) return {};
    return place.kind === 'department' ? {department: [place.id], below: ['yes']} : {client: [place.id]};
  }

  /** Goes to a department or client, at the same view where it can be narrowed down to it. */
  choose(place) {
    const now = this.view?.view;
    const fits = now && (place ? descriptions.takes(now, place.kind) : !scopeKinds.some((kind) => descriptions.needs(now, kind)));
    const view = fits ? now : this.firstView(place);
    if (!view) return;
    const kept = fits ? {...this.view.given} : {};
    const chosen = this.givenOf(place);
    if (kept.department && !kept.below) delete chosen.below;
    for (const kind of [...scopeKinds, 'below']) delete kept[kind];
    this.closeDrawers();
    address.go({view: view.name, given: {...chosen, ...kept}});
  }

  firstView(place) {
    if (place?.kind === 'client') return descriptions.viewOfOne('client') ?? this.viewsOf(place)[0];
    return descriptions.viewOf('clients') ?? this.viewsOf(place)[0] ?? descriptions.allViews()[0];
  }

  /** The views that can be narrowed down to a place. */
  viewsOf(place) {
    const all = descriptions.allViews();
    if (place) return all.filter((view) => descriptions.takes(view, place.kind));
    return all.filter((view) => scopeKinds.some((kind) => descriptions.takes(view, kind)) &&
      !scopeKinds.some((kind) => descriptions.needs(view, kind)));
  }

  hrefOf(kind, id) {
    const view = kind === 'client' ? this.firstView({kind}) : descriptions.viewOfOne(kind);
    const {name} = descriptions.kindOf(view, kind);
    return `#${new URLSearchParams([['view', view.name], [name, id]])}`;
  }

  /** Shows what the address names. */
  follow() {
    const place = address.read();
    const scope = this.placeOf(place.given);
    const view = place.view ? descriptions.viewOf(place.view) : this.firstView(scope);
    if (view && this.view?.view === view && sameGiven(this.view.given, place.given) && !this.view.ended) return this.view.follow(place.row);
    this.view?.end();
    const hadFocus = this.main.contains(document.activeElement);
    this.drawList(scope, view);
    this.tellPlace(scope);
    if (!view) {
      this.view = null;
      this.main.replaceChildren(el('p', {class: 'empty', text: place.view ? t('noSuchView', place.view) : t('notThere')}));
      return undefined;
    }
    this.view = new View(view, place, this);
    this.main.replaceChildren(this.view.element);
    document.title = [short(view.title), scope && this.placeName(scope), t('console')].filter(Boolean).join(' – ');
    return this.view.read().then(() => hadFocus && this.view?.focus());
  }

  async tellPlace(scope) {
    if (this.whole.classList.contains('without-organisation')) return;
    await this.pane.choose(scope);
    if (scope?.kind !== 'client') return;
    const client = await this.organisation.client(scope.id).catch(() => null);
    if (!client) return;
    this.names.set(scope.id, client.name);
    const shown = this.view?.element.querySelector('.where span');
    if (!shown || this.view.scope()?.id !== scope.id) return;
    shown.textContent = this.placeName(scope);
    this.list.querySelector('h2').textContent = client.name;
  }

  placeName({kind, id}) {
    if (kind === 'department') return this.organisation.pathText(id) || `${t('organisation')} ${id}`;
    return this.names.get(id) ?? id;
  }

  drawList(place, now) {
    const groups = (views, heading) => {
      const modules = Map.groupBy ? Map.groupBy(views, ({module}) => module) : views.reduce((all, view) =>
        all.set(view.module, [...(all.get(view.module) ?? []), view]), new Map());
      return [heading && el('h2', {text: heading}), [...modules].map(([module, members]) => el('section', {},
        module && el('h3', {text: sentence(module)}), el('ul', {}, members.map((view) => el('li', {}, el('a', {
          href: this.hrefOfView(view, place), text: short(view.title), title: sentence(view.title),
          'aria-current': view === now ? 'page' : null, onclick: () => this.closeDrawers()})))))) ];
    };
    const scoped = this.viewsOf(place);
    // One thing alone is reached from the list where it stands.
    const rest = descriptions.allViews().filter((view) => !scopeKinds.some((kind) => descriptions.takes(view, kind)) &&
      !view.parameters.some(({required, source}) => required && source));
    const {scrollTop} = this.list;
    const hadFocus = this.list.contains(document.activeElement);
    this.list.replaceChildren(...[groups(scoped, place ? this.placeName(place) : t('whole')), rest.length ? groups(rest, t('general')) : []].flat(3).filter(Boolean));
    this.list.scrollTop = scrollTop;
    if (hadFocus) this.list.querySelector('[aria-current]')?.focus();
  }

  hrefOfView(view, place) {
    const given = place ? this.givenOf(place) : {};
    return `#${new URLSearchParams([['view', view.name], ...Object.entries(given).map(([name, [value]]) => [name, value])])}`;
  }

  nameOf(action) {
    const asksFor = action.parameters.some(({name}) => name !== action.target) || action.asks;
    return short(action.title) + (asksFor ? '…' : '');
  }

  /** What can be done with a department or a client. */
  placeEntries(place) {
    const on = descriptions.actionsOnKind(place.kind).map((action) => ({text: this.nameOf(action), hint: sentence(action.title),
      danger: action.asks, run: () => this.run(action, {ids: [place.id], of: this.placeName(place)})}));
    const below = descriptions.actionsWith(place.kind).map((action) => ({text: this.nameOf(action), hint: sentence(action.title),
      run: () => this.run(action, {preset: {[descriptions.kindOf(action, place.kind).name]: [place.id]}})}));
    return [...below, ...(below.length && on.length ? [null] : []), ...on];
  }

  run(action, {ids = [], of = '', preset = {}}) {
    new ActionDialog(action, this.nameOf(action), {ids, of, preset}, this.organisation, (text) => this.changed(text)).open();
  }

  /** Something was changed: all that is shown is read again. */
  async changed(text) {
    if (text) this.say(text);
    if (!this.whole.classList.contains('without-organisation')) await this.pane.load().catch(() => {});
    this.reload();
  }

  reload() {
    if (!this.view) return;
    const {table} = this.view;
    const before = {find: table?.find, scrollTop: table?.element.scrollTop ?? 0};
    this.view.ended = true;
    this.follow()?.then(() => this.view?.goOnAt(before));
  }

  say(text) {
    announce(text);
    const toast = el('div', {class: 'toast', text});
    document.body.append(toast);
    setTimeout(() => toast.remove(), 4000);
  }
}

export {givenFor};
