#!/usr/bin/env python3
"""Sessions of the page: how they begin, what they may, why they end. PROGRAM SANDBOX PAGE"""
import os
import pathlib
import signal
import subprocess
import tempfile
import threading
import time
import unittest

from support import PageServer, cells, sql


class Logon(unittest.TestCase):
    def test_name_and_password_open_a_session_and_nothing_else_does(self):
        with PageServer() as server:
            browser = server.browser()
            self.assertEqual('none', browser.show('tree')[1]['ended'])
            for account, password in (('admin', 'wrong'), ('nobody', 'sandbox'), ("' or '1'='1", 'x'), ('', '')):
                self.assertEqual(403, browser.log_on(account, password)[0])
            status, answer = browser.log_on('operator')
            self.assertEqual((200, 'operator', 2), (status, answer['account'], answer['id']))
            self.assertIn('table', browser.show('clients')[1])
            self.assertEqual(403, browser.show('accounts')[0])
            self.assertEqual(200, browser.post('logoff')[0])
            self.assertEqual('none', browser.show('clients')[1]['ended'])

    def test_cookie_is_for_this_server_alone(self):
        with PageServer() as server:
            response, _ = server.browser().request('POST', '/api/logon', '{"account":"admin","password":"sandbox"}')
            cookie = response.getheader('Set-Cookie')
            self.assertRegex(cookie, f'^consoledb_{server.port}=[0-9a-f]{{64}}; Path=/; HttpOnly; SameSite=Strict$')

    def test_attempts_slow_down_by_account_and_by_address(self):
        with PageServer() as server:
            browser = server.browser()
            statuses = [browser.log_on('auditor', 'wrong')[0] for _ in range(6)]
            self.assertEqual([403, 403, 403, 429, 429, 429], statuses)
            self.assertGreater(browser.log_on('AUDITOR ', 'sandbox')[1]['seconds'], 0)
            self.assertEqual(200, browser.log_on('operator')[0])
            for number in range(12):
                last = server.browser(source='127.0.0.9').log_on(f'guess{number}', 'x')[0]
            self.assertEqual(429, last)
            self.assertEqual(200, server.browser().log_on('operator')[0])

    def test_logon_and_what_failed_stand_in_the_operation_log(self):
        with PageServer() as server:
            server.browser(source='127.0.0.5').log_on('nobody\n', 'x')
            server.browser(source='127.0.0.5').log_on('王某', 'x')
            browser = server.browser(source='127.0.0.6', account='admin')
            _, page = browser.show('audit operations', limit=2)
            self.assertEqual(['admin [127.0.0.6]', '王某 [127.0.0.5]'], cells(page, 'object'))
            self.assertEqual(['1', '0'], cells(page, 'account_id'))

    def test_no_more_sessions_than_allowed(self):
        with PageServer('--sessions', '2') as server:
            first, second = (server.browser(account='admin') for _ in range(2))
            self.assertEqual(503, server.browser().log_on('admin')[0])
            first.post('logoff')
            self.assertEqual(200, server.browser().log_on('admin')[0])
            self.assertEqual(200, second.show('self')[0])


class Ends(unittest.TestCase):
    def tearDown(self):
        sql("replace into QD_sys_AccountMan(ID,Name,Pass,Type,SysModule,Remark) "
            "values(4,'trainee','sandbox',2,2,'尚未授权'); delete from QD_sys_AccountMan_Power where AccountID=4")

    def test_any_change_of_the_account_ends_its_session_before_it_changes_anything(self):
        changes = ("update QD_sys_AccountMan set Name='trainee2' where ID=4",
                   "update QD_sys_AccountMan set Pass='other' where ID=4",
                   "update QD_sys_AccountMan set Type=4 where ID=4",
                   "update QD_sys_AccountMan set SysModule=3 where ID=4",
                   "insert into QD_sys_AccountMan_Power(AccountID,DepID) values(4,2)",
                   "delete from QD_sys_AccountMan where ID=4")
        with PageServer() as server:
            for change in changes:
                with self.subTest(change):
                    browser = server.browser(account='trainee')
                    self.assertEqual(422, browser.do('rename-department', department=2, name='x')[0])
                    sql(change)
                    status, answer = browser.do('rename-department', department=2, name='x')
                    self.assertEqual((401, 'account'), (status, answer['ended']))
                    self.assertEqual('account', browser.show('clients')[1]['ended'])
                    self.tearDown()

    def test_a_change_that_was_begun_and_a_view_that_changes_end_it_too(self):
        with PageServer() as server:
            for way in ('a step', 'a view'):
                with self.subTest(way):
                    browser = server.browser(account='operator')
                    given = {'client': [cells(browser.show('clients')[1], 'hdid')[0]], 'remark': ['late']}
                    work = browser.post('start', {'action': 'edit-client', 'given': given})[1]['work']
                    sql("update QD_sys_AccountMan set Pass='other' where ID=2")
                    status, answer = (browser.post('step', {'work': work, 'from': 0}) if way == 'a step' else
                                      browser.show('audit runs'))
                    sql("update QD_sys_AccountMan set Pass='sandbox' where ID=2")
                    self.assertEqual((401, 'account'), (status, answer['ended']))
            self.assertEqual([], sql("select HDID from QD_client_Info where CliRemark='late'"))

    def test_whoever_only_reads_is_looked_at_as_well(self):
        with PageServer('--check', '1') as server:
            browser = server.browser(account='trainee')
            time.sleep(1.5)
            self.assertEqual(200, browser.show('clients')[0])
            sql("update QD_sys_AccountMan set Pass='other' where ID=4")
            time.sleep(1.5)
            self.assertEqual('account', browser.show('clients')[1]['ended'])

    def test_idle_sessions_end_with_their_folders(self):
        with PageServer('--check', '1', '--idle', '2') as server:
            browser = server.browser(account='admin')
            self.assertEqual(1, len(server.folders()))
            time.sleep(3.5)
            self.assertEqual('idle', browser.show('clients')[1]['ended'])
            self.assertEqual([], server.folders())

    def test_a_worker_that_dies_is_one_administrators(self):
        with PageServer() as server:
            first, second = (server.browser(account='admin') for _ in range(2))
            workers = subprocess.run(['pgrep', '-P', str(server.process.pid)], capture_output=True, text=True).stdout
            os.kill(min(map(int, workers.split())), signal.SIGKILL)
            status, answer = first.show('clients')
            self.assertEqual((401, 'worker'), (status, answer['ended']))
            self.assertEqual(200, second.show('clients')[0])

    def test_workers_end_with_a_server_that_is_killed(self):
        with PageServer() as server:
            server.browser(account='admin')
            worker = subprocess.run(['pgrep', '-P', str(server.process.pid)], capture_output=True, text=True).stdout
            server.process.kill()
            for _ in range(100):
                time.sleep(0.02)
                if not pathlib.Path('/proc', worker.strip()).exists():
                    return
            self.fail('the worker runs on')


class Work(unittest.TestCase):
    def test_an_action_on_many_goes_step_by_step_and_stops(self):
        with PageServer() as server:
            browser = server.browser(account='operator')
            clients = cells(browser.show('clients')[1], 'hdid')
            given = {'client': clients, 'person': ['2']}
            _, work = browser.post('start', {'action': 'assign-clients', 'given': given})
            self.assertEqual(len(clients), work['total'])
            _, stopped = browser.post('stop', {'work': work['work'], 'from': 0})
            self.assertEqual((0, False), (stopped['done'], stopped['more']))
            _, done = browser.do('assign-clients', client=clients, person=2)
            self.assertEqual([True] * len(clients), [result['done'] for result in done['results']])
            self.assertEqual([], browser.post('step', {'work': done['work'], 'from': len(clients)})[1]['results'])
            self.assertEqual(422, browser.post('step', {'work': work['work'], 'from': 0})[0])
            line = sql('select OpObject from QD_RemoveRecord_AdminOp order by ID desc limit 1')[0][0]
            self.assertRegex(line, r' \[127\.0\.0\.1\]$')

    def test_a_line_that_the_module_writes_is_followed_by_one_with_the_address(self):
        with PageServer() as server:
            browser = server.browser(source='127.0.0.7', account='admin')
            self.assertTrue(browser.do('rename-department', department=12, name='改名')[1]['results'][0]['done'])
            lines = sql('select OpType,OpObject from QD_RemoveRecord_AdminOp order by ID desc limit 2')
            self.assertEqual('操作来源', lines[0][0])
            self.assertIn('[127.0.0.7]', lines[0][1])
            self.assertEqual('重命名部门', lines[1][0])

    def test_a_long_view_is_broken_off_and_the_session_goes_on(self):
        with PageServer() as server:
            browser = server.browser(account='admin')
            blocker = threading.Thread(target=sql, args=('lock tables QD_client_Info write; select sleep(5);',))
            blocker.start()
            time.sleep(0.5)
            answers = []
            reader = threading.Thread(target=lambda: answers.append(browser.post('show', {'view': 'clients', 'reading': 7})))
            reader.start()
            time.sleep(0.5)
            self.assertEqual(200, browser.post('stop', {'reading': 8})[0])  # another tab's
            reader.join(timeout=0.3)
            self.assertTrue(reader.is_alive())
            self.assertEqual(200, browser.post('stop', {'reading': 7})[0])
            reader.join(timeout=3)
            self.assertFalse(reader.is_alive())
            self.assertIn('interrupted', str(answers[0]))
            self.assertEqual(200, browser.show('levels')[0])
            blocker.join()


    def test_a_long_export_goes_step_by_step_and_leaves_nothing_when_it_is_stopped(self):
        sql("insert into QD_Get_FileOp(HDID,nTime,FileName) "
            "select 1001,'2020-01-01'+interval seq second,'long' from seq_1_to_2500")
        self.addCleanup(sql, "delete from QD_Get_FileOp where FileName='long'")
        with PageServer() as server:
            browser = server.browser(account='admin')
            for way in ('step', 'stop'):
                blocker = threading.Thread(target=sql, args=('lock tables QD_Get_FileOp write; select sleep(1);',))
                blocker.start()
                time.sleep(0.5)
                _, answer = browser.show('audit files', to='2020-01-02', export='long.csv')
                blocker.join()
                showing = answer['showing']
                while 'showing' in answer:
                    _, answer = browser.post(way, {'showing': showing})
                if way == 'step':
                    _, data = browser.request('GET', '/api/file/' + answer['files'][0]['file'])
                    self.assertEqual(2501, data.count(b'\n'))
                else:
                    self.assertNotIn('files', answer)
                self.assertEqual(422, browser.post('step', {'showing': showing})[0])


class Files(unittest.TestCase):
    def test_what_a_view_writes_is_the_sessions_alone(self):
        with PageServer() as server:
            browser, other = (server.browser(account='admin') for _ in range(2))
            for ending, start in (('csv', b'\xef\xbb\xbfHDID'), ('xlsx', b'PK')):
                _, page = browser.show('clients', export=f'清单/../x.{ending}')
                made = page['files'][0]
                response, data = browser.request('GET', '/api/file/' + made['file'])
                self.assertEqual(made['size'], len(data))
                self.assertTrue(data.startswith(start))
                self.assertEqual('attachment', response.getheader('Content-Disposition'))
                self.assertEqual(404, other.request('GET', '/api/file/' + made['file'])[0].status)
            self.assertEqual(400, browser.show('clients', export='list.ods')[0])

    def test_uploads_go_into_the_sessions_folder_whatever_they_are_called(self):
        with PageServer() as server:
            browser = server.browser(account='admin')
            status, answer = browser.post('upload?name=../../%2e%2e/%e8.ini', b'\0' * 3_000_000,
                                          Content_Type='application/octet-stream', Expect='100-continue')
            self.assertEqual(200, status)
            files = list((server.folders()[0] / 'in' / answer['file']).iterdir())
            self.assertEqual([3_000_000], [file.stat().st_size for file in files])
            browser.post('logoff')
            self.assertEqual([], server.folders())


class Elsewhere(unittest.TestCase):
    def test_only_the_named_proxy_is_believed(self):
        with PageServer('--proxy', '127.0.0.2', '--name', 'console.example:8443') as server:
            for source, scheme, seen in (('127.0.0.2', 'https', '10.9.8.7'), ('127.0.0.3', 'http', '127.0.0.3')):
                browser = server.browser(source=source)
                forwarded = {'X_Forwarded_For': '6.6.6.6, ::ffff:10.9.8.7', 'X_Forwarded_Proto': 'https',
                             'Origin': scheme + '://console.example:8443'}
                response, _ = browser.request('POST', '/api/logon', '{"account":"admin","password":"sandbox"}',
                                              **forwarded)
                self.assertEqual(200, response.status)
                self.assertEqual(scheme == 'https', 'Secure' in response.getheader('Set-Cookie'))
                self.assertEqual([[f'admin [{seen}]']],
                                 sql('select OpObject from QD_RemoveRecord_AdminOp order by ID desc limit 1'))

    def test_in_clear_text_over_the_network_the_proxy_alone_is_served(self):
        with PageServer('--proxy', '127.0.0.2', '--name', 'Console.example:8443', at='0.0.0.0') as server:
            self.assertEqual(200, server.browser(source='127.0.0.2').request('GET', '/')[0].status)
            with self.assertRaises(ConnectionError):
                server.browser(source='127.0.0.3').request('GET', '/')

    def test_with_a_certificate_it_speaks_tls(self):
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run(['openssl', 'req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-subj', '/CN=localhost',
                            '-keyout', folder + '/key', '-out', folder + '/certificate'], check=True,
                           capture_output=True)
            with PageServer('--certificate', folder + '/certificate', '--key', folder + '/key') as server:
                self.assertEqual('https', server.scheme)
                response, _ = server.browser().request('POST', '/api/logon',
                                                       '{"account":"admin","password":"sandbox"}')
                self.assertTrue(response.getheader('Set-Cookie').endswith('; Secure'))


if __name__ == '__main__':
    unittest.main()
