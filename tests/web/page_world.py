"""What the page's tests stand on: a database, the server, browsers."""
import contextlib
import pathlib
import re
import shutil
import signal
import subprocess
import tempfile
import time

from selenium import webdriver
from selenium.common.exceptions import StaleElementReferenceException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

PROJECT = pathlib.Path(__file__).resolve().parents[2]
SANDBOX = PROJECT / 'sandbox' / 'sandbox'
SECONDS = 20


def until(answer, what, seconds=SECONDS):
    """The first answer that holds; what is drawn anew meanwhile is asked again."""
    end = time.monotonic() + seconds
    while True:
        with contextlib.suppress(StaleElementReferenceException):
            if value := answer():
                return value
        if time.monotonic() > end:
            raise AssertionError(f'in {seconds} seconds not: {what}')
        time.sleep(0.02)


class Database:
    def __init__(self, **contents):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix='page-'))
        options = [part for name, value in contents.items() for part in (f'--{name}', str(value))]
        subprocess.run([SANDBOX, '--dir', self.folder, 'reset', *options], check=True, capture_output=True)

    def command(self):
        client = shutil.which('mariadb')
        return [client, f'--defaults-file={self.folder / "admin.cnf"}', '--default-character-set=utf8mb4', '-N', '-B',
                'QDsoftdb']

    def rows(self, sql):
        told = subprocess.run(self.command(), input=sql, capture_output=True, check=True, text=True).stdout
        return [line.split('\t') for line in told.splitlines()]

    def value(self, sql):
        return self.rows(sql)[0][0]

    @contextlib.contextmanager
    def locked(self, table):
        """Whoever writes to the table waits."""
        session = subprocess.Popen(self.command() + ['-n'], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        try:
            session.stdin.write(f'LOCK TABLES {table} READ; SELECT 1;\n')
            session.stdin.flush()
            session.stdout.readline()
            yield
        finally:
            session.communicate('UNLOCK TABLES;\n')

    def end(self):
        subprocess.run([SANDBOX, '--dir', self.folder, 'stop'], check=True, capture_output=True)
        shutil.rmtree(self.folder)


class Server:
    def __init__(self, program, database):
        self.program, self.database, self.port = program, database, 0
        self.log = open(database.folder / 'web.log', 'ab')
        self.start()

    def start(self):
        self.process = subprocess.Popen(
            [self.program, '--workplace', self.database.folder / 'console', '--page', PROJECT / 'web' / 'page', '--port',
             str(self.port)], stdout=subprocess.PIPE, stderr=self.log, text=True)
        self.address = self.process.stdout.readline().strip()
        if not self.address:
            raise AssertionError('the server does not start: ' + (self.database.folder / 'web.log').read_text())
        self.port = int(re.search(r':(\d+)/', self.address)[1])

    def workers(self):
        children = pathlib.Path(f'/proc/{self.process.pid}/task/{self.process.pid}/children').read_text()
        return [int(child) for child in children.split()]

    def end(self):
        self.process.send_signal(signal.SIGTERM)
        self.process.wait(timeout=SECONDS)
        self.process.stdout.close()


class Browser:
    """A browser of its own, with what a person does in it. Elements are named by CSS selectors."""

    def __init__(self, server, languages='en-US,en', size=(1360, 860)):
        self.server = server
        self.downloads = pathlib.Path(tempfile.mkdtemp(prefix='downloads-'))
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        for argument in ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--hide-scrollbars'):
            options.add_argument(argument)
        options.add_experimental_option('prefs', {'intl.accept_languages': languages,
                                                  'download.default_directory': str(self.downloads)})
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        self.driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        self.resize(*size)

    def resize(self, width, height):
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                    {'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': False})

    def prefer(self, scheme):
        self.driver.execute_cdp_cmd('Emulation.setEmulatedMedia',
                                    {'features': [{'name': 'prefers-color-scheme', 'value': scheme}]})

    def end(self):
        self.driver.quit()
        shutil.rmtree(self.downloads)

    def all(self, selector):
        return self.driver.find_elements(By.CSS_SELECTOR, selector)

    def texts(self, selector):
        return self.run('return [...document.querySelectorAll(arguments[0])].map((one) => one.textContent.trim())', selector)

    def text(self, selector):
        return '\n'.join(self.texts(selector))

    def run(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def see(self, selector, text=''):
        """The first element that is shown and contains the text."""
        def found():
            return next((one for one in self.all(selector) if text in one.text and one.is_displayed()), None)
        return until(found, f'{selector} with "{text}"; there is: {self.texts(selector)[:20]}')

    def gone(self, selector):
        until(lambda: not any(one.is_displayed() for one in self.all(selector)), f'no {selector}')

    def click(self, selector, text='', *keys):
        def clicked():
            element = self.see(selector, text)
            chain = ActionChains(self.driver)
            for key in keys:
                chain.key_down(key)
            chain.click(element)
            for key in keys:
                chain.key_up(key)
            chain.perform()
            return True
        until(clicked, f'a click on {selector}')

    def press(self, *keys):
        chain = ActionChains(self.driver)
        for key in keys:
            chain.send_keys(key)
        chain.perform()

    def chord(self, *keys):
        chain = ActionChains(self.driver)
        for key in keys[:-1]:
            chain.key_down(key)
        chain.send_keys(keys[-1])
        for key in keys[:-1]:
            chain.key_up(key)
        chain.perform()

    def fill(self, selector, text):
        box = self.see(selector)
        box.clear()
        box.send_keys(text)

    def go(self, place=''):
        """To a place within the page, or to the page anew where one was there already."""
        self.driver.get(self.server.address + place)

    def log_on(self, account, place='', password='sandbox'):
        self.driver.delete_all_cookies()
        self.driver.get('about:blank')
        self.go(place)
        self.give(account, password)
        self.see('.top')

    def give(self, account, password):
        self.fill('#account', account)
        self.fill('#password', password + Keys.ENTER)

    def rows(self, column):
        """What is drawn of a column of the list."""
        return self.run('const at = [...document.querySelectorAll(".table .head .cell")].findIndex((one) => one.textContent.trim() === arguments[0]);'
                        'return [...document.querySelectorAll(".table .row[data-index]")].map((row) => row.children[at].textContent)', column)

    def counts(self, text):
        return self.see('.foot .counts', text)

    def file(self, name):
        """A file that was downloaded, when it is whole."""
        path = self.downloads / name
        until(lambda: path.exists() and not list(self.downloads.glob('*.crdownload')), f'the download {name}')
        return path

    def complaints(self):
        """What the browser complained of, but for answers that are no success."""
        return [entry['message'] for entry in self.driver.get_log('browser') if 'the server responded with' not in entry['message']]

    def picture(self, folder, name):
        if folder:
            folder.mkdir(parents=True, exist_ok=True)
            self.driver.save_screenshot(str(folder / f'{name}.png'))
