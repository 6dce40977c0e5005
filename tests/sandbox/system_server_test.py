#!/usr/bin/env python3
"""The simulated system server, as a console meets it."""
import pathlib
import socket
import struct
import subprocess
import tempfile
import time
import unittest

PROJECT = pathlib.Path(__file__).resolve().parents[2]
SCRIPT = '''
from link import message

async def connected(console):
    await console.send(0x10065, '表 a#b', parameter=0xffffffff)
    await console.stall(0.3)
    await console.send_bytes(message(102, bytes(300))[:700])

async def received(console, packet):
    await console.send(packet.command, packet.payload, packet.tag)
    if packet.command == 2:
        console.close()
'''


def packet(command, parameter, payload, checksum):
    return struct.pack('<HHiH22xq8xI4x', command, 0, parameter, len(payload), 90507, checksum) + payload


def message(code, parameter, payload):
    return struct.pack('<Ii48x16xi1096x', code, parameter, len(payload)) + payload


class SystemServer(unittest.TestCase):
    def start(self, script, *options):
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        (folder / 'script.py').write_text(script, encoding='utf-8')
        (folder / '7.doc').write_bytes(b'a document')
        self.process = subprocess.Popen(
            [PROJECT / 'sandbox' / 'system-server', '--port=0', '--file-port=0', '--script', folder / 'script.py',
             '--files', folder, *options], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.addCleanup(self.stop)
        words = self.process.stdout.readline().replace(',', '').split()
        self.ports = [int(word.split(':')[1]) for word in words if word.startswith('127.0.0.1:')]

    def stop(self):
        self.process.terminate()
        output, errors = self.process.communicate(timeout=10)
        return [line.split(' ', 2)[2] for line in output.splitlines()], errors

    def exchange(self, port, sent):
        """Sends bytes, and reads to the server's end of the connection."""
        with socket.create_connection(('127.0.0.1', self.ports[port]), timeout=10) as console:
            console.sendall(sent)
            return b''.join(iter(lambda: console.recv(65536), b''))

    def test_a_script_answers_and_packets_are_judged(self):
        self.start(SCRIPT)
        received = self.exchange(0, packet(1000, 0, b'', 0) + packet(1, -1, b'xy', 2) + packet(2, 0, b'', 9) + b'part')
        self.assertEqual(received, message(0x10065, -1, '表 a#b'.encode('gbk')) + message(102, 0, bytes(300))[:700] +
                         message(1000, 90507, b'') + message(1, 90507, b'xy') + message(2, 90507, b''))
        lines, errors = self.stop()
        self.assertEqual([line for line in lines if line.startswith('packet')], [
            'packet command=1000 parameter=0 length=0 tag=90507 checksum=none payload=',
            'packet command=1 parameter=-1 length=2 tag=90507 checksum=right payload=7879',
            'packet command=2 parameter=0 length=0 tag=90507 checksum=wrong payload='])
        self.assertIn('closed by the script', lines)
        self.assertEqual(errors, '')

    def test_files(self):
        self.start(SCRIPT, '--size=300', '--break-after=260', '--rate=1000')
        for first, sent in ((7, b'10a document'), (8, b'300' + (bytes(range(251)) * 2)[:260])):
            start = time.monotonic()
            self.assertEqual(self.exchange(1, struct.pack('<iii128x', first, 2, 0)), sent)
            self.assertGreater(time.monotonic() - start, 0.2 + len(sent) / 1000 - 0.05)
        lines, _ = self.stop()
        self.assertIn('request first=7 second=2 file=7.doc size=10', lines)
        self.assertIn('sent 260 of 300 bytes', lines)

    def test_what_is_refused(self):
        for script, option, reason in (('jump(', '', 'SyntaxError'), ('connected = 1', '', 'defines neither'),
                                       ('import nowhere', '', 'nowhere'), (SCRIPT, '--port=99999', 'between 0 and'),
                                       (SCRIPT, '--rate=0', 'between 1 and'), (SCRIPT, '--size=x', 'invalid')):
            self.start(script, *filter(None, [option]))
            _, errors = self.stop()
            self.assertIn(reason, errors, script + option)
            self.assertNotIn('Traceback', errors, script + option)

    def test_a_script_that_fails_ends_its_connection(self):
        self.start('async def received(console, packet):\n    packet.missing')
        self.assertEqual(self.exchange(0, packet(1, 0, b'', 1)), b'')
        lines, errors = self.stop()
        self.assertIn("the script failed: AttributeError: 'Packet' object has no attribute 'missing'", lines)
        self.assertIn('line 2, in received', errors)


if __name__ == '__main__':
    unittest.main()
