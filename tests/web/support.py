"""A server of the page on a sandbox, and a browser's requests. SERVER_PROGRAM SANDBOX_FOLDER PAGE_FOLDER"""
import contextlib
import http.client
import json
import pathlib
import re
import ssl
import subprocess
import sys
import tempfile
import threading

PROJECT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / 'sandbox'))
sys.dont_write_bytecode = True
import server as sandbox  # noqa: E402

PROGRAM, SANDBOX, PAGE = (pathlib.Path(sys.argv.pop(1)).resolve() for _ in range(3))
PASSWORD = 'sandbox'


def sql(statement):
    """Runs a statement as the database's administrator. Gives the rows' columns."""
    done = sandbox.Server(SANDBOX).client(b'USE QDsoftdb; SET NAMES utf8mb4;' + statement.encode())
    done.check_returncode()
    return [line.split('\t') for line in done.stdout.decode().splitlines()[1:]]  # behind the headings


class PageServer:
    """One of its own for each test: `with PageServer('--idle', '1') as server`."""

    def __init__(self, *options, at='127.0.0.1'):
        self.options, self.at = options, at
        self.log = ''

    def __enter__(self):
        self.run = tempfile.TemporaryDirectory()
        self.port = sandbox.free_port()
        self.process = subprocess.Popen(
            [PROGRAM, '--workplace', SANDBOX / 'console', '--page', PAGE, '--address', self.at, '--port', str(self.port),
             '--run', pathlib.Path(self.run.name) / 'run', *self.options],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.address = self.process.stdout.readline().strip()
        self.scheme, self.name = re.match('(https?)://(.*)/$', self.address).groups()
        self.reader = threading.Thread(target=self.read_log)
        self.reader.start()
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait(timeout=20)
        self.reader.join()
        self.process.stdout.close()
        self.process.stderr.close()
        self.run.cleanup()

    def read_log(self):
        for line in self.process.stderr:
            self.log += line

    def browser(self, **changes):
        return Browser(self, **changes)

    def folders(self):
        return [path for path in (pathlib.Path(self.run.name) / 'run').iterdir() if path.is_dir()]


class Browser:
    """Keeps cookie and token, as a browser does."""

    def __init__(self, server, source='127.0.0.1', account=None):
        self.server, self.source = server, source
        self.cookie = self.token = None
        if account:
            status, answer = self.log_on(account)
            assert status == 200, answer

    def connect(self):
        at = (self.server.at, self.server.port)
        if self.server.scheme == 'https':
            return http.client.HTTPSConnection(*at, timeout=60, context=ssl._create_unverified_context())
        return http.client.HTTPConnection(*at, timeout=60, source_address=(self.source, 0))

    def headers(self, **changes):
        own = {'Host': self.server.name, 'Origin': f'{self.server.scheme}://{self.server.name}',
               'Content-Type': 'application/json', 'Cookie': self.cookie, 'X-Consoledb-Token': self.token}
        own.update({name.replace('_', '-'): value for name, value in changes.items()})
        return {name: value for name, value in own.items() if value is not None}

    def request(self, method, path, body=None, **headers):
        """Gives the response and its bytes."""
        with contextlib.closing(self.connect()) as connection:
            connection.request(method, path, body, self.headers(**headers))
            response = connection.getresponse()
            return response, response.read()

    def post(self, name, body=None, **headers):
        """Gives the status and the JSON of the answer."""
        text = body if isinstance(body, (str, bytes)) else json.dumps(body or {})
        response, answer = self.request('POST', '/api/' + name, text, **headers)
        if response.getheader('Set-Cookie'):
            self.cookie = response.getheader('Set-Cookie').split(';')[0]
        answer = json.loads(answer)
        self.token = answer.get('token', self.token)
        return response.status, answer

    def log_on(self, account, password=PASSWORD, **headers):
        return self.post('logon', {'account': account, 'password': password}, **headers)

    def show(self, view, **given):
        return self.post('show', {'view': view, 'given': in_parameters(given)})

    def do(self, action, **given):
        """Does it to its end. Gives the last status and answer."""
        status, answer = self.post('start', {'action': action, 'given': in_parameters(given)})
        while status == 200 and answer.get('more', True):
            status, answer = self.post('step', {'work': answer['work'], 'from': 0})
        return status, answer


def in_parameters(given):
    return {name.replace('_', '-'): [str(value)] if isinstance(value, (str, int)) else list(map(str, value))
            for name, value in given.items()}


def cells(page, column):
    """A column of a page's table."""
    at = [one['name'] for one in page['table']['columns']].index(column)
    return [row['cells'][at] for row in page['table']['rows']]
