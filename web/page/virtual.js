// Rows of one height, of which only those that are seen (and a few around) are in the document.

const around = 8;

export class VirtualRows {
  /**
   * @param scroller the element that scrolls
   * @param body stands in it, as high as all rows
   * @param draw makes the element of the row with a number
   */
  constructor(scroller, body, draw) {
    Object.assign(this, {scroller, body, draw, count: 0, height: 26, drawn: new Map(), always: -1, whenNearEnd: null});
    this.pending = 0;
    scroller.addEventListener('scroll', () => this.update(), {passive: true});
    this.watcher = new ResizeObserver(() => this.update());
    this.watcher.observe(scroller);
  }

  /** Draws anew, with so many rows. */
  reset(count, height = this.height) {
    Object.assign(this, {count, height});
    this.drawn.clear();
    this.body.style.height = `${count * height}px`;
    this.place();
  }

  /** Draws one row anew, where it is drawn. */
  refresh(index) {
    if (!this.drawn.delete(index)) return;
    this.update();
  }

  update() {
    if (this.pending) return;
    this.pending = requestAnimationFrame(() => this.place());
  }

  get offset() { return this.body.offsetTop; }

  place() {
    cancelAnimationFrame(this.pending);
    this.pending = 0;
    const top = this.scroller.scrollTop;
    const first = Math.max(0, Math.floor(top / this.height) - around);
    const last = Math.min(this.count, Math.ceil((top + this.scroller.clientHeight) / this.height) + around);
    const seen = [];
    if (this.always >= 0 && this.always < first) seen.push(this.always);
    for (let index = first; index < last; ++index) seen.push(index);
    if (this.always >= last && this.always < this.count) seen.push(this.always);
    const drawn = new Map(seen.map((index) => [index, this.drawn.get(index) ?? this.make(index)]));
    const changed = drawn.size !== this.drawn.size || seen.some((index) => this.drawn.get(index) !== drawn.get(index));
    this.drawn = drawn;
    if (changed) this.put([...drawn.values()]);
    if (this.whenNearEnd && last >= this.count - 4 * around) this.whenNearEnd();
  }

  /** What stays is not moved: a click begins and ends on the same element. */
  put(elements) {
    const stays = new Set(elements);
    for (const element of [...this.body.children]) if (!stays.has(element)) element.remove();
    elements.forEach((element, at) => {
      const there = this.body.children[at];
      if (there !== element) this.body.insertBefore(element, there ?? null);
    });
  }

  make(index) {
    const element = this.draw(index);
    element.style.transform = `translateY(${index * this.height}px)`;
    return element;
  }

  /** Scrolls as far as is needed to see a row, below what sticks to the top. */
  reveal(index) {
    this.always = index;
    const top = index * this.height;
    const seen = this.scroller.clientHeight - this.offset;
    if (top < this.scroller.scrollTop) this.scroller.scrollTop = top;
    else if (top + this.height > this.scroller.scrollTop + seen) this.scroller.scrollTop = top + this.height - seen;
    this.place();
  }

  get rowsAPage() { return Math.max(1, Math.floor((this.scroller.clientHeight - this.offset) / this.height) - 1); }

  end() { this.watcher.disconnect(); }
}
