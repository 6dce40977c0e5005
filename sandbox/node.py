"""One node of the sandbox's cluster: a MariaDB server with Galera."""
import os
import pathlib
import re
import shutil
import signal
import string
import subprocess
import tempfile
import time

from server import Refused, Server, make_socket_folder, program, spawn, with_temporary_tables_in

TEMPLATE = pathlib.Path(__file__).with_name('node.cnf')
JOIN_SECONDS = 120
ACCOUNTS = """
CREATE OR REPLACE USER 'root'@'127.0.0.1' IDENTIFIED BY '{password}';
GRANT ALL ON *.* TO 'root'@'127.0.0.1' WITH GRANT OPTION;
CREATE OR REPLACE USER 'transfer'@'localhost' IDENTIFIED BY '{password}';
GRANT RELOAD, PROCESS, LOCK TABLES, BINLOG MONITOR ON *.* TO 'transfer'@'localhost';
CREATE OR REPLACE USER 'haproxy'@'127.0.0.1';
DELETE FROM mysql.global_priv WHERE User IN ('', 'root') AND Host != '127.0.0.1';
FLUSH PRIVILEGES;
""".lstrip()


class Node(Server):
    """Knows its ports and its neighbours' from the cluster, which writes them into its state before the first start."""

    def __init__(self, name, folder):
        super().__init__(folder)
        self.name = name
        self.options_file = folder / 'node.cnf'

    @property
    def mark(self):
        return f'--defaults-file={self.options_file}'

    @property
    def frozen(self):
        return self.running and process_state(self.state['pid']) == 'T'

    def write_options(self, group):
        first = self.state['first_port']
        names = {'name': self.name, 'data': self.data, 'socket': f'{self.state["socket_folder"]}/s',
                 'pid_file': f'{self.state["socket_folder"]}/pid', 'log': self.log, 'address': '127.0.0.1',
                 'port': self.port, 'group_port': first + 1, 'catch_up_port': first + 2, 'transfer_port': first + 3,
                 'transfer_password': self.state['password'], 'group': group, 'gcache': '32M'}
        self.write_private(self.options_file, string.Template(TEMPLATE.read_text()).substitute(names))

    @property
    def group_address(self):
        return f'127.0.0.1:{self.state["first_port"] + 1}'

    def found(self, anew):
        """Starts it as the first of the group: of a new one without data, or of one whose nodes have all ended."""
        if anew:
            self.install()
            self.write_private(self.init_file, ACCOUNTS.format(password=self.state['password']))
            self.launch(self.group_address, '--wsrep-new-cluster', f'--init-file={self.init_file}')
        else:
            # The note in its data tells of its own end alone; which node is the newest was asked of all.
            note = self.data / 'grastate.dat'
            note.write_text(note.read_text().replace('safe_to_bootstrap: 0', 'safe_to_bootstrap: 1'))
            self.launch(self.group_address, '--wsrep-new-cluster', *self.start_position())
        self.await_ready()

    def join(self, group):
        """Starts it as a further one: it gets what it lacks from another node."""
        self.data.mkdir(exist_ok=True)
        self.launch(group, *self.start_position())
        self.await_ready()

    def launch(self, group, *arguments):
        self.forget_socket()
        self.keep(socket_folder=make_socket_folder())
        self.write_options(group)
        self.write_admin_file()
        with open(self.log, 'a') as log:
            self.keep(pid=spawn([*self.server(), *arguments], log,
                                with_temporary_tables_in(self.state['socket_folder'])))

    def start_position(self):
        """A node that did not end cleanly has to be told where its data end."""
        position = self.recovered() if self.last_write() < 0 else None
        return [f'--wsrep-start-position={position}'] if position else []

    def server(self):
        return [program('mariadbd'), self.mark, *(['--user=root'] if os.geteuid() == 0 else [])]

    def last_write(self):
        """The number of the last write that it knows of; below 0 where it has no data or did not end cleanly."""
        try:
            return int(re.search(r'^seqno:\s*(-?\d+)', (self.data / 'grastate.dat').read_text(), re.M)[1])
        except (OSError, TypeError):
            return -1

    def recovered(self):
        """The position up to which the data of a node go that was killed: the group's ID, ":", the last write."""
        if not (self.data / 'ibdata1').exists():
            return None
        log = self.folder / 'recovery.log'
        log.unlink(missing_ok=True)
        with tempfile.TemporaryDirectory(prefix='consoledb-') as folder:
            subprocess.run([*self.server(), '--wsrep-recover', f'--log-error={log}', f'--socket={folder}/s',
                            f'--pid-file={folder}/pid'], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, env=with_temporary_tables_in(folder))
        found = re.search(r'Recovered position:\s*(\S+:-?\d+)', log.read_text(errors='replace'))
        if not found:
            raise Refused(f'nobody knows where the data of {self.name} end; {log} tells why')
        return found[1]

    def newest(self):
        """As last_write, also after it was killed."""
        if self.last_write() >= 0:
            return self.last_write()
        position = self.recovered()
        return int(position.rsplit(':', 1)[1]) if position else -1

    def status(self):
        """What the node says of itself, by the names of its variables without "wsrep_"; empty where it does not answer."""
        if not self.running or self.frozen:
            return {}
        answer = self.client(b"SET wsrep_sync_wait=0; SHOW GLOBAL STATUS LIKE 'wsrep\\_%'")
        pairs = (line.split('\t', 1) for line in answer.stdout.decode('utf-8', 'replace').splitlines()[1:])
        return {pair[0].removeprefix('wsrep_'): pair[1] for pair in pairs if len(pair) == 2}

    def await_ready(self):
        until = time.monotonic() + JOIN_SECONDS
        while self.exists() and time.monotonic() < until:
            status = self.status()
            if (status.get('ready'), status.get('local_state_comment')) == ('ON', 'Synced'):
                return
            time.sleep(0.1)
        raise Refused(f'{self.name} does not join; its log is {self.log}')

    def stop(self):
        if self.frozen:  # it could not hear the request
            self.signal(signal.SIGCONT)
        return super().stop()

    def kill(self):
        self.signal(signal.SIGKILL)
        while self.running:
            time.sleep(0.01)
        self.forget_socket()

    def signal(self, number):
        if not self.running:
            raise Refused(f'{self.name} does not run')
        os.kill(self.state['pid'], number)

    def set_isolated(self, isolated):
        """Takes the node off its neighbours, or back; clients still reach it."""
        self.set_option(f'gmcast.isolate={int(isolated)}')

    def set_option(self, option):
        """Changes an option of the replication as the node runs."""
        self.run_sql(f"SET GLOBAL wsrep_provider_options='{option}'".encode())

    def forget_data(self):
        if self.running:
            raise Refused(f'{self.name} runs; stop it first')
        shutil.rmtree(self.data, ignore_errors=True)


def process_state(pid):
    """A letter: R runs, S sleeps, T is stopped."""
    try:
        return pathlib.Path(f'/proc/{pid}/stat').read_text().rsplit(')', 1)[1].split()[0]
    except OSError:
        return None
