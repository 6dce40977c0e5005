// A menu that opens below a button, or where the pointer is.
import {button, el} from './dom.js';

let opened = null;

function closeMenu(returnFocus = true) {
  if (!opened) return;
  const {menu, from} = opened;
  opened = null;
  menu.remove();
  from?.setAttribute?.('aria-expanded', 'false');
  if (returnFocus) from?.focus?.();
}

/**
 * @param entries {text, run, danger}, null for a line, or {element} for anything else
 * @param from the button; @param at where, when there is none to stand below
 */
export function openMenu(entries, from, at = null) {
  const wasOpen = opened?.from === from && !at;
  closeMenu(false);
  if (wasOpen) return from.focus();
  const menu = el('div', {class: 'menu', role: 'menu', onkeydown: keys}, entries.map((entry) => {
    if (!entry) return el('div', {class: 'line', role: 'separator'});
    if (entry.element) return entry.element;
    return button(entry.text, () => { closeMenu(); entry.run(); },
      {role: 'menuitem', class: entry.danger ? 'entry danger' : 'entry', tabIndex: -1, title: entry.hint});
  }));
  document.body.append(menu);
  const place = at ? {left: at.x, bottom: at.y, right: at.x} : from.getBoundingClientRect();
  const left = Math.min(place.left, innerWidth - menu.offsetWidth - 8);
  menu.style.left = `${Math.max(8, left)}px`;
  menu.style.top = `${Math.max(8, Math.min(place.bottom + 2, innerHeight - menu.offsetHeight - 8))}px`;
  opened = {menu, from};
  from?.setAttribute?.('aria-expanded', 'true');
  menu.querySelector('button, input')?.focus();
}

function keys(event) {
  const all = [...event.currentTarget.querySelectorAll('button, input')];
  const at = all.indexOf(document.activeElement);
  const to = {ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: all.length - 1}[event.key];
  if (to !== undefined) all[(to + all.length) % all.length].focus();
  else if (event.key === 'Escape') closeMenu();
  else if (event.key === 'Tab') closeMenu();
  else return;
  event.preventDefault();
  event.stopPropagation();
}

addEventListener('pointerdown', (event) => {
  if (opened && !opened.menu.contains(event.target) && !opened.from?.contains?.(event.target)) closeMenu(false);
}, true);
addEventListener('blur', () => closeMenu(false));
addEventListener('popstate', () => closeMenu(false));
