"""Three nodes that hold the same data, and a proxy before them that leads all consoles to one of them."""
import contextlib
import csv
import pathlib
import random
import re
import secrets
import signal
import socket
import string

from node import Node
from server import Refused, Server, make_socket_folder, program, spawn

TEMPLATE = pathlib.Path(__file__).with_name('haproxy.cfg')
NODES = ('node1', 'node2', 'node3')
PORTS_A_NODE = 4
PROXY_SECONDS = 20
HELP = """
Three nodes that hold the same data, and a proxy before them that leads all consoles to one of them. "start" brings up
what is missing, "status" tells of each node and which one is active (the exit code is 0 where there is one), "stop" ends
all of it.

  start NODE    brings a node back; with --without-data as a new one
  stop NODE     ends a node cleanly
  kill NODE     ends it at once, by SIGKILL
  freeze NODE   stops its process, thaw NODE lets it go on
  isolate NODE  takes it off the other nodes, rejoin NODE back; the proxy still reaches it
  restart-proxy ends all connections of consoles
"""
ACTIONS = ('start', 'status', 'stop', 'kill', 'freeze', 'thaw', 'isolate', 'rejoin', 'restart-proxy')


class Cluster(Server):
    """A server to who uses it: its process is the proxy's, its port leads to a node."""

    def __init__(self, folder):
        super().__init__(folder)
        self.nodes = {name: Node(name, folder / name) for name in NODES}
        self.proxy_file = folder / 'haproxy.cfg'
        self.proxy_log = folder / 'haproxy.log'

    @property
    def mark(self):
        return str(self.proxy_file)

    def make(self):
        """Gives ports and a password, once: the nodes know each other by them."""
        if self.state.get('made'):
            return
        first = free_ports(1 + len(NODES) * PORTS_A_NODE)
        password = secrets.token_hex(16)
        for number, node in enumerate(self.nodes.values()):
            node.folder.mkdir(exist_ok=True)
            own = first + 1 + number * PORTS_A_NODE
            node.keep(first_port=own, port=own, password=password)
        self.keep(cluster=True, port=first, password=password, made=True)

    def start(self):
        self.make()
        self.start_nodes()
        super().start()

    def start_nodes(self):
        """Brings up the nodes that are missing. Where none is left, the one that knows the last write founds the group."""
        missing = [node for node in self.nodes.values() if not node.running]
        if len(missing) == len(self.nodes):
            founded = self.state.get('founded')
            first = max(missing, key=Node.newest) if founded else missing[0]
            first.found(anew=not founded)
            self.keep(founded=True)
            missing.remove(first)
        else:
            self.restore_majority()
        for node in missing:
            self.start_node(node)

    def restore_majority(self):
        """Where the others ended too suddenly to tell, those that are left wait for them and answer nobody."""
        left = [(node, status) for node in self.nodes.values() if (status := node.status())]
        frozen = any(node.frozen for node in self.nodes.values())  # together they may still be the majority
        if left and not frozen and not any(status['cluster_status'] == 'Primary' for _, status in left):
            node, _ = max(left, key=lambda pair: int(pair[1]['last_committed']))
            node.set_option('pc.bootstrap=yes')
            node.await_ready()

    def start_node(self, node):
        node.join(','.join(other.group_address for other in self.nodes.values()))

    def launch(self):
        socket_folder = make_socket_folder()
        names = {name: f'127.0.0.1:{node.port}' for name, node in self.nodes.items()}
        text = string.Template(TEMPLATE.read_text()).substitute(
            names, address='127.0.0.1', port=self.port, socket=f'{socket_folder}/admin')
        self.write_private(self.proxy_file, text)
        with open(self.proxy_log, 'a') as log:
            pid = spawn([program('haproxy'), '-db', '-f', self.mark], log)
        self.keep(pid=pid, socket_folder=socket_folder)

    def restart_proxy(self):
        """What a proxy that is stopped and started anew does to consoles: all of their connections end."""
        super().stop()
        self.launch()
        self.await_answer()

    def stop(self):
        """Ends the proxy, then the nodes; the last one knows that it may found the group again."""
        was_running = super().stop()
        for node in reversed(self.nodes.values()):
            was_running = node.stop() or was_running
        return was_running

    def ask_proxy(self, command):
        with socket.socket(socket.AF_UNIX) as link:
            link.settimeout(PROXY_SECONDS)
            link.connect(f'{self.state["socket_folder"]}/admin')
            link.sendall(command.encode() + b'\n')
            return b''.join(iter(lambda: link.recv(65536), b'')).decode()

    def proxy_status(self):
        """What the proxy thinks of each node: whether it is up, and how many connections it has there."""
        rows = csv.DictReader(self.ask_proxy('show stat').removeprefix('# ').splitlines())
        return {row['svname']: (row['status'], int(row['scur'])) for row in rows if row['svname'] in self.nodes}

    def active(self):
        """The name of the node to which the proxy leads consoles."""
        if not self.running:
            return None
        up = [name for name, (status, _) in self.proxy_status().items() if status.startswith('UP')]
        used = re.search(r'server_key=(\w+)', self.ask_proxy('show table consoles'))
        if used and used[1] in up:
            return used[1]
        return up[0] if up else None


def free_ports(count):
    """The first of so many free ports in a row, below those that the system itself hands out."""
    for _ in range(100):
        first = random.randrange(20_000, 30_000 - count)
        with contextlib.ExitStack() as probes, contextlib.suppress(OSError):
            for port in range(first, first + count):
                probes.enter_context(socket.socket()).bind(('127.0.0.1', port))
            return first
    raise Refused('there are no free ports')


def run(cluster, options):
    if not cluster.state.get('made'):
        raise Refused('there is no cluster yet; "sandbox cluster" makes it')
    if options.action == 'status':
        return print_status(cluster)
    with cluster.made_and_locked():
        if options.action == 'restart-proxy':
            cluster.restart_proxy()
        elif options.node:
            act_on_node(cluster, cluster.nodes[options.node], options)
        elif options.action == 'stop':
            print('The cluster is stopped.' if cluster.stop() else 'The cluster was not running.')
        else:
            raise Refused(f'{options.action} which node?')
    return 0


def act_on_node(cluster, node, options):
    if options.action == 'start':
        if options.without_data:
            node.forget_data()
        if not node.running:
            cluster.start_node(node)
    elif options.action == 'stop':
        node.stop()
    elif options.action == 'kill':
        node.kill()
    elif options.action in ('freeze', 'thaw'):
        node.signal(signal.SIGSTOP if options.action == 'freeze' else signal.SIGCONT)
    elif node.frozen:
        raise Refused(f'{node.name} is frozen, and answers nothing; thaw it first')
    else:
        node.set_isolated(options.action == 'isolate')


def print_status(cluster):
    active = cluster.active()
    views = cluster.proxy_status() if cluster.running else {}
    print(f'proxy  127.0.0.1:{cluster.port}  {"runs" if cluster.running else "stopped"}')
    for name, node in cluster.nodes.items():
        state = 'frozen' if node.frozen else 'runs' if node.running else 'stopped'
        said = node.status()
        members = f'{said.get("cluster_status")}, {said.get("local_state_comment")}' if said else '-'
        view, connections = views.get(name, ('-', 0))
        print(f'{name}  127.0.0.1:{node.port}  {state}  {members}  ready {said.get("ready", "-")}  '
              f'the proxy says {view}, {connections} connections{"  active" if name == active else ""}')
    return 0 if active else 1
