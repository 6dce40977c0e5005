"""What the simulated system server is besides its link: its record, its files, its ports."""
import asyncio
import contextlib
import datetime
import struct

from link import GONE, Refused, name_of, read_all

REQUEST = struct.Struct('<iii128x')
BLOCK = 64 * 1024


class Record:
    """A line for each thing that happens: time, console, what it was."""

    def __init__(self, *streams):
        self.streams = streams

    def write(self, console, text):
        now = datetime.datetime.now().isoformat(timespec='milliseconds')
        for stream in self.streams:
            print(now, console, text, file=stream, flush=True)


def pattern(start, size):
    """Bytes of a stream that tells a gap or a repetition: each is its place modulo 251."""
    period = bytes(range(251))
    offset = start % 251
    return (period * ((offset + size) // 251 + 1))[offset:offset + size]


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
