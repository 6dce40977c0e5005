"""The sandbox's MariaDB server: made, started, asked and stopped. It listens on loopback only."""
import configparser
import contextlib
import fcntl
import io
import json
import os
import pathlib
import secrets
import shutil
import signal
import socket
import subprocess
import tempfile
import time

START_SECONDS = 60
STOP_SECONDS = 30


class Refused(Exception):
    """Something that cannot be done, in words for the user."""


def program(name):
    found = shutil.which(name, path=os.environ.get('PATH', '') + ':/usr/sbin:/usr/local/sbin')
    if not found:
        raise Refused(f'{name} is not installed; tools/packages sandbox, or for a cluster tools/packages cluster')
    return found


def free_port():
    with socket.socket() as probe:
        probe.bind(('127.0.0.1', 0))
        return probe.getsockname()[1]


def replace(path, contents, mode=0o666):
    """Writes a file beside and puts it in the old one's place: a reader finds either of them whole."""
    beside = path.with_suffix('.new')
    beside.touch(mode)
    beside.write_bytes(contents)
    beside.replace(path)


def make_socket_folder():
    """The path of a socket is limited to 107 bytes, the sandbox's folder is not."""
    return tempfile.mkdtemp(prefix='consoledb-')


def with_temporary_tables_in(folder):
    """An environment of a database server. One that starts clears the folder of its temporary tables, whosever they are."""
    return {**os.environ, 'TMPDIR': folder}


def spawn(command, log=subprocess.DEVNULL, environment=None):
    return subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log, stderr=log, env=environment,
                            start_new_session=True).pid


class Server:
    """The server in one folder. Its state file marks the folder as a sandbox's own."""

    def __init__(self, folder):
        self.folder = folder
        self.data = folder / 'data'
        self.console_dir = folder / 'console'
        self.backups_dir = folder / 'backups'
        self.admin_file = folder / 'admin.cnf'
        self.init_file = folder / 'init.sql'
        self.log = folder / 'server.log'
        self.state_file = folder / 'sandbox.json'
        self.state = {}
        self.read_state()

    def read_state(self):
        if not self.state_file.exists():
            return
        try:
            self.state = json.loads(self.state_file.read_text())
        except ValueError:
            raise Refused(f'{self.state_file} is damaged; remove {self.folder}') from None

    @contextlib.contextmanager
    def made_and_locked(self):
        """The folder, made where it is missing, for one command at a time."""
        if self.folder.exists() and not self.state_file.exists() and \
                any(path.name != 'lock' for path in self.folder.iterdir()):
            raise Refused(f'{self.folder} holds files that are not a sandbox\'s; name another folder with --dir')
        self.folder.mkdir(parents=True, exist_ok=True)
        with open(self.folder / 'lock', 'w') as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            self.read_state()
            self.console_dir.mkdir(exist_ok=True)
            yield

    @property
    def port(self):
        return self.state.get('port')

    @property
    def filled(self):
        """The version of what it was filled with, None where it was not filled."""
        return self.state.get('filled')

    def keep(self, **changes):
        self.state.update(changes)
        replace(self.state_file, json.dumps(self.state).encode(), mode=0o600)

    @property
    def mark(self):
        """The argument by which the process is known as this folder's."""
        return f'--datadir={self.data}'

    @property
    def running(self):
        """Whether the process of the state file lives and is this folder's server (process ids are reused)."""
        try:
            command = pathlib.Path(f'/proc/{self.state["pid"]}/cmdline').read_bytes().split(b'\0')
        except (KeyError, OSError):
            return False
        return self.mark.encode() in command

    def exists(self):
        """As running, and true for a process that is only about to become the server."""
        try:
            os.waitpid(self.state['pid'], os.WNOHANG)
        except ChildProcessError:
            return self.running
        return pathlib.Path(f'/proc/{self.state["pid"]}/exe').exists()

    def start(self):
        """Brings the server up. What an interrupted start left undone is done again."""
        if not self.running:
            self.make()
            self.forget_socket()
            self.launch()
        self.write_admin_file()
        self.await_answer()
        self.write_console_settings()

    def launch(self):
        socket_folder = make_socket_folder()
        port = free_port()
        command = [program('mariadbd'), '--no-defaults', f'--datadir={self.data}', f'--socket={socket_folder}/s',
                   '--bind-address=127.0.0.1', f'--port={port}', '--lower-case-table-names=1',
                   '--max-allowed-packet=128M', '--innodb-buffer-pool-size=1G', '--skip-name-resolve', '--innodb-flush-log-at-trx-commit=2',
                   f'--pid-file={socket_folder}/pid', f'--log-error={self.log}', f'--init-file={self.init_file}']
        if os.geteuid() == 0:
            command.append('--user=root')
        self.keep(pid=spawn(command, environment=with_temporary_tables_in(socket_folder)), port=port,
                  socket_folder=socket_folder)

    def make(self):
        """Makes the database's files, once. A making that was interrupted begins anew."""
        if self.state.get('made'):
            return
        self.keep(made=False)
        self.install()
        self.write_init_file(secrets.token_hex(16))

    def install(self):
        shutil.rmtree(self.data, ignore_errors=True)
        with tempfile.TemporaryDirectory(prefix='consoledb-') as folder:
            made = subprocess.run([program('mariadb-install-db'), '--no-defaults', f'--datadir={self.data}',
                                   '--auth-root-authentication-method=normal', '--skip-test-db'],
                                  stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                  env=with_temporary_tables_in(folder))
        if made.returncode != 0:
            (self.folder / 'install.log').write_text(made.stdout + made.stderr)
            raise Refused(f'the database cannot be made; {self.folder}/install.log tells why')

    def write_init_file(self, password):
        """The server runs this file at every start, before anybody can connect."""
        self.write_private(self.init_file, f"""
            CREATE OR REPLACE USER 'root'@'127.0.0.1' IDENTIFIED BY '{password}';
            GRANT ALL ON *.* TO 'root'@'127.0.0.1' WITH GRANT OPTION;
            DELETE FROM mysql.global_priv WHERE User IN ('', 'root') AND Host != '127.0.0.1';
            FLUSH PRIVILEGES;""".replace('\n            ', '\n').lstrip())
        self.keep(made=True, password=password, filled=None)

    def write_admin_file(self):
        self.write_private(self.admin_file, f'[client]\nuser=root\npassword={self.state["password"]}\n'
                                            f'host=127.0.0.1\nport={self.port}\nprotocol=tcp\n')

    @staticmethod
    def write_private(path, text):
        path.touch(mode=0o600)
        path.write_text(text)

    def await_answer(self):
        until = time.monotonic() + START_SECONDS
        while self.exists() and time.monotonic() < until:
            if self.client(b'select 1').returncode == 0:
                return
            time.sleep(0.05)
        raise Refused(f'the database does not come up; its log is {self.log}')

    def write_console_settings(self):
        """Points the settings file at the server; other settings are kept."""
        path = self.console_dir / 'QDSet.ini'
        settings = configparser.RawConfigParser(delimiters='=', strict=False, allow_no_value=True)
        settings.optionxform = str
        with contextlib.suppress(configparser.Error):
            settings.read(path, encoding='gbk')
        if not settings.has_section('DataServer'):
            settings.add_section('DataServer')
        for key in [key for key in settings['DataServer'] if key.lower() in ('dip', 'port')]:
            settings.remove_option('DataServer', key)
        settings['DataServer'].update({'Dip': '127.0.0.1', 'Port': str(self.port)})
        if not settings.has_section('Server'):  # the simulated system server, on 127.0.0.1
            settings['Server'] = {'Sip': str(0x7F000001)}
        if not settings.has_section('AppInterface'):  # which of the console's modules are installed: all of them
            settings['AppInterface'] = {str(key): str(1 << key - 1) for key in range(1, 11)}
        text = io.StringIO(newline='\r\n')
        settings.write(text, space_around_delimiters=False)
        contents = text.getvalue().encode('gbk')
        if not path.exists() or path.read_bytes() != contents:
            replace(path, contents)

    def client(self, sql):
        return subprocess.run([program('mariadb'), f'--defaults-file={self.admin_file}',
                               '--default-character-set=gbk', '--max-allowed-packet=128M', '--batch'],
                              input=sql, capture_output=True)

    def run_sql(self, sql):
        result = self.client(sql)
        if result.returncode != 0:
            raise Refused(result.stderr.decode('gbk', 'replace').strip())

    def load(self, database, columns, lines):
        """Loads lines of values with tabs between into TABLE(COLUMN,…); the server reads while they are made."""
        table, names = columns.rstrip(')').split('(')
        command = [program('mariadb'), f'--defaults-file={self.admin_file}', '--default-character-set=gbk',
                   '--local-infile=1', database, '-e',
                   f"SET unique_checks=0; LOAD DATA LOCAL INFILE '/dev/stdin' INTO TABLE {table} CHARACTER SET gbk ({names})"]
        client = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        with contextlib.suppress(BrokenPipeError):
            for line in lines:
                client.stdin.write(line)
        _, errors = client.communicate()
        if client.returncode != 0:
            raise Refused(errors.decode('gbk', 'replace').strip())

    def stop(self):
        """Ends the server and returns whether there was one."""
        if not self.running:
            self.forget_socket()
            return False
        pid = self.state['pid']
        os.kill(pid, signal.SIGTERM)
        until = time.monotonic() + STOP_SECONDS
        while self.running and time.monotonic() < until:
            time.sleep(0.05)
        if self.running:
            os.kill(pid, signal.SIGKILL)
        self.forget_socket()
        return True

    def write_backups(self, files):
        """Puts backed-up files where the simulated system server finds them: by their IDs."""
        shutil.rmtree(self.backups_dir, ignore_errors=True)
        self.backups_dir.mkdir()
        for number, (name, content) in files.items():
            (self.backups_dir / f'{number}{pathlib.PurePath(name).suffix}').write_bytes(content)

    def forget_socket(self):
        """Removes the socket's temporary folder of a server that is gone, by the name this program gave it."""
        folder = self.state.pop('socket_folder', None)
        if folder and pathlib.Path(folder).name.startswith('consoledb-'):
            shutil.rmtree(folder, ignore_errors=True)
        if self.state_file.exists():
            self.keep(pid=None)
