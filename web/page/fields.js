// The fields of a form, drawn from an action's parameters. What was not touched is not given, so that it stays.
import * as api from './api.js';
import {el, freshId} from './dom.js';
import {choiceText, label, sentence} from './descriptions.js';
import {Lookup} from './lookup.js';
import {t} from './texts.js';

const inputTypes = {number: 'number', password: 'password', day: 'date', file_to_read: 'file'};
const same = (one, other) => one.length === other.length && one.every((value) => other.includes(value));

export class Fields {
  /** @param present what stands, by parameter; @param preset what is chosen already */
  constructor(parameters, organisation, present, preset) {
    this.fields = parameters.map((parameter) => this.field(parameter, organisation, present.get(parameter.name), preset[parameter.name]));
  }

  get elements() { return this.fields.map(({element}) => element); }

  field(parameter, organisation, stands, preset) {
    const before = this.valuesOf(parameter, stands);
    const field = {parameter, before, isKnown: stands !== undefined};
    const control = this.control(field, organisation, preset ?? before);
    field.told = el('p', {class: 'now', id: freshId('now')});
    const id = freshId('field');
    const title = el(field.isGroup ? 'legend' : 'label', {text: label(parameter), title: sentence(parameter.help)},
      parameter.required && el('span', {class: 'required', text: ` (${t('required')})`}));
    if (!field.isGroup) title.htmlFor = id;
    field.focusable = field.lookup?.box ?? control;
    if (!field.isGroup) field.focusable.id = id;
    field.focusable.setAttribute('aria-describedby', field.told.id);
    field.element = el(field.isGroup ? 'fieldset' : 'div', {class: `field ${parameter.kind}`}, title, control, field.told);
    field.element.addEventListener('input', () => this.tell(field));
    field.element.addEventListener('change', () => this.tell(field));
    return field;
  }

  /** The values that stand, as the parameter takes them. */
  valuesOf({kind, many, source}, stands) {
    if (stands === undefined || stands === null) return [];
    if (typeof stands === 'boolean') return stands ? ['yes'] : [];
    if (many) return String(stands).split(' ').filter(Boolean);
    if (source && Number(stands) === 0) return [];
    return String(stands) === '' && kind !== 'text' ? [] : [String(stands)];
  }

  control(field, organisation, values) {
    const {parameter} = field;
    const {kind, name, required, many, lowest, highest} = parameter;
    if (parameter.source) {
      field.lookup = new Lookup(parameter, organisation, values, () => this.tell(field));
      field.read = () => field.lookup.values;
      return field.lookup.element;
    }
    if (kind === 'choice' && many) {
      field.isGroup = true;
      const boxes = parameter.choices.map((choice) => el('label', {class: 'flag'},
        el('input', {type: 'checkbox', name, value: choice.name, checked: values.includes(choice.name)}), choiceText(choice)));
      field.read = () => boxes.map(({firstChild}) => firstChild).filter(({checked}) => checked).map(({value}) => value);
      return el('div', {class: 'boxes'}, boxes);
    }
    if (kind === 'choice') {
      const select = el('select', {name, required}, el('option', {value: '', text: t('choose')}), parameter.choices.map((choice) =>
        el('option', {value: choice.name, text: choiceText(choice), selected: values.includes(choice.name)})));
      field.read = () => (select.value ? [select.value] : []);
      return select;
    }
    const isFlag = kind === 'flag';
    const isLines = kind === 'lines';
    const input = el(isLines ? 'textarea' : 'input', {type: isLines ? undefined : isFlag ? 'checkbox' : inputTypes[kind] ?? 'text', name, required, autocomplete: kind === 'password' ? 'new-password' : 'off'});
    if (isFlag) input.checked = values.length > 0;
    else if (kind !== 'file_to_read') input.value = values[0] ?? '';
    if (kind === 'number') Object.assign(input, {min: lowest, max: highest});
    if (kind === 'day') input.max = '9999-12-31';
    field.read = () => (isFlag ? (input.checked ? ['yes'] : []) : input.value === '' && kind !== 'text' ? [] : [input.value]);
    field.input = input;
    return input;
  }

  tell(field) {
    const isChanged = field.isKnown && !same(field.read(), field.before);
    const names = field.before.map((value) => field.lookup?.nameOf(value) ??
      field.parameter.choices?.find(({name}) => name === value)?.title ?? value);
    field.told.textContent = isChanged ? t('nowIs', names.filter(Boolean).join(', ') || t('nothing')) : '';
    field.element.classList.toggle('changed', isChanged);
    field.element.classList.remove('wrong');
  }

  /** What is wrong with the first field that is wrong, which gets the focus. */
  flaw() {
    for (const field of this.fields) {
      const flaw = this.flawOf(field);
      if (!flaw) continue;
      field.told.textContent = flaw;
      field.element.classList.add('wrong');
      field.focusable.focus();
      return flaw;
    }
    return '';
  }

  flawOf({parameter, read, before, isKnown, input}) {
    const values = read();
    const isEmpty = !values.length || (values[0] === '' && parameter.lowest > 0);
    if (parameter.required && isEmpty) return `${label(parameter)}: ${t('required')}`;
    if (isKnown && before.length && !values.length && !parameter.required && parameter.kind !== 'flag') {
      return t('cannotBeNone', label(parameter));
    }
    if (input && !input.checkValidity()) return input.validationMessage;
    const length = [...(values[0] ?? '')].length;
    if (parameter.kind === 'text' && values.length && (length > parameter.highest || (parameter.required && length < parameter.lowest))) {
      return t('characters', parameter.lowest, parameter.highest);
    }
    return '';
  }

  /** What is to be given: what is required, and what is another than it stands. Files are sent on the way. */
  async given() {
    const given = {};
    for (const field of this.fields) {
      const {parameter, read, before, isKnown, input} = field;
      let values = read();
      if (parameter.kind === 'file_to_read') values = input.files.length ? [await api.upload(input.files[0])] : [];
      const isUntouched = isKnown ? same(values, before) : !values.length || values[0] === '';
      if (isUntouched && !parameter.required) continue;
      given[parameter.name] = values;
    }
    return given;
  }

  get isChanged() {
    return this.fields.some(({parameter, read, before, isKnown}) => {
      const values = read();
      return isKnown ? !same(values, before) : parameter.required || (values.length > 0 && values[0] !== '');
    });
  }
}
