// The few drawings of the page, as paths of a 16 x 16 grid.
const paths = {
  organisation: 'M5.5 2h5v3h-5zM2 11h4v3H2zM10 11h4v3h-4zM8 5v3M4 11V8h8v3',
  views: 'M2 4h12M2 8h12M2 12h12',
  department: 'M2 5V3.5h4L7.5 5H14v8H2z',
  search: 'M7 2.5a4.5 4.5 0 1 0 0 9 4.5 4.5 0 0 0 0-9zM10.3 10.3 14 14',
  closed: 'M6 4l4 4-4 4',
  open: 'M4 6l4 4 4-4',
  close: 'M4 4l8 8M12 4l-8 8',
  more: 'M8 3v.01M8 8v.01M8 13v.01',
  columns: 'M2 3h12v10H2zM6 3v10M10 3v10',
  file: 'M8 2v8M5 7l3 3 3-3M3 13h10',
  filter: 'M2 3h12l-4.6 5.4V13l-2.8-1.4V8.4z',
  again: 'M13 8a5 5 0 1 1-1.5-3.6M13 2v3h-3',
  up: 'M8 12V4M5 7l3-3 3 3',
  down: 'M8 4v8M5 9l3 3 3-3',
};

const namespace = 'http://www.w3.org/2000/svg';

/** A drawing, which a reader of the page passes over. */
export function icon(name) {
  const drawing = document.createElementNS(namespace, 'svg');
  drawing.setAttribute('viewBox', '0 0 16 16');
  drawing.setAttribute('class', `icon icon-${name}`);
  drawing.setAttribute('aria-hidden', 'true');
  const path = document.createElementNS(namespace, 'path');
  path.setAttribute('d', paths[name]);
  drawing.append(path);
  return drawing;
}
