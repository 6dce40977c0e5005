#!/usr/bin/env python3
"""What docs/scaling.md promises of a replicated database, while consoles work on it. HOST FOLDER: the program busy_host,
and the cluster's folder. HOST is started in the console's working directory and calls exports all the while; it tells of
each call."""
import collections
import contextlib
import pathlib
import shutil
import subprocess
import sys
import threading
import time
import unittest

SANDBOX = pathlib.Path(__file__).resolve().parents[2] / 'sandbox'
sys.dont_write_bytecode = True
sys.path.insert(0, str(SANDBOX))
from cluster import Cluster  # noqa: E402

HOST, FOLDER = (pathlib.Path(argument).resolve() for argument in (sys.argv.pop(1), sys.argv.pop(1)))
CLIENTS, FIRST_CLIENT = 20_000, 1001
LONGEST_MILLISECONDS = 10_000
Call = collections.namedtuple('Call', 'what subject result milliseconds lines first ended')


def sandbox(*arguments):
    subprocess.run([SANDBOX / 'sandbox', '--dir', FOLDER, 'cluster', *arguments], check=True, stdout=subprocess.DEVNULL)


def wait_until(is_so, what, seconds=40):
    until = time.monotonic() + seconds
    while not is_so():
        if time.monotonic() > until:
            raise AssertionError(f'not within {seconds} s: {what}')
        time.sleep(0.1)


class Host:
    """A host at work in a console's working directory, and the calls that it has told of."""

    def __init__(self, directory, *arguments):
        self.process = subprocess.Popen([HOST, *arguments], cwd=directory, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)
        self.calls = []
        self.waits = threading.Event()
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        for line in self.process.stdout:
            if line == 'waits\n':
                self.waits.set()
                continue
            what, subject, result, milliseconds, lines, first = line.rstrip('\n').split('\t')
            self.calls.append(Call(what, subject, int(result), float(milliseconds), int(lines), first,
                                   time.monotonic()))

    def stop(self):
        if self.process.stdin.closed:
            return self.calls
        self.process.stdin.close()
        self.reader.join(60)
        try:
            self.process.wait(10)
        finally:
            self.process.kill()  # one that hangs would stay
        self.process.stdout.close()
        return self.calls

    def goes_on(self, calls=30):
        """Waits until it has made so many more calls that succeeded."""
        begin = len(self.calls)
        wait_until(lambda: sum(call.lines == 0 for call in self.calls[begin:]) > calls, 'the host goes on')


class ClusterTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        sandbox('start', '--clients', str(CLIENTS))
        cls.cluster = Cluster(FOLDER)

    def setUp(self):
        self.start()
        if any(node.status().get('ready') != 'ON' for node in self.cluster.nodes.values()):  # what failed has left it so
            sandbox('stop')
            self.start()
        self.await_all_up()
        self.active = self.cluster.nodes[self.cluster.active()]

    def start(self):
        sandbox('start')
        for server in (self.cluster, *self.cluster.nodes.values()):
            server.read_state()

    def await_all_up(self):
        wait_until(lambda: all(status == 'UP' for status, _ in self.cluster.proxy_status().values()), 'all are up')

    def on(self, node, sql):
        answer = node.client(sql.encode('gbk'))
        self.assertEqual(answer.stderr, b'')
        return answer.stdout.decode('gbk').splitlines()[1:]

    @contextlib.contextmanager
    def host_at_work(self):
        """A host works during the block; then what it was told is compared with what each node holds."""
        prefix = f'{self._testMethodName}-{time.time_ns()}-'  # an earlier run may have left its rows
        host = Host(self.cluster.console_dir, 'write', prefix, str(FIRST_CLIENT))
        self.addCleanup(host.stop)
        host.goes_on()
        yield host
        host.goes_on()
        calls = host.stop()
        self.start()
        self.check_calls(calls)
        self.check_data(calls, prefix)
        answered = [call.ended for call in calls if not call.lines]
        without = max(after - before for before, after in zip(answered, answered[1:]))
        print(f'{self._testMethodName}: {len(calls)} calls, {len(calls) - len(answered)} failed, the longest '
              f'{max(call.milliseconds for call in calls):.0f} ms, {without:.1f} s without an answer', file=sys.stderr)

    def check_calls(self, calls):
        lists = {call.result for call in calls if call.what == 'list' and not call.lines}
        self.assertEqual(len(lists), 1, 'lists without a line in the log are whole')
        for call in calls:
            self.assertLessEqual(call.milliseconds, LONGEST_MILLISECONDS, call)
            self.assertLessEqual(call.lines, 1, call)
            if call.what == 'new':
                self.assertEqual(call.result, 0 if call.lines else 1, call)
            elif call.what == 'read' and not call.lines:
                self.assertEqual(call.result, 1, f'a read sees what was written before it: {call}')

    def check_data(self, calls, prefix):
        new = [call for call in calls if call.what == 'new']
        renamed = [call for call in calls if call.what == 'rename']
        done = max(i for i, call in enumerate(renamed) if not call.lines)
        names = {call.subject for call in renamed[done:]}
        for node in self.cluster.nodes.values():
            stored = self.on(node, f"SELECT DepName FROM QDsoftdb.QD_sys_DepartMent WHERE DepName LIKE '{prefix}%'")
            self.assertEqual(len(stored), len(set(stored)), f'twice on {node.name}')
            self.assertLessEqual({call.subject for call in new if call.result}, set(stored), f'lost on {node.name}')
            self.assertLessEqual(set(stored), {call.subject for call in new}, f'damaged on {node.name}')
            self.assertIn(self.on(node, f'SELECT UserName FROM QDsoftdb.QD_client_Info WHERE HDID={FIRST_CLIENT}')[0],
                          names, node.name)

    def await_other_active(self):
        wait_until(lambda: self.cluster.active() not in (None, self.active.name), 'another node is active')

    def test_active_node_is_killed(self):
        with self.host_at_work() as host:
            sandbox('kill', self.active.name)
            host.goes_on()
            sandbox('start', self.active.name)
            self.await_all_up()
            self.assertNotEqual(self.cluster.active(), self.active.name, 'nothing moves when a node comes back')

    def test_active_node_is_stopped_and_comes_back_without_its_data(self):
        with self.host_at_work() as host:
            sandbox('stop', self.active.name)
            host.goes_on()
            (self.active.data / 'of_before').touch()
            sandbox('start', self.active.name, '--without-data')
            self.await_all_up()
            self.assertFalse((self.active.data / 'of_before').exists())

    def test_active_node_is_frozen(self):
        with self.host_at_work() as host:
            sandbox('freeze', self.active.name)
            self.await_other_active()
            host.goes_on()
            sandbox('thaw', self.active.name)
            self.assert_admitted_last(self.active)

    def assert_admitted_last(self, node):
        """The proxy leads to a node that was away only after it has found the others again."""
        seen = []
        wait_until(lambda: seen.append((node.status().get('ready'), self.cluster.proxy_status()[node.name][0])) or
                   seen[-1] == ('ON', 'UP'), 'it is admitted')
        self.assertIn('OFF', [ready for ready, _ in seen], 'it was away')
        self.assertNotIn('UP', [view for _, view in seen[:-1]])

    def test_active_node_loses_the_others(self):
        with self.host_at_work() as host:
            sandbox('isolate', self.active.name)
            self.await_other_active()
            host.goes_on()
            self.assertTrue(self.cluster.proxy_status()[self.active.name][0].startswith('DOWN'))
            sandbox('rejoin', self.active.name)
            self.await_all_up()

    def test_proxy_is_restarted(self):
        with self.host_at_work() as host:
            before = self.cluster.state['pid']
            sandbox('restart-proxy')
            self.cluster.read_state()
            self.assertNotEqual(before, self.cluster.state['pid'])
            host.goes_on()

    def test_two_connections_lead_to_two_nodes(self):
        with self.host_at_work() as host:
            ids = "SELECT ID FROM information_schema.PROCESSLIST WHERE USER='moraAdmin' ORDER BY ID"
            self.addCleanup(self.cluster.ask_proxy, f'set server consoles/{self.active.name} state ready')
            self.cluster.ask_proxy(f'set server consoles/{self.active.name} state drain')
            self.cluster.ask_proxy('clear table consoles')
            self.on(self.active, f'KILL {self.on(self.active, ids)[1]}')
            host.goes_on(1000)
            self.assertEqual(sorted(len(self.on(node, ids)) for node in self.cluster.nodes.values()), [0, 1, 1])
            self.cluster.ask_proxy(f'set server consoles/{self.active.name} state ready')

    def test_stream_is_cut(self):
        host = Host(self.cluster.console_dir, 'stream')
        self.addCleanup(host.stop)
        self.assertTrue(host.waits.wait(20))
        sandbox('kill', self.active.name)
        self.await_other_active()
        (call,) = host.stop()
        self.assertEqual(call.lines, 1)
        self.assertIn('mysql_use_result error:', call.first)
        self.assertLess(call.result, 30_000)

    def test_writers_on_two_nodes_meet(self):
        settings = (self.cluster.console_dir / 'QDSet.ini').read_bytes()
        hosts = []
        for node in list(self.cluster.nodes.values())[:2]:
            directory = FOLDER / f'console_{node.name}'
            shutil.rmtree(directory, ignore_errors=True)
            directory.mkdir()
            (directory / 'QDSet.ini').write_bytes(
                settings.replace(f'={self.cluster.port}\r'.encode(), f'={node.port}\r'.encode()))
            hosts.append(Host(directory, 'move', str(FIRST_CLIENT + 1), str(100 + 10 * len(hosts))))
            self.addCleanup(hosts[-1].stop)
        wait_until(lambda: any(call.lines for host in hosts for call in host.calls), 'two writers meet')
        calls = [call for host in hosts for call in host.stop()]
        self.assertEqual({call.lines for call in calls}, {0, 1})
        for call in calls:
            self.assertLess(call.milliseconds, LONGEST_MILLISECONDS)
            if call.lines:
                self.assertRegex(call.first, r'^Console!CClientTreeCtrl::MoveToDep  mysql_real_query error:Deadlock found')
        self.assertEqual(len({tuple(self.on(node, f'SELECT DepNameID FROM QDsoftdb.QD_client_Info '
                                                  f'WHERE HDID={FIRST_CLIENT + 1}'))
                              for node in self.cluster.nodes.values()}), 1)

    def test_all_nodes_are_killed(self):
        with self.host_at_work() as host:
            for name in ('node3', 'node1', 'node2'):
                sandbox('kill', name)
            wait_until(lambda: self.cluster.active() is None, 'none is active')
            self.start()
            self.await_all_up()


if __name__ == '__main__':
    try:
        program = unittest.main(exit=False)
    finally:
        sandbox('stop')
    sys.exit(not program.result.wasSuccessful())
