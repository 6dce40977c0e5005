// A list: only the rows that are seen are in the document. Rows are selected by click, shift, ctrl and keyboard.
import {button, el, freshId} from './dom.js';
import {icon} from './icons.js';
import {short} from './descriptions.js';
import {t} from './texts.js';
import {VirtualRows} from './virtual.js';

const cellText = (cell) => (typeof cell === 'object' && cell !== null ? cell.text : String(cell ?? ''));
const narrowest = 48;
const keyWidth = 16;
const widest = 360;
const measured = 300;
const rightward = new Set(['number']);

/** What a table remembers of a view's columns: those left out, and the widths that were dragged. */
class Columns {
  constructor(view) {
    this.key = `consoledb.columns.${view}`;
    let kept = {};
    try {
      kept = JSON.parse(localStorage.getItem(this.key)) ?? {};
    } catch { /* what is no JSON is not ours */ }
    this.hidden = new Set(kept.hidden);
    this.widths = {...kept.widths};
  }
  keep() { localStorage.setItem(this.key, JSON.stringify({hidden: [...this.hidden], widths: this.widths})); }
}

export class Table {
  /**
   * @param view its description
   * @param heard onselect(), onopen(row), onsort(column, descending), onlink(kind, id), onolder(), onmenu(at)
   * @param linkOf the kind of thing that a column names by number, or undefined
   */
  constructor(view, columns, heard, linkOf = () => undefined) {
    Object.assign(this, {view, columns, heard, linkOf, all: [], rows: [], selected: new Set(), active: -1, anchor: -1,
      sorted: null, find: '', opened: null, id: freshId('rows'), kept: new Columns(view.name), isCards: false});
    this.head = el('div', {class: 'head', role: 'row', onkeydown: (event) => this.headKey(event)});
    this.body = el('div', {class: 'rows', role: 'rowgroup'});
    this.empty = el('div', {class: 'empty', hidden: true});
    this.element = el('div', {class: 'table', role: 'grid', tabIndex: 0, 'aria-multiselectable': 'true',
      'aria-label': view.title, onkeydown: (event) => this.key(event), onclick: (event) => this.click(event),
      ondblclick: (event) => this.dblclick(event), oncontextmenu: (event) => this.menu(event),
      onmousedown: (event) => event.shiftKey && event.preventDefault(),
      onfocus: () => this.active < 0 && this.rows.length && this.element.matches(':focus-visible') && this.show(0)},
    el('div', {class: 'headgroup', role: 'rowgroup'}, this.head), this.body, this.empty);
    this.virtual = new VirtualRows(this.element, this.body, (index) => this.draw(index));
    this.watcher = new ResizeObserver(() => this.fit());
    this.watcher.observe(this.element);
  }

  get shown() { return this.columns.map((column, at) => ({...column, at})).filter(({name}) => !this.kept.hidden.has(name)); }

  /** The rows that were read so far. @param keep whether what is selected stays */
  set(rows, keep = false) {
    this.all = rows;
    const selected = keep ? new Set([...this.selected].map((row) => row.id)) : new Set();
    this.selected = new Set(rows.filter((row) => selected.has(row.id)));
    if (!keep) this.active = -1;
    if (!this.measuredWidths || !keep) this.measure();
    this.filter(this.find);
  }

  filter(text) {
    this.find = text;
    const sought = text.toLowerCase();
    const active = this.rows[this.active];
    this.rows = sought ? this.all.filter((row) => row.cells.some((cell) => cellText(cell).toLowerCase().includes(sought))) : this.all;
    const sees = new Set(this.rows);
    this.selected = new Set([...this.selected].filter((row) => sees.has(row)));
    this.active = active ? this.rows.indexOf(active) : -1;
    this.virtual.always = this.active;
    this.empty.hidden = this.rows.length > 0;
    this.empty.textContent = text && this.all.length ? t('noRowsFound', text) : t('noRows');
    this.layOut();
    this.heard.onselect();
  }

  measure() {
    const context = document.createElement('canvas').getContext('2d');
    context.font = getComputedStyle(this.element).font || '13px sans-serif';
    this.measuredWidths = this.columns.map((column, at) => {
      let width = context.measureText(short(column.title)).width + 28;
      for (const row of this.all.slice(0, measured)) width = Math.max(width, context.measureText(cellText(row.cells[at])).width + (row.cells[at]?.checked === undefined ? 18 : 40));
      return Math.ceil(Math.min(widest, Math.max(narrowest, width)));
    });
  }

  widthOf(column) { return this.kept.widths[column.name] ?? this.measuredWidths?.[column.at] ?? 100; }

  /** Sets the columns' widths and draws what is seen. */
  layOut() {
    const shown = this.shown;
    const widths = shown.map((column) => `${this.widthOf(column)}px`);
    if (widths.length) widths[widths.length - 1] = `minmax(${widths.at(-1)}, 1fr)`;
    this.element.style.setProperty('--columns', `32px ${widths.join(' ')}`);
    this.element.setAttribute('aria-rowcount', String(this.rows.length + 1));
    this.element.setAttribute('aria-colcount', String(shown.length + 1));
    this.drawHead(shown);
    this.virtual.reset(this.rows.length, this.isCards ? 72 : 27);
    this.tellActive();
  }

  fit() {
    const isCards = this.element.clientWidth > 0 && this.element.clientWidth < 520;
    if (isCards === this.isCards) return;
    this.isCards = isCards;
    this.element.classList.toggle('cards', isCards);
    this.layOut();
  }

  drawHead(shown) {
    this.mark = el('input', {type: 'checkbox', 'aria-label': t('selectAll'), tabIndex: -1, onclick: () => this.selectAll(this.mark.checked)});
    const sorts = new Set(this.view.columns.filter((column) => column.sorts).map(({name}) => name));
    const first = shown.find(({name}) => sorts.has(name));
    const cells = shown.map((column) => {
      const by = this.sorted?.column === column.name;
      const press = button('', () => this.heard.onsort(column.name, by && !this.sorted.descending),
        {class: 'sort', title: column.title, tabIndex: column === first ? 0 : -1, disabled: !sorts.has(column.name)});
      press.append(el('span', {text: short(column.title)}), by ? icon(this.sorted.descending ? 'down' : 'up') : '');
      return el('div', {class: `cell ${column.kind}`, role: 'columnheader',
        'aria-sort': by ? (this.sorted.descending ? 'descending' : 'ascending') : 'none'}, press,
      el('span', {class: 'grip', onpointerdown: (event) => this.drag(event, column)}));
    });
    this.head.replaceChildren(el('div', {class: 'cell check', role: 'columnheader'}, this.mark), ...cells);
    this.markAll();
  }

  headKey(event) {
    const step = {ArrowLeft: -1, ArrowRight: 1}[event.key];
    if (!step) return;
    event.preventDefault();
    const headings = () => [...this.head.querySelectorAll('.sort')];
    const at = headings().indexOf(document.activeElement);
    if (event.shiftKey) {
      this.widen(this.shown[at], this.widthOf(this.shown[at]) + step * keyWidth);
      this.kept.keep();
      return headings()[at].focus();
    }
    const usable = headings().filter(({disabled}) => !disabled);
    usable[usable.indexOf(document.activeElement) + step]?.focus();
  }

  widen(column, width) {
    this.kept.widths[column.name] = Math.max(narrowest, width);
    this.layOut();
  }

  drag(event, column) {
    event.preventDefault();
    const [from, width] = [event.clientX, this.widthOf(column)];
    const move = ({clientX}) => this.widen(column, width + clientX - from);
    addEventListener('pointermove', move);
    addEventListener('pointerup', () => { removeEventListener('pointermove', move); this.kept.keep(); }, {once: true});
  }

  draw(index) {
    const row = this.rows[index];
    const isSelected = this.selected.has(row);
    const element = el('div', {class: `row${index === this.active ? ' active' : ''}${row === this.opened ? ' opened' : ''}${index % 2 ? ' odd' : ''}`,
      id: `${this.id}-${index}`, role: 'row', 'aria-rowindex': index + 2, 'aria-selected': String(isSelected)});
    element.dataset.index = index;
    element.append(el('div', {class: 'cell check', role: 'gridcell'},
      el('input', {type: 'checkbox', checked: isSelected, tabIndex: -1, 'aria-label': String(row.id)})));
    this.shown.forEach((column, at) => {
      const cell = row.cells[column.at];
      const text = cellText(cell);
      const drawn = el('div', {class: `cell ${column.kind}`, role: 'gridcell', 'aria-colindex': at + 2, title: text.length > 24 ? text : undefined});
      if (this.isCards) drawn.append(el('span', {class: 'label', text: short(column.title)}));
      if (typeof cell === 'object' && cell !== null && cell.checked !== undefined) {
        drawn.classList.toggle('unmarked', !cell.checked);
        drawn.append(el('span', {class: cell.checked ? 'mark checked' : 'mark', role: 'img', 'aria-label': t(cell.checked ? 'yes' : 'no')}));
      }
      const kind = this.linkOf(column);
      if (kind && text && text !== '0') drawn.append(el('a', {href: this.heard.hrefOf(kind, text), text, tabIndex: -1}));
      else drawn.append(text);
      element.append(drawn);
    });
    return element;
  }

  indexOf(event) {
    const row = event.target.closest('.rows > .row');
    return row ? Number(row.dataset.index) : -1;
  }

  click(event) {
    const index = this.indexOf(event);
    if (index < 0 || event.target.closest('a')) return;
    const onMark = Boolean(event.target.closest('.check'));
    if (event.shiftKey && this.anchor >= 0) this.selectRange(this.anchor, index, event.ctrlKey || event.metaKey);
    else if (event.ctrlKey || event.metaKey || onMark) this.toggle(index);
    else this.selectOnly(index);
    this.show(index);
  }

  dblclick(event) {
    const index = this.indexOf(event);
    if (index >= 0 && !event.target.closest('.check')) this.heard.onopen(this.rows[index]);
  }

  menu(event) {
    const index = this.indexOf(event) >= 0 ? this.indexOf(event) : this.active;
    if (index < 0 || event.target.closest('.head')) return;
    event.preventDefault();
    if (!this.selected.has(this.rows[index])) this.selectOnly(index);
    this.show(index);
    const seen = this.element.querySelector(`#${this.id}-${index}`).getBoundingClientRect();
    const byKey = !event.clientX && !event.clientY;
    this.heard.onmenu(byKey ? {x: seen.left + 40, y: seen.bottom} : {x: event.clientX, y: event.clientY});
  }

  key(event) {
    if (event.target !== this.element) return;
    const last = this.rows.length - 1;
    const page = this.virtual.rowsAPage;
    const to = {ArrowDown: this.active + 1, ArrowUp: this.active - 1, Home: 0, End: last, PageDown: this.active + page,
      PageUp: this.active - page}[event.key];
    const strong = event.ctrlKey || event.metaKey;
    if (to !== undefined && last >= 0) {
      const index = Math.min(last, Math.max(0, to));
      if (event.shiftKey) this.selectRange(Math.max(0, this.anchor >= 0 ? this.anchor : this.active), index, false);
      else if (!strong) this.selectOnly(index);
      this.show(index);
    } else if (strong && event.key.toLowerCase() === 'a') {
      this.selectAll(true);
    } else if (event.key === ' ' && this.active >= 0) {
      this.toggle(this.active);
      this.show(this.active);
    } else if (event.key === 'Enter' && this.active >= 0) {
      this.heard.onopen(this.rows[this.active]);
    } else if (event.key === 'Escape' && this.selected.size) {
      this.selectAll(false);
    } else {
      return;
    }
    event.preventDefault();
  }

  selectOnly(index) {
    this.selected = new Set([this.rows[index]]);
    this.anchor = index;
    this.redraw();
  }

  toggle(index) {
    const row = this.rows[index];
    if (!this.selected.delete(row)) this.selected.add(row);
    this.anchor = index;
    this.redraw();
  }

  selectRange(from, to, keep) {
    const range = this.rows.slice(Math.min(from, to), Math.max(from, to) + 1);
    this.selected = new Set(keep ? [...this.selected, ...range] : range);
    this.anchor = from;
    this.redraw();
  }

  selectAll(all) {
    this.selected = new Set(all ? this.rows : []);
    this.redraw();
  }

  redraw() {
    this.virtual.reset(this.rows.length);
    this.markAll();
    this.heard.onselect();
  }

  markAll() {
    this.mark.checked = this.rows.length > 0 && this.selected.size === this.rows.length;
    this.mark.indeterminate = this.selected.size > 0 && !this.mark.checked;
  }

  show(index) {
    const before = this.active;
    this.active = index;
    this.virtual.reveal(index);
    this.virtual.refresh(before);
    this.virtual.refresh(index);
    this.virtual.place();
    this.tellActive();
  }

  /** Marks the row whose details are shown. */
  open(row) {
    this.opened = row;
    this.virtual.reset(this.rows.length);
    if (row && this.rows.includes(row) && this.active < 0) this.show(this.rows.indexOf(row));
  }

  tellActive() {
    if (this.active >= 0) this.element.setAttribute('aria-activedescendant', `${this.id}-${this.active}`);
    else this.element.removeAttribute('aria-activedescendant');
  }

  /** What the menu of columns holds. */
  columnEntries() {
    return this.columns.map((column) => ({element: el('label', {class: 'entry'},
      el('input', {type: 'checkbox', checked: !this.kept.hidden.has(column.name), onchange: (event) => {
        if (event.target.checked) this.kept.hidden.delete(column.name);
        else if (this.shown.length > 1) this.kept.hidden.add(column.name);
        else event.target.checked = true;
        this.kept.keep();
        this.layOut();
      }}), short(column.title))}));
  }

  end() {
    this.virtual.end();
    this.watcher.disconnect();
  }
}

export {cellText};
