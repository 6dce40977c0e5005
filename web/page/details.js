// One row of a list in full: all its cells, what can be done with it, and, where a view shows such a thing alone, that.
import * as api from './api.js';
import {button, el} from './dom.js';
import * as descriptions from './descriptions.js';
import {icon} from './icons.js';
import {cellText} from './table.js';
import {t} from './texts.js';

const {sentence, short} = descriptions;

export class Details {
  constructor(view, row) { Object.assign(this, {view, row}); }

  parts() {
    const close = button('', () => this.view.closeDetails(), {class: 'bare', 'aria-label': t('closeDetails'), title: t('closeDetails')});
    close.append(icon('close'));
    const rows = new Set([this.row]);
    const actions = this.view.actionsFor(rows).map((action) => button(this.view.desk.nameOf(action), () => this.view.run(action, rows),
      {class: action.asks ? 'danger' : '', title: sentence(action.title)}));
    const cells = el('dl', {class: 'fields'}, this.view.table.columns.map((column, at) => {
      const text = cellText(this.row.cells[at]);
      const kind = this.view.table.linkOf(column);
      return el('div', {}, el('dt', {text: sentence(column.title)}), el('dd', {class: text ? '' : 'none'},
        kind && text && text !== '0' ? el('a', {href: this.view.desk.hrefOf(kind, text), text}) : text || '–'));
    }));
    const more = el('div', {class: 'alone'});
    this.readAlone(more);
    return [el('header', {}, el('h2', {text: t('details')}), close), cells, more, el('div', {class: 'buttons'}, actions)];
  }

  /** What the view of this one thing adds. */
  async readAlone(more) {
    const kind = descriptions.kindOfColumn(this.view.view, this.view.table.columns[0].name);
    const alone = kind && descriptions.viewOfOne(kind);
    if (!alone) return;
    const {name} = descriptions.kindOf(alone, kind);
    try {
      const page = await api.show(alone.name, {[name]: [cellText(this.row.cells[0])]});
      if (page.fields) more.append(el('h3', {text: short(alone.title)}), this.view.fieldList(page.fields));
      const checked = page.tree?.items.filter((item) => item.checked) ?? [];
      if (checked.length) more.append(el('ul', {}, checked.map((item) => el('li', {text: item.text}))));
    } catch (failure) {
      more.append(el('p', {class: 'failure', text: failure.message || t('unreachable')}));
    }
  }
}
