// Elements. A text goes in as text alone: there is no way here to make markup of it.

/** An element: its properties (those that are no property of it are attributes), then its children. */
export function el(name, properties = {}, ...children) {
  const element = document.createElement(name);
  for (const [key, value] of Object.entries(properties)) {
    if (value === undefined || value === null || value === false) continue;
    if (key.startsWith('on')) element.addEventListener(key.slice(2), value);
    else if (key === 'class') element.className = value;
    else if (key === 'text') element.textContent = value;
    else if (key in element && !key.startsWith('aria-')) element[key] = value;
    else element.setAttribute(key, value === true ? '' : value);
  }
  element.append(...children.flat().filter((child) => child !== null && child !== undefined && child !== false));
  return element;
}

export function button(text, onclick, properties = {}) {
  return el('button', {type: 'button', text, onclick, ...properties});
}

/** Says something to who does not see it. */
export function announce(text) {
  const status = document.getElementById('status');
  status.textContent = '';
  requestAnimationFrame(() => { status.textContent = text; });
}

let numbers = 0;
export const freshId = (prefix) => `${prefix}-${++numbers}`;
