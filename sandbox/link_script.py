"""Scripts of the simulated system server: what it does with each console, a step a line."""
import dataclasses
import pathlib
import struct

HEADER = struct.Struct('<IiH22xq8xI4x')  # command and what stands behind it, parameter, payload length, tag, checksum
EXTENSION = struct.Struct('<16xi1096x')  # the length of a message's payload

HELP = """\
A script is run for each console, from its connection on; at its end the connection stays. Each line is a step, or a
comment that begins with #:

  wait SECONDS                 go on reading, and send nothing for a time
  send CODE [parameter N] [text TEXT | file PATH | size N]
                               send a message; its payload is a text (the rest of the line, sent in GBK), a file's
                               bytes, or so many bytes of a pattern
  send-half CODE …             send the first half of such a message
  stall [SECONDS]              take nothing from the console for a time, or from now on
  close                        close the connection; the script ends
  repeat [TIMES] … end         do the steps between so many times, or for ever

Numbers are decimal, or hexadecimal behind 0x. An example:

  wait 2
  send 101 text Active Connections
  # Remote assistance was declined; the user of client 1001 has received a message.
  send 111 parameter 0
  send 113 parameter 1001
  repeat 10
    send 102 size 64000
    wait 0.5
  end
"""


class Refused(Exception):
    """Something that cannot be done, in words for the user."""


@dataclasses.dataclass
class Step:
    """`value` is of the kind that the name asks for: seconds, bytes, times; `steps` are those of a repetition."""
    name: str
    value: object = None
    steps: list = dataclasses.field(default_factory=list)


def pattern(start, size):
    """Bytes of a stream that tells a gap or a repetition: each is its place modulo 251."""
    period = bytes(range(251))
    offset = start % 251
    return (period * ((offset + size) // 251 + 1))[offset:offset + size]


def message(code, parameter, payload):
    # A parameter may be given unsigned; on the wire it is the same.
    signed = (parameter & 0xffffffff) - (1 << 32 if parameter & 0x80000000 else 0)
    return HEADER.pack(code, signed, 0, 0, 0) + EXTENSION.pack(len(payload)) + payload


def parse(text, folder=pathlib.Path()):
    """The steps of a script; files are relative to the folder."""
    root = Step('repeat', 1)
    open_steps = [root]
    for number, line in enumerate(text.splitlines(), 1):
        name, _, rest = line.strip().partition(' ')
        if not name or name.startswith('#'):
            continue
        try:
            if name == 'end':
                if len(open_steps) == 1:
                    raise ValueError('nothing to end')
                open_steps.pop()
                continue
            step = step_of(name, rest.strip(), folder)
        except (ValueError, OSError) as error:
            raise Refused(f'line {number} of the script, "{line.strip()}": {error}') from None
        open_steps[-1].steps.append(step)
        if name == 'repeat':
            open_steps.append(step)
    if len(open_steps) > 1:
        raise Refused('a "repeat" of the script has no "end"')
    return root.steps


def step_of(name, rest, folder):
    if name == 'wait':
        return Step(name, seconds(rest))
    if name == 'stall':
        return Step(name, seconds(rest) if rest else None)
    if name == 'repeat':
        return Step(name, number_of(rest) if rest else None)
    if name == 'close' and not rest:
        return Step(name)
    if name in ('send', 'send-half'):
        whole = message_of(rest, folder)
        return Step('send', whole if name == 'send' else whole[:len(whole) // 2])
    raise ValueError('no such step')


def message_of(text, folder):
    code, _, rest = text.partition(' ')
    parameter, payload = 0, b''
    if rest.split(None, 1)[:1] == ['parameter']:
        _, number, *behind = rest.split(None, 2)
        parameter, rest = number_of(number), behind[0] if behind else ''
    kind, _, value = rest.strip().partition(' ')
    if kind == 'text':
        payload = value.encode('gbk')
    elif kind == 'file':
        payload = (folder / value.strip()).read_bytes()
    elif kind == 'size':
        payload = pattern(0, number_of(value))
    elif kind:
        raise ValueError(f'"{kind}" is neither parameter, text, file nor size')
    return message(number_of(code) & 0xffffffff, parameter, payload)


def seconds(text):
    value = float(text)
    if not 0 <= value < 1e6:
        raise ValueError('not a time')
    return value


def number_of(text):
    return int(text, 0)
