// The boxes above a view that search and sort it.
import * as address from './address.js';
import {el} from './dom.js';
import {parameterOf, short} from './descriptions.js';
import {t} from './texts.js';

/** Looks through the whole filter where the view can, otherwise through the rows that were read. */
export function searchBox(view) {
  const isWhole = parameterOf(view.view, 'search') !== undefined;
  const text = t(isWhole ? 'search' : 'find');
  const before = isWhole ? view.given.search?.[0] ?? '' : view.table?.find ?? '';
  const take = (value) => {
    if (!isWhole) return view.table?.filter(value);
    if (value.trim() !== before) view.filters.change('search', value.trim() ? [value.trim()] : []);
    return undefined;
  };
  return el('input', {type: 'search', placeholder: text, 'aria-label': text, value: before, maxLength: 255,
    oninput: ({target}) => !isWhole && take(target.value),
    onchange: ({target}) => isWhole && take(target.value),
    onkeydown: (event) => {
      const {key, target} = event;
      if (key === 'Enter') take(target.value);
      else if (key === 'ArrowDown') view.table?.element.focus();
      else if (key !== 'Escape' || !target.value) return;
      else { target.value = ''; take(''); }
      event.preventDefault();
    }});
}

/** Where there is no room for headings, a box sorts. */
export function sortBox({view, given: now}) {
  return el('select', {class: 'sortbox', 'aria-label': t('sortBy'), onchange: (event) => {
    const [column, descending] = event.target.value.split(' ');
    const given = {...now};
    delete given.sort;
    delete given.descending;
    if (column) given.sort = [column];
    if (descending) given.descending = ['yes'];
    address.go({view: view.name, given});
  }}, el('option', {value: '', text: `${t('sortBy')}: ${t('asRead')}`}), view.columns.filter(({sorts}) => sorts).flatMap(({name, title}) =>
    ['', ' descending'].map((order) => el('option', {value: name + order, text: `${short(title)} ${order ? '↓' : '↑'}`,
      selected: name === now.sort?.[0] && Boolean(order) === Boolean(now.descending)}))));
}
