#!/usr/bin/env python3
"""Fifty administrators at the page at once, who read lists and change clients: SERVER SANDBOX PAGE [SECONDS]

The sandbox: sandbox reset --departments 1000 --clients 20000 --accounts 3 --records 10000000 --kind files
"""
import collections
import http.client
import pathlib
import random
import statistics
import sys
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / 'tests' / 'web'))
sys.dont_write_bytecode = True
SECONDS = float(sys.argv.pop(4)) if len(sys.argv) > 4 else 60
from support import Browser, PageServer, cells, sql  # noqa: E402

ADMINISTRATORS = 50
ACCOUNTS = ('admin', 'two1', 'hundred1', 'operator', 'quiet1')
PAUSE = 0.5, 1.5


class Administrator(Browser):
    """Keeps its connection, and how long each answer took."""

    def __init__(self, server, account):
        self.connection = http.client.HTTPConnection(server.at, server.port, timeout=60)
        self.took = collections.defaultdict(list)
        self.changes, self.failures = 0, []
        super().__init__(server, account=account)
        self.departments = cells(self.show('departments')[1], 'id')
        self.clients = cells(self.show('find-clients')[1], 'hdid')
        self.client = None

    def request(self, method, path, body=None, **headers):
        began = time.monotonic()
        self.connection.request(method, path, body, self.headers(**headers))
        response = self.connection.getresponse()
        answer = response.read()
        self.took[self.doing if hasattr(self, 'doing') else 'beginning'].append(time.monotonic() - began)
        if response.status != 200:
            self.failures.append(f'{path} {body}: {response.status} {answer[:200]}')
        return response, answer

    def read_records(self):
        self.show('audit files')

    def read_a_client(self):
        self.show('audit files', client=random.choice(self.clients))

    def open_a_department(self):
        self.show('find-clients', department=random.choice(self.departments))

    def change_a_client(self):
        self.changes += 1
        self.post('form', {'action': 'edit-client', 'given': {'client': [self.client]}})
        _, answer = self.do('edit-client', client=self.client, remark=f'change {self.changes}')
        if not answer.get('results', [{}])[0].get('done'):
            self.failures.append(f'change: {answer}')

    def work(self, end):
        deeds = [self.read_records, self.read_a_client, self.open_a_department] + [self.change_a_client] * bool(self.client)
        while time.monotonic() < end:
            time.sleep(random.uniform(*PAUSE))
            deed = random.choice(deeds)
            self.doing = deed.__name__.replace('_', ' ')
            deed()


def memory(process):
    """What is the process's own, and what it shares, in MB."""
    lines = dict(line.split(':') for line in pathlib.Path(f'/proc/{process}/smaps_rollup').read_text().splitlines()[1:])
    own = sum(int(lines[name].split()[0]) for name in ('Private_Clean', 'Private_Dirty')) / 1000
    return f'{own:.1f} MB of its own, {int(lines["Rss"].split()[0]) / 1000:.1f} MB in all'


def told(times):
    times = sorted(times)
    return f'{len(times)} | {statistics.median(times) * 1000:.0f} ms | {times[len(times) * 99 // 100] * 1000:.0f} ms | {times[-1] * 1000:.0f} ms'


def main():
    with PageServer() as server:
        began = time.monotonic()
        all_of_them = [Administrator(server, ACCOUNTS[at % len(ACCOUNTS)]) for at in range(ADMINISTRATORS)]
        print(f'{ADMINISTRATORS} logons, with the departments: {time.monotonic() - began:.1f} s')
        taken = set()
        for one in all_of_them:
            one.client = next((client for client in one.clients if client not in taken), None)
            taken.add(one.client)
            one.took.clear()
        workers = pathlib.Path(f'/proc/{server.process.pid}/task/{server.process.pid}/children').read_text().split()
        print(f'server: {memory(server.process.pid)}\na worker: {memory(workers[0])}')
        end = time.monotonic() + SECONDS
        threads = [threading.Thread(target=one.work, args=[end]) for one in all_of_them]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        print(f'after {SECONDS:.0f} s: server: {memory(server.process.pid)}\na worker: {memory(workers[0])}')
        print('\n| what | answers | half | 99 of 100 | longest |\n|---|---|---|---|---|')
        of_all = collections.defaultdict(list)
        for one in all_of_them:
            for doing, times in one.took.items():
                of_all[doing] += times
        for doing, times in of_all.items():
            print(f'| {doing} | {told(times)} |')
        print(f'| all | {told(sum(of_all.values(), []))} |')
        remarks = dict(sql('select HDID,CliRemark from QD_client_Info'))
        lost = [one.client for one in all_of_them if one.changes and remarks[one.client] != f'change {one.changes}']
        failures = sum((one.failures for one in all_of_them), [])
        print(f'\n{sum(one.changes for one in all_of_them)} changes, of which lost: {len(lost)}; failures: {len(failures)}',
              *failures[:5], sep='\n')
        return 1 if lost or failures else 0


if __name__ == '__main__':
    sys.exit(main())
