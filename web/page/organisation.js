// The organisation on the left: departments with their counts, their clients when they are opened, and the search.
import * as api from './api.js';
import {el} from './dom.js';
import {icon} from './icons.js';
import {Outline} from './outline.js';
import {t} from './texts.js';

const rowsOf = ({table}) => {
  const at = Object.fromEntries(table.columns.map((column, index) => [column.name, index]));
  const text = (cell) => (cell === undefined ? '' : cell.text ?? cell);
  return table.rows.map((row) => new Proxy({}, {get: (_, name) => text(row.cells[at[name]])}));
};

const clientOf = (row) => ({kind: 'client', id: row.hdid, name: row.user || row.pc || row.hdid, pc: row.pc,
  address: row.address, online: row.state === t('online'), department: row.department_id});

/** The departments that the account sees, and the clients of those that were opened. */
export class Organisation {
  constructor() {
    Object.assign(this, {departments: new Map(), top: [], clients: new Map(), cut: new Set()});
  }

  async load() {
    const rows = rowsOf(await api.show('departments'));
    this.departments = new Map(rows.map((row) => [row.id,
      {kind: 'department', id: row.id, name: row.department, above: row.parent_id, own: Number(row.clients), below: []}]));
    this.top = [];
    for (const department of this.departments.values()) {
      const above = this.departments.get(department.above);
      (above && above !== department ? above.below : this.top).push(department);
    }
    this.standAlone();
    for (const department of this.top) this.count(department);
  }

  /** Departments that stand below each other in a ring are at the top, too. */
  standAlone() {
    const reached = new Set();
    const reach = (from) => {
      const open = [...from];
      for (let department = open.pop(); department; department = open.pop()) {
        if (reached.has(department)) continue;
        reached.add(department);
        open.push(...department.below);
      }
    };
    reach(this.top);
    for (const department of this.departments.values()) {
      if (reached.has(department)) continue;
      const above = this.departments.get(department.above);
      above.below = above.below.filter((below) => below !== department);
      this.top.push(department);
      reach([department]);
    }
  }

  count(department) {
    department.all = department.own + department.below.reduce((sum, below) => sum + this.count(below), 0);
    return department.all;
  }

  get total() { return this.top.reduce((sum, department) => sum + department.all, 0); }

  async openClients(id) {
    const page = await api.show('find-clients', {department: [id]});
    this.clients.set(id, rowsOf(page).map(clientOf));
    if (page.notes?.length) this.cut.add(id);
    else this.cut.delete(id);
  }

  async search(text, signal) {
    const page = await api.show('find-clients', {text: [text]}, signal);
    return {clients: rowsOf(page).map(clientOf), notes: page.notes ?? []};
  }

  async client(id) {
    for (const clients of this.clients.values()) {
      const found = clients.find((client) => client.id === id);
      if (found) return found;
    }
    const [row] = rowsOf(await api.show('find-clients', {where: [`hdid=${id}`]}));
    return row && clientOf(row);
  }

  /** The departments from the top to one, itself included. */
  path(id) {
    const path = [];
    for (let at = this.departments.get(id); at && !path.includes(at); at = this.departments.get(at.above)) path.unshift(at);
    return path;
  }

  pathText(id) { return this.path(id).map((department) => department.name).join(' › '); }
}

const keyOf = (place) => (place ? `${place.kind} ${place.id}` : 'whole');

/** The pane. @param onchoose gets {kind, id}, or null for everything; @param onmenu the same, and where */
export class OrganisationPane {
  constructor(organisation, {onchoose, onmenu}) {
    Object.assign(this, {organisation, onchoose, opened: new Set(), found: null, searching: null});
    this.outline = new Outline(t('organisation'), {
      onchoose: (item) => item.place !== undefined && onchoose(item.place),
      ontoggle: (item) => this.toggle(item),
      onmenu: (item, at) => item.place && onmenu(item.place, at, this.outline.element)});
    this.box = el('input', {type: 'search', placeholder: t('findInOrganisation'), 'aria-label': t('findInOrganisation'),
      maxLength: 255, oninput: () => this.later(), onkeydown: (event) => this.boxKey(event)});
    this.told = el('div', {class: 'told', role: 'status'});
    this.element = el('nav', {class: 'pane organisation', 'aria-label': t('organisation')},
      el('div', {class: 'search'}, icon('search'), this.box), this.outline.element, this.told);
  }

  /** Reads all anew, keeping what is open. */
  async load() {
    const first = !this.organisation.departments.size;
    await this.organisation.load();
    if (first) for (const {id} of this.organisation.top) this.opened.add(id);
    await Promise.all([...this.opened].filter((id) => this.organisation.clients.has(id))
      .map((id) => this.organisation.openClients(id)));
    this.draw();
  }

  draw() {
    const items = this.found ?? this.items();
    this.outline.set(items);
  }

  items() {
    const items = [{key: 'whole', depth: 0, kind: 'whole', text: t('whole'), count: this.organisation.total, place: null}];
    const open = [...this.organisation.top].reverse().map((department) => [department, 1]);
    while (open.length) {
      const [department, depth] = open.pop();
      const isOpen = this.opened.has(department.id);
      items.push({key: keyOf(department), depth, kind: 'department', text: department.name, count: department.all,
        hint: t('clientsWithBelow', department.own, department.all), opens: department.own > 0 || department.below.length > 0,
        isOpen, place: {kind: 'department', id: department.id}});
      if (!isOpen) continue;
      items.push(...this.clientItems(department.id, depth + 1));
      for (const below of [...department.below].reverse()) open.push([below, depth + 1]);
    }
    return items;
  }

  clientItems(id, depth) {
    const clients = (this.organisation.clients.get(id) ?? []).map((client) => this.itemOf(client, depth));
    if (this.organisation.cut.has(id)) clients.push({key: `more ${id}`, depth, kind: '', text: t('moreClients')});
    return clients;
  }

  itemOf(client, depth, beside = '') {
    return {key: keyOf(client), depth, kind: client.online ? 'online' : 'offline', kindTitle: t(client.online ? 'online' : 'offline'),
      text: client.name, beside, hint: `${client.name}  ${client.pc}  ${client.address}  ${client.id}`,
      place: {kind: 'client', id: client.id}};
  }

  async toggle({place: {id}}) {
    if (this.opened.has(id)) {
      this.opened.delete(id);
      return this.draw();
    }
    this.opened.add(id);
    if (this.organisation.departments.get(id)?.own && !this.organisation.clients.has(id)) {
      await this.organisation.openClients(id).catch((failure) => { this.told.textContent = failure.message; });
    }
    this.draw();
  }

  /** Shows what was chosen elsewhere; the departments above it are opened. */
  async choose(place) {
    if (place && !this.found) {
      let department = place.id;
      if (place.kind === 'client') department = (await this.organisation.client(place.id).catch(() => null))?.department;
      const path = this.organisation.path(department);
      if (place.kind === 'department') path.pop();
      for (const {id} of path) this.opened.add(id);
      const last = path.at(-1)?.id;
      if (place.kind === 'client' && last && !this.organisation.clients.has(last)) {
        await this.organisation.openClients(last).catch(() => {});
      }
      this.draw();
    }
    this.outline.choose(keyOf(place));
  }

  boxKey(event) {
    if (event.key === 'Escape' && this.box.value) {
      this.box.value = '';
      this.search();
    } else if (event.key === 'ArrowDown') {
      this.outline.element.focus();
    } else if (event.key === 'Enter') {
      this.search();
    } else {
      return;
    }
    event.preventDefault();
  }

  later() {
    clearTimeout(this.waiting);
    this.waiting = setTimeout(() => this.search(), 250);
  }

  async search() {
    clearTimeout(this.waiting);
    this.searching?.abort();
    const text = this.box.value.trim();
    if (!text) {
      this.found = null;
      this.told.textContent = '';
      return this.draw();
    }
    const searching = new AbortController();
    this.searching = searching;
    try {
      const {clients, notes} = await this.organisation.search(text, searching.signal);
      if (searching.signal.aborted) return;
      const departments = [...this.organisation.departments.values()].filter(({name}) => name.toLowerCase().includes(text.toLowerCase()));
      this.found = [
        ...departments.map((department) => ({key: keyOf(department), depth: 0, kind: 'department', text: department.name,
          beside: this.organisation.pathText(department.above), count: department.all,
          place: {kind: 'department', id: department.id}})),
        ...clients.map((client) => this.itemOf(client, 0,
          [client.address, this.organisation.departments.get(client.department)?.name].filter(Boolean).join('  ')))];
      this.told.textContent = [this.found.length ? t('found', this.found.length) : t('foundNothing'), ...notes].join(' · ');
      this.outline.active = -1;
      this.draw();
    } catch (failure) {
      if (failure.name !== 'AbortError') this.told.textContent = failure.message || t('unreachable');
    }
  }
}
