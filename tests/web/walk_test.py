#!/usr/bin/env python3
"""One walk over all views and actions that are described, through the page's requests, as each account. It changes its
sandbox. PROGRAM SANDBOX PAGE"""
import unittest

from support import PageServer, sql

ACCOUNTS = ('operator', 'auditor', 'trainee', 'guard', 'deputy', 'visitor')
SCOPED = ('client', 'department', 'record')
PLAIN = {'text': 'x', 'password': 'p', 'day': '2026-01-31', 'address': '10.0.0.1', 'flag': 'yes', 'file_to_write': 'x.csv'}
# By logons, and by whoever looks at program runs.
CHANGED_BY_LOOKING = ('qd_removerecord_adminop', 'qd_removerecord_accountlog', 'qd_sys_accountman', 'qd_get_programe')
PARTS = {'fields', 'tree', 'table', 'text', 'notes', 'older', 'count', 'failures', 'files'}
# They take a department or a client.
EITHER = ('deployment', 'secure-application', 'export-rules')


class Walker:
    """An account, with an example of what a description takes."""

    def __init__(self, server, account):
        self.browser = server.browser(account=account)
        self.seen = {}
        answer = self.browser.post('describe')[1]
        self.views = {one['name']: one for one in answer['views']}
        self.actions = {one['name']: one for one in answer['actions']}

    def numbers(self, source):
        """What the account is shown of a view's key."""
        if source['view'] not in self.seen:
            page = self.browser.show(source['view'])[1]
            at = [one['name'] for one in page['table']['columns']].index(source['column']) if 'table' in page else 0
            self.seen[source['view']] = [row['cells'][at] for row in page.get('table', {'rows': []})['rows']]
        return self.seen[source['view']]

    def value(self, parameter):
        if 'source' in parameter:
            return (self.numbers(parameter['source']) or ['1'])[-1]
        if parameter['kind'] == 'number':
            return str(parameter['lowest'])
        if parameter['kind'] == 'choice':
            return parameter['choices'][0]['name']
        if parameter['kind'] == 'file_to_read':
            return self.browser.post('upload', b'x', Content_Type='application/octet-stream')[1]['file']
        return PLAIN.get(parameter['kind'], 'x')

    def example(self, description):
        needed = {one['name'] for one in description['parameters'] if one['required']}
        if description['name'] in EITHER:
            needed.add('department')
        return {one['name']: [self.value(one)] for one in description['parameters'] if one['name'] in needed}


class Walk(unittest.TestCase):
    def test_the_page_shows_and_changes_what_the_console_would(self):
        with PageServer() as server:
            root = Walker(server, 'admin')
            self.assertGreater(len(root.views), 20)
            names = [row[0] for row in sql("select table_name from information_schema.tables where "
                                           "table_schema='QDsoftdb'") if row[0].lower() not in CHANGED_BY_LOOKING]
            before = sql('checksum table ' + ','.join(names))
            for name in ACCOUNTS:
                with self.subTest(name):
                    walker = Walker(server, name)
                    self.see_views(root, walker)
                    self.try_actions(root, walker)
            self.assertEqual(before, sql('checksum table ' + ','.join(names)))
            self.see_views(root, root)
            self.do_actions(root)

    def see_views(self, root, walker):
        for name, view in root.views.items():
            with self.subTest(view=name):
                given = walker.example(view) if name in walker.views else root.example(view)
                status, page = walker.browser.post('show', {'view': name, 'given': given})
                if name not in walker.views:
                    self.assertEqual(403, status)
                    continue
                if status != 200:  # nothing of it is in the account's scope
                    self.assertEqual(422, status, page)
                    self.assertTrue(set(given), page)
                    continue
                self.assertLessEqual(set(page), PARTS)
                self.assertNotIn('failures', page)
                for row in page.get('table', {'rows': []})['rows']:
                    self.assertEqual(len(page['table']['columns']), len(row['cells']))
                self.name_what_is_outside(root, walker, 'show', 'view', view, given)

    def name_what_is_outside(self, root, walker, request, kind, description, given):
        for parameter in description['parameters']:
            if parameter['kind'] not in SCOPED or parameter['source']['view'] not in root.views:
                continue
            outside = set(root.numbers(parameter['source'])) - set(walker.numbers(parameter['source']))
            if walker is root or not outside:
                continue
            beside = dict(given)
            if description['name'] in EITHER:
                beside.pop('department')
            body = {kind: description['name'], 'given': {**beside, parameter['name']: [min(outside)]}}
            status, answer = walker.browser.post(request, body)
            self.assertEqual(422, status, (body, answer))
            self.assertIn('there is no', answer['failure'])

    def try_actions(self, root, walker):
        for name, action in root.actions.items():
            with self.subTest(action=name):
                if name not in walker.actions:
                    for request in ('form', 'start'):
                        self.assertEqual(403, walker.browser.post(request, {'action': name})[0])
                    continue
                # What it names of others' is what it may not have; an upload is its own.
                own = {one['name'] for one in action['parameters'] if one['kind'] == 'file_to_read'}
                given = {key: walker.example(action)[key] if key in own else value
                         for key, value in root.example(action).items()}
                for request in ('form', 'start'):
                    self.name_what_is_outside(root, walker, request, 'action', action, given)

    def do_actions(self, root):
        for name, action in root.actions.items():
            with self.subTest(action=name):
                root.seen.clear()
                given = root.example(action)
                formed, form = root.browser.post('form', {'action': name, 'given': given})
                self.assertIn(formed, (200, 400, 422), form)
                status, answer = root.browser.do(name, **{key.replace('-', '_'): value for key, value in given.items()})
                self.assertIn(status, (200, 400, 422), answer)
                if status == 200:
                    self.assertEqual((False, answer['total']), (answer['more'], len(answer['results'])))
                    if formed == 200:
                        self.assertTrue(action['asks'] or not form['confirmations'])
                    else:  # what cannot be asked about is not done either
                        self.assertEqual([False], [result['done'] for result in answer['results']])
        self.assertEqual(200, root.browser.show('self')[0])


if __name__ == '__main__':
    unittest.main()
