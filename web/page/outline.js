// A tree of which only what is seen is in the document: the organisation on the left, and the trees that views show.
import {el, freshId} from './dom.js';
import {icon} from './icons.js';
import {VirtualRows} from './virtual.js';

/**
 * An item is {key, depth, text, kind, count, hint, opens, isOpen, checked}. Whoever owns the outline gives the items that
 * are to be seen, in order, and hears what was chosen, opened and closed.
 */
export class Outline {
  constructor(label, {onchoose = () => {}, ontoggle = () => {}, onmenu = null} = {}) {
    Object.assign(this, {onchoose, ontoggle, onmenu, items: [], active: -1, chosen: null, id: freshId('tree')});
    this.body = el('div', {class: 'rows', role: 'presentation'});
    this.element = el('div', {class: 'outline', role: 'tree', tabIndex: 0, 'aria-label': label,
      onkeydown: (event) => this.key(event), onclick: (event) => this.click(event),
      oncontextmenu: (event) => this.menu(event), onfocus: () => this.active < 0 && this.element.matches(':focus-visible') && this.items.length && this.show(0)}, this.body);
    this.rows = new VirtualRows(this.element, this.body, (index) => this.draw(index));
  }

  set(items) {
    const active = this.items[this.active]?.key ?? this.chosen;
    this.items = items;
    this.active = items.findIndex((item) => item.key === active);
    this.rows.always = this.active;
    this.rows.reset(items.length);
    this.tellActive();
  }

  choose(key) {
    this.chosen = key;
    const index = this.items.findIndex((item) => item.key === key);
    this.rows.reset(this.items.length);
    if (index >= 0) this.show(index);
  }

  draw(index) {
    const item = this.items[index];
    const row = el('div', {class: `item ${item.kind}${index === this.active ? ' active' : ''}`, id: `${this.id}-${index}`,
      role: 'treeitem', 'aria-level': item.depth + 1, 'aria-selected': String(item.key === this.chosen),
      title: item.hint});
    row.dataset.index = index;
    row.style.setProperty('--depth', item.depth);
    if (item.opens) row.setAttribute('aria-expanded', String(Boolean(item.isOpen)));
    if (item.checked !== undefined) row.setAttribute('aria-checked', String(item.checked));
    const mark = item.opens ? icon(item.isOpen ? 'open' : 'closed') : el('span', {class: 'icon'});
    row.append(el('span', {class: 'toggle'}, mark));
    if (item.checked !== undefined) row.append(el('span', {class: item.checked ? 'mark checked' : 'mark'}));
    if (item.kind === 'department' || item.kind === 'whole') row.append(icon(item.kind === 'whole' ? 'organisation' : 'department'));
    else if (item.kind) row.append(el('span', {class: `dot ${item.kind}`, role: 'img', 'aria-label': item.kindTitle ?? ''}));
    row.append(el('span', {class: 'text', text: item.text}));
    if (item.beside) row.append(el('span', {class: 'beside', text: item.beside}));
    if (item.count !== undefined) row.append(el('span', {class: 'count', text: item.count.toLocaleString('en')}));
    return row;
  }

  click(event) {
    const row = event.target.closest('.item');
    if (!row) return;
    const index = Number(row.dataset.index);
    this.show(index);
    if (event.target.closest('.toggle') && this.items[index].opens) this.ontoggle(this.items[index]);
    else this.onchoose(this.items[index]);
  }

  menu(event) {
    const row = event.target.closest('.item');
    const index = row ? Number(row.dataset.index) : this.active;
    if (!this.onmenu || index < 0) return;
    event.preventDefault();
    this.show(index);
    const seen = this.element.querySelector(`[data-index="${index}"]`)?.getBoundingClientRect();
    const byKey = !event.clientX && !event.clientY;
    this.onmenu(this.items[index], byKey ? {x: seen.left + 40, y: seen.bottom} : {x: event.clientX, y: event.clientY});
  }

  key(event) {
    if (event.ctrlKey || event.altKey || event.metaKey || !this.items.length) return;
    const item = this.items[this.active];
    const last = this.items.length - 1;
    const to = {ArrowDown: this.active + 1, ArrowUp: this.active - 1, Home: 0, End: last,
      PageDown: this.active + this.rows.rowsAPage, PageUp: this.active - this.rows.rowsAPage}[event.key];
    if (to !== undefined) this.show(Math.min(last, Math.max(0, to)));
    else if (event.key === 'Enter' || event.key === ' ') item && this.onchoose(item);
    else if (event.key === 'ArrowRight') this.right(item);
    else if (event.key === 'ArrowLeft') this.left(item);
    else if (event.key.length === 1) this.type(event.key);
    else return;
    event.preventDefault();
  }

  right(item) {
    if (item?.opens && !item.isOpen) this.ontoggle(item);
    else if (item?.isOpen && this.items[this.active + 1]?.depth > item.depth) this.show(this.active + 1);
  }

  left(item) {
    if (item?.opens && item.isOpen) return this.ontoggle(item);
    for (let index = this.active - 1; item && index >= 0; --index) {
      if (this.items[index].depth < item.depth) return this.show(index);
    }
  }

  /** Goes to the next item that begins with what is typed. */
  type(character) {
    const begins = (item) => item.text.toLowerCase().startsWith(character.toLowerCase());
    const behind = this.items.findIndex((item, index) => index > this.active && begins(item));
    const found = behind >= 0 ? behind : this.items.findIndex(begins);
    if (found >= 0) this.show(found);
  }

  show(index) {
    const before = this.active;
    this.active = index;
    if (index < this.items.length) this.rows.reveal(index);
    this.rows.refresh(before);
    this.rows.refresh(index);
    this.rows.place();
    this.tellActive();
  }

  tellActive() {
    if (this.active >= 0) this.element.setAttribute('aria-activedescendant', `${this.id}-${this.active}`);
    else this.element.removeAttribute('aria-activedescendant');
  }
}
