#!/usr/bin/python3
"""How long the page takes in a browser, from a click until it is drawn: the medians, in milliseconds. SERVER SANDBOX

The sandbox: sandbox reset --departments 1000 --clients 20000 --records 10000000 --kind files
"""
import argparse
import pathlib
import statistics
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / 'tests' / 'web'))
from page_world import Browser, Server, until  # noqa: E402

TIMES = 15
# Two frames: what was changed in the first is on the screen with the second.
UNTIL_DRAWN = '''
    const done = arguments[arguments.length - 1], from = performance.now();
    %s
    const look = () => (%s) ? requestAnimationFrame(() => requestAnimationFrame(() => done(performance.now() - from)))
                            : setTimeout(look, 1);
    look();'''


class Page:
    def __init__(self, options):
        self.server = Server(options.server, argparse.Namespace(folder=options.sandbox))
        self.browser = Browser(self.server)
        self.browser.log_on('admin', '#view=levels')
        self.browser.see('.organisation .item.department')
        self.browser.see('.table .row')

    def end(self):
        self.browser.end()
        self.server.end()
        self.server.log.close()

    def takes(self, act, is_drawn):
        return self.browser.driver.execute_async_script(UNTIL_DRAWN % (act, is_drawn))

    def view(self, name, heading, rows):
        took = []
        for _ in range(TIMES):
            self.browser.go('#view=levels')
            self.browser.see('h1', 'Security levels')
            self.browser.see('.table .row')
            took.append(self.takes(f'location.hash = "#view={name}"',
                                   f'document.querySelector("h1").textContent.startsWith("{heading}") && document.querySelectorAll("{rows}").length > 10'))
        return took

    def tree_from_the_logon(self):
        """Of a page that is opened anew in a session: with its scripts, its descriptions and the tree."""
        took = []
        for _ in range(TIMES):
            self.browser.driver.get('about:blank')
            self.browser.go('#view=levels')
            drawn = 'return document.querySelectorAll(".organisation .item.department").length > 10 && performance.now()'
            took.append(until(lambda: self.browser.run(drawn), 'the tree'))
        return took

    def departments_opened(self):
        took = []
        for _ in range(TIMES):
            took.append(self.takes(
                'const rows = document.querySelector(".organisation .rows"), height = rows.offsetHeight;'
                'const closed = [...document.querySelectorAll(".organisation .item.department[aria-expanded=false] .toggle")];'
                'closed.at(-1).click()',
                'rows.offsetHeight > height'))
        return took

    def older(self, pages):
        rows = 'document.querySelector(".table .rows").offsetHeight'
        return [self.takes(f'const before = {rows}; document.querySelector(".foot .older").click()', f'{rows} > before')
                for _ in range(pages)]


def tell(what, took):
    print(f'{what:60} {statistics.median(took):6.0f}   (slowest {max(took):.0f}, of {len(took)})', flush=True)


def main():
    arguments = argparse.ArgumentParser(description=__doc__)
    arguments.add_argument('server', type=pathlib.Path)
    arguments.add_argument('sandbox', type=pathlib.Path)
    page = Page(arguments.parse_args())
    try:
        tell('page and tree of departments, opened anew', page.tree_from_the_logon())
        tell('a department opened', page.departments_opened())
        tell('view of the whole tree', page.view('tree', 'Departments with their clients', '.content .outline .item'))
        tell('list of all clients', page.view('clients', 'Clients', '.table .row[data-index]'))
        tell('the newest 1,000 records', page.view('audit+files', 'File operations', '.table .row[data-index]'))
        took = page.older(99)
        tell('the next 1,000', took[:10])
        tell('the 91st to the 100th thousand', took[-10:])
    finally:
        page.end()


if __name__ == '__main__':
    main()
