"""A simulated system server: answers consoles by a script, serves files, and records what it gets."""
import asyncio
import contextlib
import datetime
import itertools
import struct

from link_script import HEADER, Refused, pattern

REQUEST = struct.Struct('<iii128x')
HEARTBEAT = 1000
PAYLOAD_LIMIT = 968
BLOCK = 64 * 1024
GONE = (ConnectionError, asyncio.IncompleteReadError, TimeoutError)


class Record:
    """A line for each thing that happens: time, console, what it was."""

    def __init__(self, *streams):
        self.streams = streams

    def write(self, console, text):
        now = datetime.datetime.now().isoformat(timespec='milliseconds')
        for stream in self.streams:
            print(now, console, text, file=stream, flush=True)


def name_of(writer):
    host, port = writer.get_extra_info('peername')[:2]
    return f'{host}:{port}'


async def read_all(reader, size):
    """@return what came of so many bytes before the end."""
    try:
        return await reader.readexactly(size)
    except asyncio.IncompleteReadError as end:
        return end.partial


class Consoles:
    """The link: port 8008. Each console has a run of the script, beside which its packets are read and recorded."""

    def __init__(self, steps, record):
        self.steps = steps
        self.record = record

    async def serve(self, reader, writer):
        console = name_of(writer)
        self.record.write(console, 'connected')
        takes = asyncio.Event()
        takes.set()
        tasks = [asyncio.create_task(self.read_packets(reader, console, takes)),
                 asyncio.create_task(self.play(writer, takes))]
        try:
            done, _ = await asyncio.wait(tasks, return_when=asyncio.FIRST_COMPLETED)
            self.record.write(console, done.pop().result())
        except GONE as error:
            self.record.write(console, f'lost: {error}')
        finally:
            for task in tasks:
                task.cancel()
            await asyncio.gather(*tasks, return_exceptions=True)
            writer.close()

    async def read_packets(self, reader, console, takes):
        """@return how the console ended."""
        while True:
            await takes.wait()  # or the reader, which is running out of bytes, would end a stall
            header = await read_all(reader, HEADER.size)
            if not header:
                return 'closed'
            if len(header) < HEADER.size:
                return f'closed in the middle of a header, after {len(header)} bytes'
            command, parameter, length, tag, checksum = HEADER.unpack(header)
            command &= 0xffff
            payload = await read_all(reader, length)
            self.record.write(console, f'packet command={command} parameter={parameter} length={length} tag={tag} '
                                       f'checksum={self.judge(command, parameter, length, checksum)} '
                                       f'payload={payload.hex()}')
            if len(payload) < length:
                return f'closed in the middle of a payload, after {len(payload)} bytes'

    @staticmethod
    def judge(command, parameter, length, checksum):
        if length > PAYLOAD_LIMIT:
            return 'not-judged,length-above-968'
        if command == HEARTBEAT and checksum == 0:
            return 'none'
        return 'right' if checksum == (parameter + command + length) & 0xffffffff else 'wrong'

    async def play(self, writer, takes):
        """@return once the script closes the connection."""
        if not await self.run(self.steps, writer, takes):
            await asyncio.Event().wait()
        return 'closed by the script'

    async def run(self, steps, writer, takes):
        """@return whether they close the connection."""
        for step in steps:
            if step.name == 'wait':
                await asyncio.sleep(step.value)
            elif step.name == 'send':
                writer.write(step.value)
                await writer.drain()
                self.record.write(name_of(writer), f'sent {len(step.value)} bytes')
            elif step.name == 'stall':
                takes.clear()
                writer.transport.pause_reading()
                self.record.write(name_of(writer), 'takes nothing')
                if step.value is not None:
                    await asyncio.sleep(step.value)
                    writer.transport.resume_reading()
                    takes.set()
            elif step.name == 'close':
                return True
            elif step.name == 'repeat':
                for _ in itertools.repeat(None) if step.value is None else range(step.value):
                    if await self.run(step.steps, writer, takes):
                        return True
                    await asyncio.sleep(0)
        return False


class Files:
    """Backed-up files: port 20755. The first value of a request names a file of the folder, without its extension; a
    request that names none gets `size` bytes of a pattern, or the size 0."""

    def __init__(self, record, folder=None, size=0, rate=None, pause=0.2, break_after=None):
        self.record = record
        self.folder = folder
        self.size = size
        self.rate = rate
        self.pause = pause
        self.break_after = break_after

    async def serve(self, reader, writer):
        console = name_of(writer)
        try:
            request = await asyncio.wait_for(read_all(reader, REQUEST.size), timeout=10)
            if len(request) < REQUEST.size:
                self.record.write(console, f'no request, only {len(request)} bytes of it')
                return
            first, second, _ = REQUEST.unpack(request)
            path = self.find(first)
            size = path.stat().st_size if path else self.size
            self.record.write(console, f'request first={first} second={second} file={path.name if path else "none"} '
                                       f'size={size}')
            writer.write(str(size).encode())
            await writer.drain()
            # What arrives together with the size would be taken for a part of it.
            await asyncio.sleep(self.pause)
            sent = await self.send(writer, path, size)
            self.record.write(console, f'sent {sent} of {size} bytes')
        except (*GONE, OSError) as error:
            self.record.write(console, f'lost: {error or type(error).__name__}')
        finally:
            writer.close()

    def find(self, first):
        names = sorted(self.folder.iterdir()) if self.folder else []
        return next((path for path in names if path.stem == str(first) and path.is_file()), None)

    async def send(self, writer, path, size):
        block_size = min(BLOCK, max(1, self.rate // 10)) if self.rate else BLOCK
        end = size if self.break_after is None else min(size, self.break_after)
        loop = asyncio.get_running_loop()
        start = loop.time()
        sent = 0
        with open(path, 'rb') if path else contextlib.nullcontext() as file:
            while sent < end:
                wanted = min(block_size, end - sent)
                block = file.read(wanted) if file else pattern(sent, wanted)
                if not block:
                    break
                writer.write(block)
                await writer.drain()
                sent += len(block)
                if self.rate:
                    await asyncio.sleep(max(0, start + sent / self.rate - loop.time()))
        return sent


async def listen(serve, address, port):
    async def serve_until_the_end(reader, writer):
        with contextlib.suppress(asyncio.CancelledError):  # which asyncio would tell as an error
            await serve(reader, writer)

    try:
        server = await asyncio.start_server(serve_until_the_end, address, port, limit=BLOCK, backlog=1024)
    except OSError as error:
        raise Refused(f'{address}:{port}: {error.strerror or error}') from None
    return server, server.sockets[0].getsockname()[1]
