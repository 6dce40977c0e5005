#!/usr/bin/env python3
"""The console's program as a shell sees it: exit codes, closed streams, pipes. PROGRAM WORKPLACE"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

TOOLS = pathlib.Path(__file__).resolve().parents[2] / 'sandbox'
SANDBOX = TOOLS / 'sandbox'
PROGRAM, WORKPLACE = sys.argv.pop(1), sys.argv.pop(1)


def shell(arguments, streams='', folder=None):
    """Runs it with the shell's redirections; its own exit code stands behind the error stream's last line."""
    command = f'exec 2>&1; {{ "$0" --workplace "$1" {arguments} {streams}; }} ; echo "code $?"'
    ran = subprocess.run(['bash', '-c', command, PROGRAM, WORKPLACE], capture_output=True, timeout=60, text=True,
                         cwd=folder, env={'PATH': '/usr/bin:/bin', 'LANG': 'C.UTF-8'})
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

    def test_a_backed_up_file_comes_whole_and_goes_where_it_may(self):
        reported = '../a/报告<1>.doc'.encode('gbk').hex()
        admin = pathlib.Path(WORKPLACE).parent / 'admin.cnf'
        subprocess.run(['mariadb', f'--defaults-file={admin}', 'QDsoftdb', '-e',
                        f"insert into sec_file_backup_list(ID,UID,FileName) values(1,1001,x'{reported}')"], check=True)
        with tempfile.TemporaryDirectory() as folder:
            files, here = pathlib.Path(folder, 'files'), pathlib.Path(folder, 'here')
            files.mkdir()
            here.mkdir()
            content = bytes(range(256)) * 999
            (files / '1.doc').write_bytes(content)
            server = subprocess.Popen([TOOLS / 'system-server', '--files', files, '--size-pause', '0.05'], text=True,
                                      stdout=subprocess.PIPE)
            try:
                server.stdout.readline()
                self.assertIn(f'报告1.doc, {len(content)} bytes\ncode 0', shell('fetch-backup 1', folder=here))
                self.assertIn('is there already', shell('fetch-backup 1', folder=here))
                self.assertIn('there is no backed-up file 2', shell('fetch-backup 2', folder=here))
                for account, said in (('visitor', 'there is no backed-up file 1'), ('guard', 'no right to the module')):
                    self.assertIn(said, shell(f'fetch-backup 1 --to x --as {account}', '<<<sandbox', folder=here))
                (files / '1.doc').unlink()
                self.assertIn('not fetched whole\n', shell('fetch-backup 1 --overwrite', folder=here))
            finally:
                server.terminate()
                server.communicate()
            self.assertEqual(['报告1.doc'], [path.name for path in here.iterdir()])
            self.assertEqual(content, (here / '报告1.doc').read_bytes())


if __name__ == '__main__':
    unittest.main()
