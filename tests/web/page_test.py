#!/usr/bin/python3
"""The page in a real browser, over a real server and database. SERVER [--pictures FOLDER] [unittest's arguments]"""
import argparse
import csv
import os
import pathlib
import signal
import sys
import unittest
import urllib.parse

import openpyxl

sys.dont_write_bytecode = True
from page_world import Browser, Database, Keys, Server, until  # noqa: E402

HOSTILE = '<img src=x onerror=alert(1)>'
WORLD = argparse.Namespace()


def setUpModule():
    WORLD.database = Database(departments=200, clients=3000, records=2500)
    WORLD.database.rows(f"update QD_client_Info set UserName='{HOSTILE}',DepNameID=2 where HDID=1001")
    WORLD.server = Server(OPTIONS.server, WORLD.database)
    WORLD.browser = Browser(WORLD.server)


def tearDownModule():
    WORLD.browser.end()
    WORLD.server.end()
    WORLD.server.log.close()
    WORLD.database.end()


class PageTest(unittest.TestCase):
    def setUp(self):
        self.browser, self.database = WORLD.browser, WORLD.database
        self.browser.complaints()

    def tearDown(self):
        self.assertEqual([], self.browser.complaints())

    def picture(self, name, browser=None):
        (browser or self.browser).picture(OPTIONS.pictures, name)

    def another(self, **options):
        browser = Browser(WORLD.server, **options)
        self.addCleanup(browser.end)
        return browser


class Logon(PageTest):
    def test_a_wrong_password_is_refused_and_the_right_one_opens_what_the_link_names(self):
        browser = self.another()
        browser.go('#view=levels')
        browser.give('admin', 'wrong')
        browser.see('.failure', 'no account has the name "admin" and this password')
        self.assertEqual('', browser.see('#password').get_attribute('value'))
        self.picture('refused')
        browser.fill('#password', 'sandbox' + Keys.ENTER)
        browser.see('h1', 'Security levels')
        browser.click('.account', 'admin')
        browser.click('.menu .entry', 'Log off')
        browser.see('.note', 'You have logged off')
        browser.driver.refresh()
        browser.see('#account')

    def test_both_languages(self):
        browser = self.another(languages='zh-CN,zh')
        browser.go()
        browser.see('button', '登录')
        browser.log_on('admin', '#view=clients')
        browser.see('h1', '终端')
        browser.see('.table .head', '部门')
        self.picture('chinese', browser)
        browser.click('.top .languages button', 'English')
        browser.see('h1', 'Clients')
        browser.see('.viewlist', 'File operations')
        browser.driver.refresh()
        browser.see('h1', 'Clients')
        self.assertEqual('en', browser.run('return document.documentElement.lang'))


class Organisation(PageTest):
    def test_departments_open_and_what_is_seen_alone_is_in_the_document(self):
        browser = self.browser
        browser.log_on('admin')
        total = self.database.value('select count(*) from QD_client_Info join QD_sys_DepartMent on ID=DepNameID')
        browser.see('.organisation .item.whole .count', f'{int(total):,}')
        department, name = self.database.rows('select D.ID,DepName from QD_sys_DepartMent D join QD_client_Info on DepNameID=D.ID '
                                              'where ParentsDepID=0 order by D.ID limit 1')[0]
        own = self.database.value(f'select count(*) from QD_client_Info where DepNameID={department}')
        browser.click('.organisation .item', name)
        browser.see('.where', name)
        browser.click('label.flag', 'With the departments below')
        browser.counts(f'{own} rows in all')
        browser.driver.back()
        until(lambda: 'below=yes' in browser.driver.current_url, 'the way back')

        browser.go('#view=tree')
        browser.see('.content .outline .item')
        items = browser.run('return document.querySelector(".content .outline .rows").offsetHeight / 26')
        self.assertGreater(items, 2900)
        self.assertLess(len(browser.all('.item')), 150)

    def test_search_finds_by_address_and_name_and_shows_a_clients_text_as_text(self):
        browser = self.browser
        browser.log_on('admin')
        address, user = self.database.rows("select IP,UserName from QD_client_Info where HDID=1077")[0]
        browser.fill('.organisation input', address)
        browser.click('.organisation .item', user)
        browser.see('.fields', address)
        browser.see('.where', user)
        self.picture('client')
        browser.fill('.organisation input', 'img src')
        browser.click('.organisation .item', HOSTILE)
        browser.see('.fields', HOSTILE)
        self.assertEqual([], browser.all('img'))


class Lists(PageTest):
    def test_newest_first_then_older_then_a_day(self):
        browser = self.browser
        browser.log_on('admin', '#view=audit+files')
        expected = [row[0] for row in self.database.rows('select ID from QD_Get_FileOp order by nTime desc,ID desc')]
        browser.counts('1,000 rows · there are older ones')
        self.assertEqual(expected[:20], browser.rows('Number')[:20])
        self.assertLess(len(browser.all('.table .row')), 80)
        self.picture('records')
        browser.click('.foot button', 'Older')
        browser.counts('2,000 rows')
        browser.run('const table = document.querySelector(".table"); table.scrollTop = table.scrollHeight')
        browser.counts('2,500 rows in all')
        browser.run('const table = document.querySelector(".table"); table.scrollTop = table.scrollHeight')
        until(lambda: browser.rows('Number')[-1] == expected[-1], 'the oldest row')

        day = self.database.value('select date(nTime) from QD_Get_FileOp order by nTime limit 1200,1')
        browser.go(f'#view=audit+files&to={day}')
        until(lambda: browser.rows('Time') and browser.rows('Time')[0].startswith(day), f'the day {day}')

    def test_filter_sort_columns_and_the_way_back(self):
        browser = self.browser
        browser.log_on('admin', '#view=clients')
        browser.fill('.filters input[type=search]', '1042')
        browser.counts('contain “1042”')
        browser.go('#view=audit+files')
        browser.counts('1,000 rows')
        browser.click('.foot button', 'How many are there?')
        browser.counts('2,500 rows match')
        found = self.database.value("select count(*) from QD_Get_FileOp where FileName like '%年度预算%'")
        browser.fill('.filters input[type=search]', '年度预算' + Keys.ENTER)
        browser.counts(f'{int(found):,} rows in all')
        self.assertIn('search=年度预算', urllib.parse.unquote(browser.driver.current_url))
        browser.driver.back()
        browser.counts('1,000 rows')
        browser.click('.add', 'Condition')
        browser.see('.condition select').send_keys('File', Keys.TAB, Keys.TAB, '年度预算', Keys.ENTER)
        browser.counts(f'{int(found):,} rows in all')
        self.assertEqual({'D:\\资料\\年度预算.xls'}, set(browser.rows('File')))
        self.assertIn('where=file~年度预算', urllib.parse.unquote(browser.driver.current_url))
        browser.click('.head .sort', 'HDID')
        until(lambda: 'sort=hdid' in browser.driver.current_url, 'the order in the address')
        browser.counts('rows in all')
        until(lambda: browser.rows('HDID') == sorted(browser.rows('HDID')) and browser.rows('HDID'), 'the order')
        browser.click('.tools button', 'Columns')
        browser.click('.menu label', 'Operation')
        self.assertNotIn('Operation', browser.texts('.head .cell'))
        browser.click('.menu label', 'Operation')
        browser.press(Keys.ESCAPE)
        browser.driver.back()
        browser.driver.back()
        browser.counts('1,000 rows')
        browser.driver.forward()
        browser.see('.chip', '年度预算')

    def test_an_export_holds_the_whole_filter(self):
        browser = self.browser
        day = self.database.value('select date(nTime) from QD_Get_Print order by nTime limit 1200,1')
        rows = self.database.rows(f"select ID,DocName from QD_Get_Print where date(nTime)='{day}' order by nTime desc,ID desc")
        browser.log_on('admin', f'#view=audit+prints&from={day}&to={day}')
        browser.counts(f'{len(rows)} rows in all')
        for kind in ('csv', 'xlsx'):
            browser.click('.tools button', 'Export')
            browser.click('.menu .entry', f'Export as .{kind}')
        with open(browser.file('audit-prints.csv'), encoding='utf-8-sig', newline='') as file:
            table = list(csv.reader(file))
        sheet = openpyxl.load_workbook(browser.file('audit-prints.xlsx')).active
        for read in (table, [[str(cell) for cell in row] for row in sheet.iter_rows(values_only=True)]):
            self.assertEqual([row[0] for row in rows], [line[0] for line in read[1:]])
            self.assertEqual(rows[0][1], read[1][5])
        self.assertIn('to audit-prints.xlsx', browser.see('.note', 'ows written').text)


class Changes(PageTest):
    def test_an_edit_stands_in_the_database_and_in_the_operation_log(self):
        browser = self.browser
        before = self.database.value('select UserName from QD_client_Info where HDID=1042')
        browser.log_on('admin', '#view=client&client=1042')
        browser.see('.fields', before)
        browser.click('.where button')
        browser.click('.menu .entry', 'Change a client')
        until(lambda: browser.see('dialog input[name=user]').get_attribute('value') == before, 'what stands')
        browser.see('dialog .targets', before)
        browser.fill('dialog input[name=user]', '新名字')
        browser.see('dialog .now', f'Now: {before}')
        self.picture('form')
        browser.press(Keys.ENTER)
        browser.see('.fields', '新名字')
        self.assertEqual('新名字', self.database.value('select UserName from QD_client_Info where HDID=1042'))
        browser.go('#view=audit+operations')
        browser.see('.table .row[data-index="0"]', '修改用户信息')

    def test_twenty_rows_at_once_of_which_one_fails(self):
        browser = self.browser
        browser.log_on('admin', '#view=departments&where=id>%3D101&where=id<%3D120')
        browser.counts('20 rows in all')
        browser.click('.table .row[data-index="0"]')
        browser.chord(Keys.CONTROL, 'a')
        browser.click('.foot button', 'Move departments')
        browser.see('dialog .lookup input').send_keys('105')
        browser.press(Keys.ENTER, Keys.ENTER)
        browser.see('dialog .counted', '19 done, 1 failed')
        browser.see('.results li.failed', 'does not go below itself')
        self.picture('results')
        self.assertEqual(1 + len(browser.all('.results .done')), len(browser.all('.results li')))
        self.assertEqual('19', self.database.value('select count(*) from QD_sys_DepartMent where ParentsDepID=105 and ID between 101 and 120'))
        browser.press(Keys.ESCAPE)
        browser.gone('dialog')

    def test_what_will_be_lost_is_said_before(self):
        browser = self.browser
        browser.log_on('admin', '#view=clients&where=hdid<1013&where=hdid>1010')
        browser.click('.table .row[data-index="0"]')
        browser.click('.table .row[data-index="1"]', '', Keys.SHIFT)
        browser.click('.foot button', 'Delete clients')
        browser.see('.lost', 'removable-storage and antivirus policies')
        self.picture('question')
        browser.press(Keys.ESCAPE)
        browser.gone('dialog')
        self.assertEqual('2', self.database.value('select count(*) from QD_client_Info where HDID in (1011,1012)'))
        browser.click('.foot button', 'Delete clients')
        browser.click('dialog .next', 'Delete clients (2)')
        browser.see('.empty', 'There is nothing here')
        self.assertEqual('0', self.database.value('select count(*) from QD_client_Info where HDID in (1011,1012)'))


class Scope(PageTest):
    def test_two_administrators_see_what_is_theirs(self):
        browser, other = self.browser, self.another()
        browser.log_on('admin', '#view=clients')
        other.log_on('operator', '#view=clients')
        own = int(self.database.value('select count(*) from QD_client_Info where DepNameID in (2,3)'))
        other.counts(f'{own} rows in all')
        other.see('.organisation .item.whole .count', f'{own}')
        self.assertEqual(3, len(other.all('.organisation .item')))
        self.assertNotIn('Accounts', other.text('.viewlist'))
        outside = self.database.value('select HDID from QD_client_Info where DepNameID not in (2,3) order by HDID limit 1')
        other.go(f'#view=client&client={outside}')
        other.see('.content .failure', f'There is no client {outside}')
        browser.go(f'#view=client&client={outside}')
        browser.see('.fields', outside)

    def test_an_account_that_loses_a_department_logs_on_again(self):
        browser = self.browser
        browser.log_on('operator', '#view=clients')
        browser.click('.table .row[data-index="0"]')
        browser.click('.foot button', 'Give clients')
        browser.see('dialog .lookup input').send_keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ENTER)
        self.database.rows('delete from QD_sys_AccountMan_Power where AccountID=2 and DepID=3')
        self.addCleanup(self.database.rows, 'insert into QD_sys_AccountMan_Power(AccountID,DepID) values(2,3)')
        browser.click('dialog .next')
        browser.see('.card .note', 'departments of this account were changed')
        browser.give('operator', 'sandbox')
        browser.counts(self.database.value('select count(*) from QD_client_Info where DepNameID=2') + ' rows in all')


class Failures(PageTest):
    def test_a_worker_that_dies_in_the_middle_ends_its_session_alone(self):
        browser, other = self.browser, self.another()
        other.log_on('admin', '#view=levels')
        others = set(WORLD.server.workers())
        browser.log_on('admin', '#view=clients&where=hdid<1200')
        browser.click('.table .row[data-index="0"]')
        browser.chord(Keys.CONTROL, 'a')
        browser.click('.foot button', 'Move clients')
        browser.see('dialog .lookup input').send_keys('2', Keys.ENTER)
        with self.database.locked('QD_client_Info'):
            browser.click('dialog .next')
            browser.see('dialog .stop')
            worker = set(WORLD.server.workers()) - others
            os.kill(worker.pop(), signal.SIGKILL)
            browser.see('.card .note', 'If a change was under way, look whether it was made')
        rows = other.see('.foot .counts').text
        other.click('.tools .again')
        other.counts(rows)
        browser.give('admin', 'sandbox')
        browser.see('h1', 'Clients')

    def test_after_the_server_was_started_anew_one_logs_on_again_and_is_told_so(self):
        browser = self.browser
        browser.log_on('admin', '#view=persons')
        browser.see('.table .row[data-index="0"]')
        WORLD.server.end()
        browser.click('.tools .again')
        browser.see('.failure', 'The server does not answer')
        browser.driver.get_log('browser')  # of the connection that was refused
        WORLD.server.start()
        browser.click('.failure button', 'Try again')
        browser.see('.card .note', 'The server was started anew')
        browser.give('admin', 'sandbox')
        browser.see('h1', 'Responsible persons')


class Reach(PageTest):
    def test_by_keyboard_alone(self):
        browser = self.browser
        browser.go()
        browser.driver.delete_all_cookies()
        browser.driver.refresh()
        browser.see('#account')
        browser.press('admin', Keys.TAB, 'sandbox', Keys.ENTER)
        browser.see('.table .row[data-index="0"]')
        focused = lambda selector: browser.run('return document.activeElement.matches(arguments[0])', selector)
        def tab_to(selector):
            for _ in range(60):
                if focused(selector):
                    seen = browser.run('const style = getComputedStyle(document.activeElement), around = getComputedStyle(document.activeElement.parentElement, "::after");'
                                       'return style.outlineStyle !== "none" || around.borderTopStyle === "solid"')
                    self.assertTrue(seen, f'the focus on {selector} is not seen')
                    return
                browser.press(Keys.TAB)
            self.fail(f'no way by the tab key to {selector}')
        tab_to('.organisation [role=tree]')
        browser.press(Keys.ARROW_DOWN, Keys.ENTER)
        browser.see('.where')
        tab_to('.table')
        browser.press(Keys.HOME, Keys.ARROW_DOWN)
        browser.chord(Keys.SHIFT, Keys.ARROW_DOWN)
        browser.see('.foot', '2 selected')
        browser.press(Keys.ARROW_DOWN, Keys.ENTER)
        browser.see('.details', 'Address')
        tab_to('.details .buttons button')
        browser.press(Keys.ENTER)
        browser.see('dialog input[name=user]')
        browser.press(Keys.ESCAPE)
        browser.gone('dialog')
        self.assertTrue(focused('.details .buttons button'))

    def test_at_360_pixels(self):
        browser = self.another(size=(360, 740))
        browser.log_on('admin', '#view=audit+files&department=2&below=yes')
        browser.counts('rows')
        self.picture('narrow', browser)
        browser.click('.top .drawer.organisation')
        browser.click('.organisation .item', self.database.value('select DepName from QD_sys_DepartMent where ID=1'))
        browser.click('.top .drawer.views')
        browser.click('.viewlist a', 'Prints')
        browser.see('h1', 'Prints')
        browser.see('.table .row .label', 'Document')
        wide = browser.run('return [...document.querySelectorAll(".heading, .filters, .foot, .table, .row, h1")]'
                           '.filter((one) => one.getBoundingClientRect().right > 361).map((one) => one.className)')
        self.assertEqual([], wide)
        browser.prefer('dark')
        browser.run('document.querySelector(".table .row[data-index=\'1\']").dispatchEvent(new MouseEvent("dblclick", {bubbles: true}))')
        browser.see('.details', 'Document')
        self.picture('narrow-dark', browser)
        self.assertEqual('rgb(27, 34, 41)', browser.run('return getComputedStyle(document.querySelector(".main-pane")).backgroundColor'))


if __name__ == '__main__':
    arguments = argparse.ArgumentParser(description=__doc__)
    arguments.add_argument('server', type=pathlib.Path)
    arguments.add_argument('--pictures', type=pathlib.Path)
    OPTIONS, rest = arguments.parse_known_args()
    unittest.main(argv=sys.argv[:1] + rest)
