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


def packet(command, parameter, payload, checksum):
    return struct.pack('<HHiH22xq8xI4x', command, 0, parameter, len(payload), 90507, checksum) + payload


class SystemServer(unittest.TestCase):
    def start(self, script, *options):
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        (folder / 'script').write_text(script, encoding='utf-8')
        (folder / '7.doc').write_bytes(b'a document')
        self.process = subprocess.Popen(
            [PROJECT / 'sandbox' / 'system-server', '--port=0', '--file-port=0', '--script', folder / 'script',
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
        self.start('# comment\nrepeat 2\n  send 0x10065 parameter 0xffffffff text 表 a#b\nend\nwait 0.3\n'
                   'send-half 102 size 300\nclose')
        received = self.exchange(0, packet(1000, 0, b'', 0) + packet(1, -1, b'xy', 2) + packet(2, 0, b'', 9) + b'part')
        text = '表 a#b'.encode('gbk')
        message = struct.pack('<Ii48x16xi1096x', 0x10065, -1, len(text)) + text
        half = struct.pack('<I52x16xi1096x', 102, 300)[:(56 + 1116 + 300) // 2]
        self.assertEqual(received, message * 2 + half)
        lines, _ = self.stop()
        self.assertEqual([line for line in lines if line.startswith('packet')], [
            'packet command=1000 parameter=0 length=0 tag=90507 checksum=none payload=',
            'packet command=1 parameter=-1 length=2 tag=90507 checksum=right payload=7879',
            'packet command=2 parameter=0 length=0 tag=90507 checksum=wrong payload='])
        self.assertIn('closed by the script', lines)

    def test_files(self):
        self.start('', '--size=300', '--break-after=260', '--rate=1000')
        for first, sent in ((7, b'10a document'), (8, b'300' + (bytes(range(251)) * 2)[:260])):
            start = time.monotonic()
            self.assertEqual(self.exchange(1, struct.pack('<iii128x', first, 2, 0)), sent)
            self.assertGreater(time.monotonic() - start, 0.2 + len(sent) / 1000 - 0.05)
        lines, _ = self.stop()
        self.assertIn('request first=7 second=2 file=7.doc size=10', lines)
        self.assertIn('sent 260 of 300 bytes', lines)

    def test_scripts_that_are_refused(self):
        for script, reason in (('jump', 'no such step'), ('send', 'invalid literal'), ('send 1 sound', 'neither'),
                               ('send 1 file missing', 'No such file'), ('wait -1', 'not a time'),
                               ('end', 'nothing to end'), ('repeat', 'no "end"')):
            self.start(script)
            _, errors = self.stop()
            self.assertIn(reason, errors, script)
            self.assertNotIn('Traceback', errors, script)


if __name__ == '__main__':
    unittest.main()
