#!/usr/bin/env python3
"""How long the console takes with years of records, from its start to its end: PROGRAM SANDBOX [EXPORT]

The sandbox: sandbox reset --departments 1000 --clients 20000 --accounts 3 --records 10000000 --kind files
With EXPORT, a folder, the export of the first million there too. BENCH_ROUND_TRIP=20 delays each answer of the
server by so many milliseconds.
"""
import asyncio
import contextlib
import os
import pathlib
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ACCOUNTS = ('admin', 'two1', 'hundred1', 'quiet1')
PROGRAM, SANDBOX = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2]).resolve()
RUNS = 5
ROUND_TRIP = float(os.environ.get('BENCH_ROUND_TRIP', 0)) / 1000
workplace = SANDBOX / 'console'


def console(account, *arguments):
    environment = {**os.environ, 'CONSOLEDB_PASSWORD': 'sandbox', 'LANG': 'C.UTF-8'}
    began = time.monotonic()
    ran = subprocess.run([PROGRAM, '--workplace', workplace, '--as', account, *arguments], env=environment,
                         capture_output=True, text=True)
    if ran.returncode != 0:
        sys.exit(f'{account} {arguments}: {ran.stderr}')
    return time.monotonic() - began, ran


def query(sql):
    return subprocess.run(['mariadb', f'--defaults-file={SANDBOX}/admin.cnf', '-N', 'QDsoftdb', '-e', sql], check=True,
                          capture_output=True, text=True).stdout.strip()


async def relay(port, ready):
    """Passes what a server sends on a round trip later."""
    async def forward(reader, writer, delay):
        loop = asyncio.get_running_loop()
        with contextlib.suppress(ConnectionError):
            while data := await reader.read(1 << 20):
                loop.call_later(delay, writer.write, data)
        loop.call_later(delay, writer.close)

    async def accept(reader, writer):
        to_server = await asyncio.open_connection('127.0.0.1', port)
        await asyncio.gather(forward(reader, to_server[1], 0), forward(to_server[0], writer, ROUND_TRIP))

    server = await asyncio.start_server(accept, '127.0.0.1', 0)
    ready(server.sockets[0].getsockname()[1])
    await server.serve_forever()


def through_relay(folder):
    """Makes a working directory whose settings lead to the server through a relay."""
    copy = pathlib.Path(shutil.copytree(SANDBOX / 'console', pathlib.Path(folder) / 'console'))
    settings = (copy / 'QDSet.ini').read_text('gbk')
    port = next(line for line in settings.splitlines() if line.startswith('Port='))

    def ready(relayed):
        (copy / 'QDSet.ini').write_text(settings.replace(port, f'Port={relayed}'), 'gbk')
        is_ready.set()

    is_ready = threading.Event()
    threading.Thread(target=lambda: asyncio.run(relay(int(port[5:]), ready)), daemon=True).start()
    is_ready.wait()
    return copy


def main():
    files = ('show', 'audit', 'files')
    time_of, number = query('select nTime,ID from QD_Get_FileOp order by nTime desc,ID desc limit 99000,1').split('\t')
    position = ''.join(c for c in time_of if c.isdigit()) + '.' + number
    day = query('select date(max(nTime)-interval 100 day) from QD_Get_FileOp')
    week = query(f"select date('{day}'-interval 2 day)")
    questions = {'nothing but the logon': ('show', 'self'),
                 'the newest 1,000': files,
                 'behind 99,000': (*files, '--older-than', position),
                 'a day': (*files, '--from', day, '--to', day),
                 'jump to a day': (*files, '--at', day),
                 'a client': None,
                 "a user's name": None,
                 'sort of three days': (*files, '--from', week, '--to', day, '--sort', 'file'),
                 'search in three days': (*files, '--from', week, '--to', day, '--search', '预算'),
                 'search for what is not there': (*files, '--search', 'nowhere'),
                 'count': (*files, '--count', '--limit', '1')}
    print(f'| what | {" | ".join(ACCOUNTS)} |\n|---|{"---|" * len(ACCOUNTS)}')
    for what, arguments in questions.items():
        cells = []
        for account in ACCOUNTS:
            scope = '' if account == 'admin' else \
                f"join QD_sys_AccountMan_Power P on P.DepID=C.DepNameID join QD_sys_AccountMan A on A.ID=P.AccountID and A.Name='{account}' "
            hdid, user = query(f"select HDID,UserName from QD_client_Info C {scope}where UserName<>'' limit 1").split('\t')
            asked = arguments or ((*files, '--client', hdid) if what == 'a client' else (*files, '--where', f'user={user}'))
            cells.append(f'{statistics.median(console(account, *asked)[0] for _ in range(RUNS)) * 1000:.0f} ms')
        print(f'| {what} | {" | ".join(cells)} |', flush=True)
    for ending in ('csv', 'xlsx') if len(sys.argv) > 3 else ():
        path = pathlib.Path(sys.argv[3]).resolve() / f'million.{ending}'
        last = query('select date(nTime) from QD_Get_FileOp order by nTime limit 1000000,1')
        took, ran = console('admin', *files, '--to', last, '--export', str(path), '--overwrite')
        peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024
        print(f'{ran.stderr.strip()}: {took:.1f} s, {path.stat().st_size / 1e6:.1f} MB, {peak:.0f} MB of memory')


if __name__ == '__main__':
    with tempfile.TemporaryDirectory() as folder:
        if ROUND_TRIP:
            workplace = through_relay(folder)
        main()
