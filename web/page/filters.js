// The bar above a view: its parameters, and typed conditions on its columns.
import {button, el} from './dom.js';
import {choiceText, kindOf, label, short} from './descriptions.js';
import {icon} from './icons.js';
import {t} from './texts.js';
import {cellText} from './table.js';

const inputTypes = {day: 'date', number: 'number'};
const comparisons = {
  text: ['~', '!~', '=', '!='],
  number: ['=', '!=', '<', '<=', '>', '>='],
  time: ['=', '!=', '<', '<=', '>', '>='],
  day: ['=', '!=', '<', '<=', '>', '>='],
  address: ['~', '=', '!=', '<', '<=', '>', '>='],
};
const signs = {'!=': '≠', '<=': '≤', '>=': '≥'};

const signOf = (comparison) => (comparison.includes('~') ? t(`compare_${comparison}`) : signs[comparison] ?? comparison);

/** A condition in its parts, as it was typed: a column, a comparison, a value. */
function parsed(condition) {
  const [, column, comparison, value] = /^([^=!<>~]*)(!=|!~|<=|>=|=|<|>|~)(.*)$/su.exec(condition) ?? [];
  return {column, comparison, value};
}

/** Parameters that something else on the page stands for. */
const elsewhere = new Set(['client', 'department', 'condition', 'column', 'position', 'file_to_write']);
const alsoElsewhere = new Set(['descending', 'overwrite', 'limit', 'search', 'count']);
/** What every list of records takes, in a word. */
const inAWord = new Set(['of', 'from', 'to', 'at']);

export class Filters {
  /** @param given what stands in the address; @param onchange gets what is to stand there */
  constructor(view, given, onchange, rows = () => []) {
    Object.assign(this, {view, given, onchange, rows});
    const fields = view.parameters.filter(({name, kind}) => !elsewhere.has(kind) && !alsoElsewhere.has(name) &&
      !(name === 'below' && !given.department));
    this.element = el('div', {class: 'filters'}, fields.map((parameter) => this.field(parameter)), this.conditions());
  }

  change(name, values) {
    const given = {...this.given};
    if (values.length) given[name] = values;
    else delete given[name];
    this.onchange(given);
  }

  labelOf(parameter) {
    return inAWord.has(parameter.name) && kindOf(this.view, 'position') ? t(parameter.name) : label(parameter);
  }

  field(parameter) {
    const {name, kind, help} = parameter;
    const value = this.given[name]?.[0] ?? '';
    if (kind === 'flag') {
      return el('label', {class: 'flag', title: help}, el('input', {type: 'checkbox', name, checked: Boolean(value),
        onchange: (event) => this.change(name, event.target.checked ? ['yes'] : [])}), label(parameter));
    }
    if (kind === 'choice') {
      return el('label', {class: 'field', title: help}, label(parameter), el('select', {name,
        onchange: (event) => this.change(name, event.target.value ? [event.target.value] : [])},
      el('option', {value: '', text: ''}),
      parameter.choices.map((choice) => el('option', {value: choice.name, text: choiceText(choice), selected: choice.name === value}))));
    }
    const isLines = kind === 'lines';
    const input = el(isLines ? 'textarea' : 'input', {type: isLines ? undefined : inputTypes[kind] ?? 'text', rows: isLines ? 1 : undefined,
      name, value, placeholder: isLines ? help.replace(/^[^：:]*[：:] */u, '') : undefined, required: parameter.required,
      maxLength: kind === 'text' && parameter.highest < 10000 ? parameter.highest : undefined,
      min: kind === 'number' ? parameter.lowest : undefined, max: kind === 'day' ? '9999-12-31' : undefined,
      class: parameter.required && !value ? 'wanted' : ''});
    const take = () => input.value !== value && input.checkValidity() && this.change(name, input.value ? [input.value] : []);
    input.addEventListener('change', take);
    input.addEventListener('keydown', (event) => event.key === 'Enter' && (!isLines || event.ctrlKey) && take());
    return el('label', {class: `field ${kind}`, title: help}, this.labelOf(parameter), input);
  }

  conditions() {
    const parameter = this.view.parameters.find(({kind}) => kind === 'condition');
    if (!parameter) return [];
    const {name, help} = parameter;
    const conditions = this.given[name] ?? [];
    const chips = conditions.map((condition, at) => {
      const {column, comparison, value} = parsed(condition);
      const title = short(this.view.columns.find((one) => one.name === column)?.title ?? column ?? '');
      const text = column === undefined ? condition : `${title} ${signOf(comparison)} ${value}`;
      return el('span', {class: 'chip'}, el('span', {text, title: condition}),
        button('', () => this.change(name, conditions.filter((_, index) => index !== at)),
          {class: 'bare', 'aria-label': t('remove', text), title: t('remove', text)}));
    });
    for (const chip of chips) chip.lastChild.append(icon('close'));
    const add = button('', () => this.openEditor(add, name, conditions), {class: 'add', title: help, 'aria-expanded': 'false'});
    add.append(icon('filter'), t('addCondition'));
    return [add, ...chips, chips.length > 1 && button(t('clearAll'), () => this.change(name, []), {class: 'bare'})];
  }

  openEditor(add, name, conditions) {
    const before = add.parentElement.querySelector('.condition');
    if (before) {
      before.remove();
      return add.setAttribute('aria-expanded', 'false');
    }
    const columns = this.view.columns.filter((column) => column.conditions);
    const column = el('select', {'aria-label': t('column')}, columns.map(({name: value, title}) => el('option', {value, text: short(title)})));
    const comparison = el('select', {'aria-label': t('comparison')});
    const known = el('datalist', {id: 'values-of-the-column'});
    const value = el('input', {'aria-label': t('value'), maxLength: 255, autocomplete: 'off'});
    const follow = () => {
      const {kind, name: key} = columns.find((one) => one.name === column.value);
      comparison.replaceChildren(...(comparisons[kind] ?? comparisons.text)
        .map((sign) => el('option', {value: sign, text: t(`compare_${sign}`)})));
      value.type = kind === 'day' || kind === 'time' ? 'date' : kind === 'number' ? 'number' : 'text';
      value.setAttribute('list', known.id);
      const at = this.view.columns.findIndex((one) => one.name === key);
      const values = new Set(this.rows().slice(0, 5000).map((row) => cellText(row.cells[at])));
      known.replaceChildren(...(values.size > 200 ? [] : [...values].sort()).map((one) => el('option', {value: one})));
    };
    column.addEventListener('change', follow);
    const editor = el('form', {class: 'condition', 'aria-label': t('newCondition'),
      onsubmit: (event) => {
        event.preventDefault();
        this.change(name, [...conditions, `${column.value}${comparison.value}${value.value}`]);
      },
      onkeydown: (event) => {
        if (event.key !== 'Escape') return;
        editor.remove();
        add.focus();
      }}, column, comparison, value, known, el('button', {class: 'main', text: t('add')}));
    follow();
    add.after(editor);
    add.setAttribute('aria-expanded', 'true');
    column.focus();
  }
}
