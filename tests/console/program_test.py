#!/usr/bin/env python3
"""The console's program as a shell sees it: exit codes, closed streams, pipes. PROGRAM WORKPLACE"""
import pathlib
import subprocess
import sys
import unittest

SANDBOX = pathlib.Path(__file__).resolve().parents[2] / 'sandbox' / 'sandbox'
PROGRAM, WORKPLACE = sys.argv.pop(1), sys.argv.pop(1)


def shell(arguments, streams=''):
    """Runs it with the shell's redirections; its own exit code stands behind the error stream's last line."""
    command = f'exec 2>&1; {{ "$0" --workplace "$1" {arguments} {streams}; }} ; echo "code $?"'
    ran = subprocess.run(['bash', '-c', command, PROGRAM, WORKPLACE], capture_output=True, timeout=60, text=True,
                         env={'PATH': '/usr/bin:/bin', 'LANG': 'C.UTF-8'})
    return ran.stdout


class ProgramTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # Whatever ran before has left its tables, or has dropped them.
        subprocess.run([SANDBOX, '--dir', pathlib.Path(WORKPLACE).parent, 'reset', '--departments', '0', '--clients', '0'],
                       check=True, capture_output=True)

    def test_exit_codes_and_what_is_said(self):
        for arguments, code, said in (
                ('--version', 0, 'consoledb '),
                ('show tree', 0, 'clients'),
                ('--language zh show tree', 0, '终端'),
                ('show tree --json', 0, '"items"'),
                ('foo', 2, 'there is no "foo"; there are:\n  show'),
                ('show audit foo', 2, '\n  files  file operations'),
                ('show client', 2, 'client is required'),
                ('show client 012', 2, '"012" is no decimal number'),
                ('show client 99999999999', 2, 'no decimal number'),
                ('show client 999999', 1, 'there is no client 999999'),
                ('show audit files --from 2026-257-01', 2, 'is no day'),
                ('link localhost', 2, 'is no address'),
                ('link 127.0.0.1 --first x', 2, 'no decimal number'),
                ('do new-department x', 3, 'without a logon'),
                ('do new-department x --as $\'a\\033[2J\'', 2, 'control character'),
                ('show tree --as nobody', 3, 'no account'),
                ('show tree --as ""', 2, 'names no account'),
                ('show clients --export list.ods', 2, '.csv or .xlsx')):
            with self.subTest(arguments):
                answer = shell(arguments, '</dev/null' if '--as' not in arguments else '<<<x')
                self.assertIn(said, answer)
                self.assertIn(f'\ncode {code}', '\n' + answer)
                self.assertNotIn('\033', answer)

    def test_a_reader_that_has_had_enough_is_no_failure(self):
        self.assertIn('code 0', shell('--help-all', '| head -1 >/dev/null; (exit ${PIPESTATUS[0]})'))
        self.assertEqual('code 0\n', shell('show cleanup', '| true; (exit ${PIPESTATUS[0]})'))
        self.assertEqual('code 0\n', shell('--help-all', '| true; (exit ${PIPESTATUS[0]})'))

    def test_output_that_cannot_be_written_is_a_failure_and_goes_nowhere_else(self):
        for streams in ('>&-', '>/dev/full', '<&- >&-'):
            with self.subTest(streams):
                for arguments in ('show cleanup', '--help'):
                    self.assertEqual('consoledb: the output cannot be written\ncode 1\n', shell(arguments, streams))
        self.assertIn('code 0', shell('show tree', '2>&-'))


if __name__ == '__main__':
    unittest.main()
