"""The link of the simulated system server: its consoles, and what a script may do with each."""
import asyncio
import collections
import runpy
import struct
import traceback

HEADER = struct.Struct('<IiH22xq8xI4x')  # command and what stands behind it, parameter, payload length, tag, checksum
EXTENSION = struct.Struct('<16xi1096x')  # the length of a message's payload
HEARTBEAT = 1000
PAYLOAD_LIMIT = 968
GONE = (ConnectionError, asyncio.IncompleteReadError, TimeoutError)

HELP = """\
A script is a Python file with one of these functions or both:

  async def connected(console)          runs beside the connection, which stays at its end
  async def received(console, packet)   is called with each packet: packet.command, .parameter, .tag, .payload

  await console.send(code, payload='', parameter=0)   send a message; its payload is bytes, or a text that goes in GBK
  await console.send_bytes(data)                      send anything, such as a part of message(code, payload, parameter)
  await console.wait(seconds)                         send nothing for a time
  await console.stall(seconds)                        take nothing from the console for a time; without one, from now on
  console.close()                                     close the connection

`from link import message` gives a message's bytes. sandbox/link_example.py is a script; another one:

  async def connected(console):
      while True:
          await console.send(102, bytes(64000))
          await console.wait(0.5)

  async def received(console, packet):
      if packet.command == 7:
          await console.send(101, 'Active Connections')
"""

Packet = collections.namedtuple('Packet', 'command parameter tag payload')


class Refused(Exception):
    """Something that cannot be done, in words for the user."""


def message(code, payload='', parameter=0):
    """The bytes of a message."""
    payload = payload.encode('gbk') if isinstance(payload, str) else payload
    # A parameter may be given unsigned; on the wire it is the same.
    signed = (parameter + (1 << 31)) % (1 << 32) - (1 << 31)
    return HEADER.pack(code, signed, 0, 0, 0) + EXTENSION.pack(len(payload)) + payload


async def nothing(*_):
    """What a script does that does not say."""


def load(path):
    """The functions of a script: for a console that connects, for a packet."""
    if not path:
        return nothing, nothing
    try:
        names = runpy.run_path(str(path))
    except Exception as error:
        raise Refused(f'the script {path}: {type(error).__name__}: {error}') from None
    functions = [names.get(name, nothing) for name in ('connected', 'received')]
    if functions == [nothing, nothing] or not all(asyncio.iscoroutinefunction(function) for function in functions):
        raise Refused(f'the script {path} defines neither "async def connected(console)" '
                      'nor "async def received(console, packet)"')
    return functions


def name_of(writer):
    host, port = writer.get_extra_info('peername')[:2]
    return f'{host}:{port}'


async def read_all(reader, size):
    """@return what came of so many bytes before the end."""
    try:
        return await reader.readexactly(size)
    except asyncio.IncompleteReadError as end:
        return end.partial


def judge(command, parameter, length, checksum):
    if length > PAYLOAD_LIMIT:
        return 'not-judged,length-above-968'
    if command == HEARTBEAT and checksum == 0:
        return 'none'
    return 'right' if checksum == (parameter + command + length) & 0xffffffff else 'wrong'


class Console:
    """One console's connection, as a script has it."""

    def __init__(self, reader, writer, record):
        self.reader = reader
        self.writer = writer
        self.record = record
        self.takes = asyncio.Event()
        self.takes.set()

    async def send(self, code, payload='', parameter=0):
        await self.send_bytes(message(code, payload, parameter))

    async def send_bytes(self, data):
        self.writer.write(data)
        await self.writer.drain()
        self.record(f'sent {len(data)} bytes')

    async def wait(self, seconds):
        await asyncio.sleep(seconds)

    async def stall(self, seconds=None):
        self.takes.clear()
        self.writer.transport.pause_reading()
        self.record('takes nothing')
        if seconds is not None:
            await asyncio.sleep(seconds)
            self.writer.transport.resume_reading()
            self.takes.set()

    def close(self):
        self.record('closed by the script')
        self.takes.set()
        self.writer.close()

    async def read_packets(self, received):
        """@return how the console ended."""
        while True:
            await self.takes.wait()  # or the reader, which is running out of bytes, would end a stall
            header = await read_all(self.reader, HEADER.size)
            if not header:
                return 'closed'
            if len(header) < HEADER.size:
                return f'closed in the middle of a header, after {len(header)} bytes'
            command, parameter, length, tag, checksum = HEADER.unpack(header)
            command &= 0xffff
            payload = await read_all(self.reader, length)
            self.record(f'packet command={command} parameter={parameter} length={length} tag={tag} '
                        f'checksum={judge(command, parameter, length, checksum)} payload={payload.hex()}')
            if len(payload) < length:
                return f'closed in the middle of a payload, after {len(payload)} bytes'
            await received(self, Packet(command, parameter, tag, payload))


class Consoles:
    """Port 8008. Each console has a run of the script, beside which its packets are read and recorded."""

    def __init__(self, script, record):
        self.connected, self.received = load(script)
        self.record = record

    async def serve(self, reader, writer):
        name = name_of(writer)
        console = Console(reader, writer, lambda text: self.record.write(name, text))
        console.record('connected')
        script = asyncio.create_task(self.connected(console))
        packets = asyncio.create_task(console.read_packets(self.received))
        try:
            await asyncio.wait((script, packets), return_when=asyncio.FIRST_COMPLETED)
            if script.done():
                script.result()
            console.record(await packets)
        except GONE as error:
            console.record(f'lost: {error}')
        except Exception as error:
            traceback.print_exc()
            console.record(f'the script failed: {type(error).__name__}: {error}')
        finally:
            for task in (script, packets):
                task.cancel()
            await asyncio.gather(script, packets, return_exceptions=True)
            writer.close()
