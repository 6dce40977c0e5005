// A view: its heading, what narrows it down, what it shows, and how much of it there is.
import * as address from './address.js';
import * as api from './api.js';
import {announce, button, el} from './dom.js';
import * as descriptions from './descriptions.js';
import {Filters} from './filters.js';
import {icon} from './icons.js';
import {openMenu} from './menu.js';
import {Outline} from './outline.js';
import {Details} from './details.js';
import {Table} from './table.js';
import {t} from './texts.js';
import {searchBox, sortBox} from './view_boxes.js';

const {sentence, short} = descriptions;
const parameterOfKind = descriptions.kindOf;
const mostButtons = 3;

/** How far something is that takes many steps. */
export function progressTexts({rows, percent, at} = {}) {
  return [rows > 0 && t('rows', rows), percent !== undefined && `${percent} %`, at].filter(Boolean);
}

/** What of the address a view is asked for with: its own parameters, and no client that it would not take. */
export function givenFor(view, given) {
  const taken = {};
  for (const {name} of view.parameters) if (given[name]) taken[name] = given[name];
  return taken;
}

export class View {
  /** @param desk what stands around: placeName(), actions(), runAction(action, ids), placeMenu() */
  constructor(view, place, desk) {
    Object.assign(this, {view, given: place.given, row: place.row, desk, rows: [], older: '', reading: null, table: null});
    this.filters = new Filters(view, place.given, (given) => address.go({view: view.name, given}), () => this.rows);
    this.content = el('div', {class: 'content'});
    this.tools = el('div', {class: 'tools', role: 'toolbar', 'aria-label': t('actions')});
    this.notes = el('div', {class: 'notes'});
    this.foot = el('footer', {class: 'foot'});
    this.bar = el('div', {class: 'reading', role: 'status', hidden: true});
    this.details = el('aside', {class: 'details', hidden: true, 'aria-label': t('details')});
    this.search = el('div', {class: 'search'});
    this.filters.element.prepend(this.search);
    this.element = el('section', {class: 'view', 'aria-label': view.title},
      el('header', {class: 'heading'}, this.heading(), this.tools), this.filters.element,
      this.notes, el('div', {class: 'middle'}, this.bar, this.content, this.details), this.foot);
    this.drawTools();
  }

  heading() {
    const scoped = this.scope();
    const title = el('h1', {tabIndex: -1}, el('span', {text: short(this.view.title)}));
    if (short(this.view.title) !== sentence(this.view.title)) title.append(el('small', {text: sentence(this.view.title)}));
    const entries = scoped ? this.desk.placeEntries(scoped) : [];
    const of = scoped ? this.desk.placeName(scoped) : '';
    const menu = entries.length > 0 && button('', () => openMenu(entries, menu),
      {class: 'bare', 'aria-haspopup': 'menu', 'aria-expanded': 'false', 'aria-label': `${t('actions')}: ${of}`, title: t('actions')});
    if (menu) menu.append(icon('more'));
    return el('div', {class: 'title'}, title, scoped && el('div', {class: 'where'}, el('span', {text: of}), menu));
  }

  /** The department or client that the view is narrowed down to. */
  scope() {
    for (const kind of ['client', 'department']) {
      const parameter = parameterOfKind(this.view, kind);
      if (parameter && this.given[parameter.name]) return {kind, id: this.given[parameter.name][0]};
    }
    return null;
  }

  get missing() {
    return this.view.parameters.filter((parameter) => parameter.required && !this.given[parameter.name]);
  }

  async read() {
    if (this.missing.length) {
      this.content.replaceChildren(el('p', {class: 'empty', text: t('needs', this.missing.map((parameter) => descriptions.label(parameter)).join('; '))}));
      return;
    }
    const page = await this.ask({});
    if (!page || this.ended) return;
    this.rows = page.table?.rows ?? [];
    this.older = page.older ?? '';
    this.count = page.count;
    this.draw(page);
    this.tell(page);
    this.drawTools();
    this.showRow();
  }

  /** Asks for the view; what goes wrong is shown. @returns the page, or nothing */
  async ask(more) {
    const reading = new AbortController();
    Object.assign(this, {reading, inSteps: false, isEnough: false});
    const slow = setTimeout(() => this.drawReading(), 150);
    const heard = (progress) => {
      this.inSteps = true;
      this.drawReading(progress);
      return this.isEnough;
    };
    try {
      return await api.show(this.view.name, {...givenFor(this.view, this.given), ...more}, reading.signal, heard);
    } catch (failure) {
      if (failure.name !== 'AbortError') this.fail(failure);
      return undefined;
    } finally {
      clearTimeout(slow);
      this.bar.hidden = true;
      if (this.reading === reading) this.reading = null;
    }
  }

  drawReading(progress) {
    if (this.bar.hidden) this.bar.replaceChildren(el('span'), button(t('stop'), () => this.stop()));
    this.bar.hidden = false;
    this.bar.firstChild.textContent = [t('loading'), ...progressTexts(progress)].join(' · ');
  }

  /** Between two steps what was read so far is shown; before them there is nothing yet. */
  stop() {
    this.isEnough = true;
    if (!this.reading || this.inSteps) return;
    this.reading.abort();
    if (!this.ended) this.notes.replaceChildren(el('p', {class: 'note', text: t('stopped')}), this.againButton());
  }

  againButton() { return button(t('again'), () => this.desk.reload(), {class: 'again'}); }

  fail(failure) {
    if (failure.isEnded) return;
    const text = failure.message || t('unreachable');
    const place = this.rows.length ? this.notes : this.content;
    place.replaceChildren(el('div', {class: 'failure', role: 'alert'}, el('p', {text: sentence(text)}), failure.status !== 400 && this.againButton()));
  }

  draw(page) {
    this.table?.end();
    this.table = null;
    const parts = [];
    if (page.fields?.length) parts.push(this.fieldList(page.fields));
    if (page.tree) parts.push(this.treeOf(page.tree));
    if (page.table) parts.push(this.tableOf(page.table));
    if (page.text !== undefined) parts.push(el('pre', {class: 'prose', tabIndex: 0, text: page.text || t('noRows')}));
    this.content.classList.toggle('mixed', parts.length > 1);
    this.content.replaceChildren(...parts);
    this.table?.set(this.rows);
    this.outline?.set(this.treeItems());
  }

  fieldList(fields) {
    return el('dl', {class: 'fields'}, fields.map(({title, value}) => {
      const text = typeof value === 'boolean' ? t(value ? 'yes' : 'no') : String(value);
      return el('div', {}, el('dt', {text: sentence(title)}), el('dd', {class: text ? '' : 'none', text: text || '–'}));
    }));
  }

  treeOf(tree) {
    this.tree = tree.items;
    this.closed = new Set();
    this.outline = new Outline(this.view.title, {
      ontoggle: (item) => {
        if (!this.closed.delete(item.key)) this.closed.add(item.key);
        this.outline.set(this.treeItems());
      },
      onchoose: (item) => item.place && this.desk.choose(item.place)});
    return this.outline.element;
  }

  treeItems() {
    const items = [];
    let hiddenBelow = Infinity;
    this.tree.forEach((item, key) => {
      if (item.depth > hiddenBelow) return;
      hiddenBelow = Infinity;
      const opens = this.tree[key + 1]?.depth > item.depth;
      const isOpen = !this.closed.has(key);
      if (opens && !isOpen) hiddenBelow = item.depth;
      const isClient = ['online', 'offline', 'client'].includes(item.kind);
      items.push({key, depth: item.depth, kind: item.kind || 'other', kindTitle: item.title, text: item.text, opens, isOpen,
        checked: item.checked, place: isClient && item.id > 0 ? {kind: 'client', id: String(item.id)} : undefined});
    });
    return items;
  }

  tableOf(table) {
    this.table = new Table(this.view, table.columns, {
      onselect: () => this.drawFoot(),
      onopen: (row) => address.go({view: this.view.name, given: this.given, row: String(row.id)}, Boolean(this.row)),
      onsort: (column, descending) => this.sort(column, descending),
      hrefOf: (kind, id) => this.desk.hrefOf(kind, id),
      onmenu: (at) => openMenu(this.rowEntries(), this.table.element, at),
    }, (column) => {
      const kind = descriptions.kindOfColumn(this.view, column.name);
      return kind === 'client' && descriptions.viewOfOne(kind) ? kind : undefined;
    });
    const [sort] = this.given.sort ?? [];
    this.table.sorted = sort ? {column: sort, descending: Boolean(this.given.descending)} : null;
    this.table.virtual.whenNearEnd = () => this.readOlder(true);
    return this.table.element;
  }

  sort(column, descending) {
    const given = {...this.given};
    delete given.sort;
    delete given.descending;
    const again = this.table.sorted?.column === column;
    if (!again) Object.assign(given, {sort: [column]});
    else if (descending === false && !this.table.sorted.descending) Object.assign(given, {sort: [column], descending: ['yes']});
    address.go({view: this.view.name, given});
  }

  /** Older rows come behind those that are there. @param byItself whether nobody asked: then only in the rows' own order */
  async readOlder(byItself) {
    const position = parameterOfKind(this.view, 'position');
    if (!this.older || !position || this.reading || (byItself && (this.given.sort || this.table.find || this.failed))) return;
    const page = await this.ask({[position.name]: [this.older]});
    this.failed = !page;
    if (!page) return;
    this.rows = [...this.rows, ...page.table.rows];
    this.older = page.older ?? '';
    this.table.set(this.rows, true);
    this.tell(page);
    this.drawFoot();
  }

  tell(page) {
    const told = (page.notes ?? []).map((note) => el('p', {class: 'note', text: sentence(note)}));
    if (page.failures?.length) {
      told.push(el('details', {class: 'failure', role: 'alert'}, el('summary', {text: t('incomplete')}),
        page.failures.map((line) => el('p', {text: line}))));
    }
    if (this.view.changes) told.push(el('p', {class: 'note', text: t('looking', this.view.changes)}));
    this.notes.replaceChildren(...told);
  }

  /** The row that the address names. */
  showRow() {
    this.details.hidden = true;
    this.table?.open(null);
    if (!this.row || !this.table) return;
    const row = this.rows.find(({id}) => String(id) === this.row);
    if (!row) {
      this.notes.append(el('p', {class: 'note', text: t('rowElsewhere', this.row)}));
      return;
    }
    this.table.show(this.table.rows.indexOf(row));
    this.table.open(row);
    this.details.replaceChildren(...new Details(this, row).parts());
    this.details.hidden = false;
  }

  /** After all was read anew: where one was. */
  goOnAt({find, scrollTop}) {
    if (!this.table) return;
    if (find) {
      this.box.value = find;
      this.table.filter(find);
    }
    this.table.element.scrollTop = scrollTop;
  }

  closeDetails() {
    address.go({view: this.view.name, given: this.given}, true);
    this.table.element.focus();
  }

  /** Follows the address where only the row is another. */
  follow(row) {
    this.row = row;
    if (this.rows.length) this.showRow();
  }

  /** The rows' numbers as an action takes them. */
  idsFor(action, rows) {
    const {source} = descriptions.targetOf(action);
    const at = this.table.columns.findIndex(({name}) => name === source.column);
    return [...rows].map((row) => (at >= 0 ? String(row.cells[at].text ?? row.cells[at]) : String(row.id)));
  }

  actionsFor(rows) {
    return descriptions.actionsOn(this.view).filter((action) => descriptions.targetOf(action).many || rows.size === 1);
  }

  run(action, rows) {
    this.desk.run(action, {ids: this.idsFor(action, rows)});
  }

  entryOf(action, rows) {
    return {text: this.desk.nameOf(action), hint: sentence(action.title), danger: action.asks, run: () => this.run(action, rows)};
  }

  rowEntries() {
    const rows = this.table.selected;
    const entries = this.actionsFor(rows).map((action) => this.entryOf(action, rows));
    if (rows.size === 1) entries.unshift({text: t('details'), run: () => this.table.heard.onopen([...rows][0])});
    return entries;
  }

  drawTools() {
    const parts = descriptions.actionsAt(this.view).map((action) =>
      button(this.desk.nameOf(action), () => this.desk.run(action, {}), {class: 'main', title: sentence(action.title)}));
    if (this.view.columns?.length) {
      this.box = searchBox(this);
      const menuOf = (name, text, entries) => {
        const press = button('', () => openMenu(entries(), press), {'aria-haspopup': 'menu', 'aria-expanded': 'false'});
        press.append(icon(name), el('span', {text}));
        return press;
      };
      this.search.replaceChildren(icon('search'), this.box);
      parts.push(sortBox(this), menuOf('columns', t('columns'), () => this.table?.columnEntries() ?? []));
      if (parameterOfKind(this.view, 'file_to_write')) {
        parts.push(menuOf('file', t('exportAs'), () => ['csv', 'xlsx'].map((ending) =>
          ({text: t(ending === 'csv' ? 'exportCsv' : 'exportXlsx'), run: () => this.exportAs(ending)}))));
      }
    }
    const again = button('', () => this.desk.reload(), {'aria-label': t('reload'), title: t('reload'), class: 'again'});
    again.append(icon('again'));
    this.tools.replaceChildren(...parts, again);
  }

  async readCount() {
    if (this.reading) return;
    const page = await this.ask({count: ['yes'], limit: ['1']});
    if (!page || this.ended) return;
    this.count = page.count;
    this.drawFoot();
  }

  /** How much there is, and what can be done with what is selected. */
  drawFoot() {
    if (!this.table) return this.foot.replaceChildren();
    const {rows, selected, find, all} = this.table;
    const counts = this.older ? t(all.length === 1 ? 'row' : 'rows', all.length) + ` · ${t('olderThere')}` : t(all.length === 1 ? 'row' : 'rowsAll', all.length);
    const parts = [el('span', {class: 'counts', role: 'status', text: find ? `${counts} · ${t('ofWhich', rows.length, find)}` : counts})];
    if (this.count) parts.push(el('span', {class: 'counts', text: t(this.count.or_more ? 'countedOrMore' : 'counted', this.count.rows)}));
    else if (this.older && descriptions.parameterOf(this.view, 'count')) {
      parts.push(button(t('howMany'), () => this.readCount(), {class: 'bare'}));
    }
    if (this.older) parts.push(button(t('older'), () => this.readOlder(false), {class: 'older'}));
    if (selected.size) {
      const acts = this.actionsFor(selected);
      parts.push(el('span', {class: 'room'}), el('strong', {class: 'chosen', text: t('selected', selected.size)}),
        button(t('selectNone'), () => { this.table.selectAll(false); this.table.element.focus(); }, {class: 'bare'}),
        ...acts.slice(0, mostButtons).map((action) => button(this.desk.nameOf(action), () => this.run(action, selected),
          {class: action.asks ? 'danger' : '', title: sentence(action.title)})));
      if (acts.length > mostButtons) {
        const more = button(t('moreActions'), () => openMenu(acts.slice(mostButtons).map((action) => this.entryOf(action, selected)), more),
          {'aria-haspopup': 'menu', 'aria-expanded': 'false'});
        parts.push(more);
      }
    }
    const focused = this.foot.contains(document.activeElement) ? document.activeElement.className : null;
    this.foot.replaceChildren(...parts);
    if (focused !== null) [...this.foot.querySelectorAll('button')].find((one) => one.className === focused)?.focus();
  }

  async exportAs(ending) {
    const {name} = parameterOfKind(this.view, 'file_to_write');
    announce(t('exporting'));
    const page = await this.ask({[name]: [`${this.view.name.replaceAll(' ', '-')}.${ending}`]});
    if (!page) return;
    const file = page.files?.find(({parameter}) => parameter === name);
    this.tell(page);
    if (!file) return;
    const link = el('a', {href: api.addressOfFile(file.file), download: file.name, text: t('download', file.name)});
    this.notes.append(el('p', {class: 'note'}, link));
    if (page.older) this.notes.append(el('p', {class: 'note warning', text: t('exportedInPart')}));
    announce(t('exported', file.name));
    link.click();
  }

  focus() {
    if (document.activeElement !== document.body) return;
    (this.table?.element ?? this.element.querySelector('h1')).focus({preventScroll: true});
  }

  end() {
    this.ended = true;
    if (this.reading) this.stop();
    this.table?.end();
  }
}
