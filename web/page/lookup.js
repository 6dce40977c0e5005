// A field for what is named by a number: it is chosen by its name, from the view where such things are found.
import * as api from './api.js';
import {button, el, freshId} from './dom.js';
import {icon} from './icons.js';
import {cellText} from './table.js';
import {t} from './texts.js';

const mostShown = 200;

/** The things that a parameter may name. @returns {Promise<{id: string, name: string, beside: string}[]>} */
async function read(parameter, organisation) {
  if (parameter.kind === 'department') {
    return [...organisation.departments.values()].map(({id, name, above}) => ({id, name, beside: organisation.pathText(above)}));
  }
  const {view, column} = parameter.source;
  const {table} = await api.show(view);
  const at = table.columns.findIndex(({name}) => name === column);
  const names = table.columns.map(({kind}, index) => [kind, index]).filter(([kind, index]) => kind === 'text' && index !== at);
  return table.rows.map(({cells}) => ({id: cellText(cells[at]), name: cellText(cells[names[0]?.[1] ?? at]),
    beside: names.slice(1, 3).map(([, index]) => cellText(cells[index])).filter(Boolean).join('  ')}));
}

export class Lookup {
  constructor(parameter, organisation, values, onchange) {
    Object.assign(this, {parameter, values: [...values], onchange, all: [], options: [], active: -1, id: freshId('lookup')});
    this.list = el('ul', {id: this.id, role: 'listbox', class: 'options', hidden: true, 'aria-label': parameter.help});
    this.box = el('input', {role: 'combobox', 'aria-expanded': 'false', 'aria-controls': this.id, 'aria-autocomplete': 'list',
      autocomplete: 'off', placeholder: t('choose'), oninput: () => this.open(), onclick: () => this.open(),
      onkeydown: (event) => this.key(event), onblur: () => this.leave()});
    this.chips = el('span', {class: 'chips'});
    this.element = el('div', {class: 'lookup'}, this.chips, this.box, this.list);
    this.ready = read(parameter, organisation).then((all) => { this.all = all; this.draw(); },
      (failure) => { this.box.placeholder = failure.message || t('unreachable'); });
  }

  set(values) {
    this.values = [...values];
    this.draw();
  }

  nameOf(id) { return this.all.find((one) => one.id === id)?.name ?? id; }

  draw() {
    this.chips.replaceChildren();
    if (!this.parameter.many) {
      this.box.value = this.values.length ? this.nameOf(this.values[0]) : '';
      return;
    }
    this.chips.append(...this.values.map((id) => {
      const remove = button('', () => this.take(this.values.filter((value) => value !== id)),
        {class: 'bare', 'aria-label': t('remove', this.nameOf(id))});
      remove.append(icon('close'));
      return el('span', {class: 'chip'}, el('span', {text: this.nameOf(id)}), remove);
    }));
    this.box.value = '';
  }

  take(values) {
    this.values = values;
    this.draw();
    this.close();
    this.onchange();
  }

  open() {
    const sought = this.parameter.many || this.box.value !== this.nameOf(this.values[0]) ? this.box.value.trim().toLowerCase() : '';
    this.options = this.all.filter(({id, name}) => !(this.parameter.many && this.values.includes(id)) &&
      (id === sought || name.toLowerCase().includes(sought))).slice(0, mostShown);
    this.active = this.options.findIndex(({id}) => id === this.values[0]);
    this.list.replaceChildren(...this.options.map(({id, name, beside}, index) => el('li', {role: 'option', id: `${this.id}-${index}`,
      'aria-selected': String(index === this.active), onpointerdown: (event) => { event.preventDefault(); this.pick(index); }},
    el('span', {text: name}), el('small', {text: [beside, id].filter(Boolean).join('  ')}))));
    this.list.hidden = !this.options.length;
    this.box.setAttribute('aria-expanded', String(!this.list.hidden));
    this.mark();
  }

  close() {
    this.list.hidden = true;
    this.box.setAttribute('aria-expanded', 'false');
    this.box.removeAttribute('aria-activedescendant');
  }

  leave() {
    this.close();
    if (!this.parameter.many && !this.box.value && this.values.length && !this.parameter.required) this.take([]);
    else this.draw();
  }

  pick(index) {
    const {id} = this.options[index];
    this.take(this.parameter.many ? [...this.values, id] : [id]);
  }

  mark() {
    [...this.list.children].forEach((option, index) => {
      option.setAttribute('aria-selected', String(index === this.active));
      if (index !== this.active) return;
      this.box.setAttribute('aria-activedescendant', option.id);
      option.scrollIntoView({block: 'nearest'});
    });
  }

  key(event) {
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      if (this.list.hidden) this.open();
      else this.active = Math.min(this.options.length - 1, Math.max(0, this.active + (event.key === 'ArrowDown' ? 1 : -1)));
      this.mark();
    } else if (event.key === 'Enter' && !this.list.hidden) {
      if (this.active >= 0 || this.options.length === 1) this.pick(Math.max(0, this.active));
    } else if (event.key === 'Escape' && !this.list.hidden) {
      this.close();
      event.stopPropagation();
    } else {
      return;
    }
    event.preventDefault();
  }
}
