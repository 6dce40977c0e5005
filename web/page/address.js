// What is looked at stands behind the # of the address, so that it can be sent to others, and back and forward work:
// #view=audit+files&department=3&below=yes&where=file~xls&row=1017

let whenChanged = () => {};

/** @returns {{view: string, row: string, given: Object<string, string[]>}} */
export function read() {
  const given = Object.create(null);
  for (const [name, value] of new URLSearchParams(location.hash.slice(1))) (given[name] ??= []).push(value);
  const view = given.view?.[0] ?? '';
  const row = given.row?.[0] ?? '';
  delete given.view;
  delete given.row;
  return {view, row, given};
}

function written({view, row, given}) {
  const parameters = new URLSearchParams();
  if (view) parameters.append('view', view);
  for (const [name, values] of Object.entries(given)) for (const value of values) parameters.append(name, value);
  if (row) parameters.append('row', row);
  return `#${parameters}`;
}

/** Goes somewhere. @param keep whether the way back skips where one was */
export function go(place, keep = false) {
  const hash = written({row: '', given: {}, ...place});
  if (hash === location.hash) return;
  if (keep) history.replaceState(null, '', hash);
  else history.pushState(null, '', hash);
  whenChanged();
}

export function watch(changed) {
  whenChanged = changed;
}
addEventListener('popstate', () => whenChanged());
