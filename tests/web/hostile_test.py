#!/usr/bin/env python3
"""Requests that no page makes. After each the server still serves. PROGRAM SANDBOX PAGE"""
import contextlib
import json
import socket
import time
import unittest

from support import PageServer, sql

LOGON = b'{"account":"admin","password":"sandbox"}'


class Hostile(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = cls.enterClassContext(PageServer())
        cls.browser = cls.server.browser(account='admin')

    def tearDown(self):
        self.assertEqual(200, self.browser.show('levels')[0])

    def raw(self, *pieces, pause=0.0, wait=20):
        """Sends the bytes as they are. Gives all that comes back until the server closes."""
        with contextlib.closing(socket.create_connection(('127.0.0.1', self.server.port), timeout=wait)) as connection:
            with contextlib.suppress(ConnectionError):
                for piece in pieces:
                    connection.sendall(piece)
                    time.sleep(pause)
            answer = b''
            with contextlib.suppress(ConnectionError):
                while more := connection.recv(65536):
                    answer += more
            return answer

    def head(self, target='/api/logon', method='POST', **changes):
        headers = {**self.browser.headers(Cookie=None, X_Consoledb_Token=None), 'Connection': 'close', **changes}
        lines = [f'{method} {target} HTTP/1.1'] + [f'{name}: {value}' for name, value in headers.items()]
        return ('\r\n'.join(lines) + '\r\n\r\n').encode()

    def test_files_of_the_page_and_no_others(self):
        for target in ('/../main.cpp', '/..%2f..%2fetc/passwd', '/%2e%2e/README.md', '//etc/passwd', '/index.html/',
                       '/./index.html', '/index.html%00', '/api/file/../QDSet.ini', '/api/file/', '/api/file/' + '0' * 32,
                       '/api/../index.html', '/index.html?/../../etc/passwd#', 'http://127.0.0.1/etc/passwd', '*', '\\'):
            with self.subTest(target):
                answer = self.raw(self.head(target, 'GET', Cookie=self.browser.cookie))
                self.assertRegex(answer, rb'^HTTP/1.1 (404|400)' if 'html?' not in target else b'^HTTP/1.1 200')
                self.assertNotIn(b'root:', answer)

    def test_names_and_origins_that_are_not_configured(self):
        for changes in ({'Host': 'evil.example'}, {'Host': 'evil.example', 'Origin': 'http://evil.example'},
                        {'Host': f'evil.example:{self.server.port}'}, {'Host': ''},
                        {'Host': f'127.0.0.1:{self.server.port}.evil.example'}, {'Host': '127.0.0.1'},
                        {'Origin': 'http://evil.example'}, {'Origin': 'null'}, {'Origin': None},
                        {'Origin': f'https://127.0.0.1:{self.server.port}'}, {'Sec_Fetch_Site': 'cross-site'},
                        {'Sec_Fetch_Site': 'same-site'}, {'X_Consoledb_Token': None}, {'X_Consoledb_Token': ''}):
            with self.subTest(changes):
                self.assertEqual(403, self.browser.post('show', {'view': 'levels'}, **changes)[0])
        self.assertEqual(403, self.browser.request('GET', '/', Host='evil.example')[0].status)
        self.assertRegex(self.raw(self.head('/', 'GET')[:-2] + b'Host: evil.example\r\n\r\n'), b'^HTTP/1.1 40[03]')

    def test_anothers_token_and_cookies_that_are_none(self):
        other = self.server.browser(account='operator')
        self.assertEqual(403, self.browser.post('show', {'view': 'levels'}, X_Consoledb_Token=other.token)[0])
        name, value = self.browser.cookie.split('=')
        for cookie in (name + '=', f'{name}={value[:-1]}', f'{name}={value}0', f'{name}={value.upper()}x',
                       f'{name}=x; {name}={value}', 'consoledb=' + value, '=;;=; ' + name, name + '=' + '%00' * 50):
            with self.subTest(cookie):
                status, answer = self.browser.post('show', {'view': 'levels'}, Cookie=cookie)
                self.assertEqual((401, 'none'), (status, answer['ended']))

    def test_what_is_sent_again_after_a_logoff(self):
        browser = self.server.browser(account='admin')
        cookie, token = browser.cookie, browser.token
        browser.post('logoff')
        for name, body in (('show', {'view': 'levels'}), ('session', {}), ('logoff', {}),
                           ('start', {'action': 'new-level', 'given': {'name': ['x']}})):
            status, answer = browser.post(name, body, Cookie=cookie, X_Consoledb_Token=token)
            self.assertEqual((401, 'logoff'), (status, answer['ended']))

    def test_bodies_of_wrong_types(self):
        deep = '[' * 50_000 + ']' * 50_000
        for name, body in (
                ('show', ''), ('show', '{'), ('show', '[]'), ('show', 'null'), ('show', '"x"'), ('show', deep),
                ('show', '{"view":"levels","more":' + deep + '}'), ('show', b'{"view":"\xff"}'), ('show', '{}'), ('show', '{"view":7}'),
                ('show', '{"view":"levels","given":[]}'), ('show', '{"view":"levels","given":{"sort":"id"}}'),
                ('show', '{"view":"levels","given":{"sort":[1]}}'), ('show', '{"view":"levels","given":{"sort":[["id"]]}}'),
                ('show', '{"view":"levels","given":{"nothing":["1"]}}'), ('show', '{"view":"nothing"}'),
                ('show', '{"view":"clients","given":{"department":["99999999999999999999"]}}'),
                ('show', json.dumps({'view': 'clients', 'given': {'where': ['user~\x1b[2J\n']}})),
                ('show', json.dumps({'view': 'find-clients', 'given': {'text': ['😀']}})),
                ('form', '{"action":"delete-clients"}'), ('form', '{"action":["delete-clients"]}'),
                ('form', json.dumps({'action': 'delete-clients', 'given': {'client': [str(n) for n in range(6000)]}})),
                ('start', '{"action":"rename-department","given":null}'), ('step', '{}'), ('step', '{"work":"1"}'),
                ('stop', '{"work":{}}'), ('logon', '{}'), ('logon', '{"account":1,"password":2}'),
                ('logon', '{"account":["admin"],"password":"sandbox"}'), ('logon', LOGON.decode()[:-1])):
            with self.subTest(name + ' ' + str(body)[:80]):
                self.assertIn(self.browser.post(name, body)[0], (400, 422))
        for body in ('{"view":"levels","language":7}', '{"view":"levels","language":"../zh","op":"logon"}'):
            self.assertEqual(200, self.browser.post('show', body)[0])
        self.assertEqual(404, self.browser.post('check')[0])
        self.assertEqual(404, self.browser.post('break', {'connection': 1})[0])

    def test_heads_and_bodies_that_are_too_large(self):
        long = b'x' * 70_000
        self.assertIn(b' 431 ', self.raw(self.head()[:-2] + b'X: ' + long + b'\r\n\r\n').split(b'\r\n')[0])
        self.assertIn(b' 431 ', self.raw(b'GET /' + long + b' HTTP/1.1\r\n\r\n').split(b'\r\n')[0])
        for name, size in (('logon', 3000), ('show', 1_100_000)):
            self.assertEqual(413, self.browser.post(name, b' ' * size)[0])
        chunks = (b'%x\r\n' % 60_000 + b' ' * 60_000 + b'\r\n') * 20
        self.assertIn(b' 413 ', self.raw(self.head(Transfer_Encoding='chunked').replace(b'_', b'-') + chunks)[:20])
        announced = {'Content_Type': 'application/octet-stream', 'Content_Length': str(65 << 20)}
        self.assertEqual(413, self.browser.post('upload?name=x', b'', **announced)[0])
        self.assertEqual(415, self.browser.post('upload?name=x', b'')[0])
        self.assertEqual(415, self.browser.post('show', '{"view":"levels"}', Content_Type='text/plain')[0])

    def test_requests_that_two_servers_would_split_differently(self):
        hidden = b'GET /api/file/x HTTP/1.1\r\n\r\n'
        length = str(len(LOGON)).encode()
        right = b'Content-Length: ' + length + b'\r\n'
        for added in (b'Content-Length: 0\r\n' + right, right + b'Transfer-Encoding: chunked\r\n',
                      right + b'Transfer-Encoding: xchunked\r\n', right + b'Transfer-Encoding : chunked\r\n',
                      b'Content-Length: +' + length + b'\r\n', b'Content-Length: %b %b\r\n' % (length, length),
                      right + b'Host : x\r\n', right + b' folded: x\r\n',
                      b'Content-Length: 99999999999999999999999\r\n', right + b'X: a\x00b\r\n'):
            with self.subTest(added):
                answer = self.raw(self.head(Connection='keep-alive')[:-2] + added + b'\r\n' + LOGON + hidden)
                self.assertRegex(answer, rb'^(HTTP/1.1 4(00|13) |$)')
                self.assertLessEqual(answer.count(b'HTTP/1.1'), 1)

    def test_pieces_and_pauses(self):
        whole = self.head(Content_Length=len(LOGON)).replace(b'Content_', b'Content-') + LOGON
        answer = self.raw(*(whole[at:at + 40] for at in range(0, len(whole), 40)), pause=0.002)
        self.assertTrue(answer.startswith(b'HTTP/1.1 200'), answer[:200])
        for method in ('PUT', 'DELETE', 'OPTIONS', 'HEAD', 'TRACE', 'CONNECT', 'BREW'):
            self.assertRegex(self.raw(self.head('/', method)), b'^HTTP/1.1 40[05]')
        for garbage in (b'\x16\x03\x01\x02\x00\x01\x00', b'\0' * 100 + b'\r\n\r\n', b'GET\r\n\r\n', b'\r\n' * 1000):
            self.assertNotIn(b' 200 ', self.raw(garbage + b'\r\n', b'', wait=25))

    def test_slow_clients_are_cut_off_and_do_not_keep_others_out(self):
        slow = [socket.create_connection(('127.0.0.1', self.server.port)) for _ in range(300)]
        begin = time.monotonic()
        for connection in slow:
            connection.sendall(b'POST /api/logon HTTP/1.1\r\nHost: x')
        self.assertEqual(200, self.browser.show('levels')[0])
        self.assertLess(time.monotonic() - begin, 5)
        slow[0].settimeout(25)
        slow[0].sendall(b'y')
        self.assertEqual(b'', slow[0].recv(1000))
        self.assertLess(time.monotonic() - begin, 20)
        for connection in slow:
            connection.close()

    def test_values_are_values(self):
        before = sql('checksum table QD_sys_AccountMan,QD_sys_DepartMent,QD_client_Info')
        for value in ("' or '1'='1", "x'; delete from QD_client_Info; -- ", "\\", "\\'", "慭' or 1=1 -- ", '%', "%' or 'a'='a"):
            for view, name in (('find-clients', 'text'), ('clients', 'where')):
                given = {name: [('user=' if name == 'where' else '') + value]}
                status, page = self.browser.post('show', {'view': view, 'given': given})
                self.assertEqual((200, []), (status, page['table']['rows']), value)
        self.assertEqual(before, sql('checksum table QD_sys_AccountMan,QD_sys_DepartMent,QD_client_Info'))

    def test_nothing_is_cached_and_scripts_are_the_pages_own(self):
        for method, path, body in (('GET', '/', None), ('POST', '/api/show', '{"view":"levels"}'), ('GET', '/x', None)):
            response, _ = self.browser.request(method, path, body)
            self.assertEqual('no-store', response.getheader('Cache-Control'))
            self.assertIn("default-src 'none'; script-src 'self'", response.getheader('Content-Security-Policy'))
            self.assertIn("frame-ancestors 'none'", response.getheader('Content-Security-Policy'))
            self.assertEqual('nosniff', response.getheader('X-Content-Type-Options'))


if __name__ == '__main__':
    unittest.main()
