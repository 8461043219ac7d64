#!/usr/bin/env python3
"""The player's progress on the web page, in headless Chromium driven as a
person drives it: a game kept across a reload, a corrupt kept text that the
page passes over, the wins counted in the Statistics dialog, and the board
of the day, whose number is today's date and whose board is the native
solver's board of that seed.

Usage: progress_test.py SITE_DIR SOLVER ARTEFACTS_DIR [TEST...]
(the same arguments as page_test.py, whose helpers it uses)."""
import re
import subprocess
import sys
import unittest
import urllib.parse
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import page_test as page  # noqa: E402  (reads the same arguments)

from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

GAME_KEY = "dravoshpaths.game"
STATS_KEY = "dravoshpaths.stats"

# Every line the page writes with console.warn, kept in the page.
WATCH_WARNINGS = """
window.warnings = [];
const warn = console.warn.bind(console);
console.warn = (...args) => { window.warnings.push(args.map(String).join(' ')); warn(...args); };
"""

KEPT_GAME_WARNING = "Dravosh Paths: the kept game is not taken up again: "
KEPT_STATS_WARNING = "Dravosh Paths: the kept statistics are not read: "


def solver_board_and_path(solver, number):
    """The board that `dravoshpaths-solve --random --seed NUMBER` prints (rows
    of columns) and its final record's squares as (col, row) from 0."""
    out = subprocess.run([solver, "--random", "--seed", str(number), "--final"],
                         capture_output=True, text=True, check=True).stdout
    blocks = out.split("\n\n")
    board = [[int(v) for v in line.split()] for line in blocks[0].splitlines()]
    record = next(block for block in blocks if block.startswith("Longest path:"))
    path = [(int(col) - 1, int(row) - 1)
            for col, row in re.findall(r"\(\s*(\d+),\s*(\d+)\)", "\n".join(record.splitlines()[1:]))]
    return board, path


class ProgressTest(page.PageTest):
    """The page's own helpers (page_test.PageTest), each test from a page
    that keeps nothing yet."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH_WARNINGS})

    def setUp(self):
        self.forget_kept()

    # ---- helpers ----

    def open(self, query="", target=True):
        """The page, with what it kept before in this test."""
        super().open(query, target, fresh=False)

    def put(self, key, text):
        """A kept text written by hand, away from the page (on another file
        of the site), so that the page does not keep its own over it."""
        self.driver.get(self.base + "texts.json")
        self.driver.execute_script("localStorage.setItem(arguments[0], arguments[1])", key, text)

    def kept(self, key):
        return self.driver.execute_script("return localStorage.getItem(arguments[0])", key)

    def warnings(self):
        return self.driver.execute_script("return window.warnings")

    def reload(self, target=True):
        """The page loaded again; Target: until the board's longest length
        is known."""
        self.driver.refresh()
        self.wait_for(lambda d: d.execute_script("return document.body.dataset.ready === 'true'"))
        if target:
            self.wait_for(lambda d: re.match(r"(Longest path|Your path: \d+ of)", self.panel()))
        self.driver.execute_script(page.WATCH)

    def address_query(self):
        return urllib.parse.urlsplit(self.driver.current_url).query

    def trace(self, squares):
        for col, row in squares:
            self.cell(col, row).click()

    def win_with(self, squares):
        """The squares clicked in turn, a longest path: the time the win says."""
        self.wait_for(lambda d: self.panel().startswith("Longest path: "))
        self.trace(squares)
        self.wait_for(lambda d: self.panel().startswith("You found a longest path"))
        won = re.fullmatch(rf"You found a longest path: {len(squares)} squares in (\d+:\d\d)", self.panel())
        self.assertIsNotNone(won, self.panel())
        self.wait_for(lambda d: self.win_open())
        self.driver.find_element(By.ID, "win-stay").click()
        # The path found has lit up and is back in its tint.
        self.wait_for(lambda d: not d.execute_script(
            "return document.getElementById('board').classList.contains('flash')"))
        return won.group(1)

    def statistics(self):
        """The Statistics dialog opened with its button: what it says, as
        text."""
        self.click_button("Statistics")
        self.wait_for(lambda d: d.execute_script("return document.getElementById('statistics-dialog').open"))
        read = self.driver.execute_script("""
            const text = (id) => document.getElementById(id).textContent;
            const rows = (id) => [...document.getElementById(id).tBodies[0].rows].map(
                tr => [...tr.cells].map(c => c.textContent));
            const shown = (id) => document.getElementById(id).getClientRects().length > 0;
            return {solved: text('stats-solved'), run: text('stats-run'), longest: text('stats-longest-run'),
                    solvedLabel: text('stats-solved-label'), bests: rows('best-times'),
                    bestsShown: shown('best-times'), noBests: shown('no-best-times'),
                    times: rows('last-times'), timesCaption: text('last-times-caption'),
                    bars: document.querySelectorAll('#last-times-chart rect.bar').length,
                    chartHidden: document.getElementById('last-times-chart').getAttribute('aria-hidden'),
                    chartShown: shown('last-times-chart')};""")
        return read

    def close_statistics(self):
        self.driver.find_element(By.ID, "statistics-close").click()
        self.assertFalse(self.driver.execute_script("return document.getElementById('statistics-dialog').open"))

    # ---- tests ----

    def test_a_reload_keeps_the_game(self):
        self.open()
        self.trace([(0, 0), (1, 0), (1, 1)])  # 6, 8, 2
        self.assertEqual(self.panel(), "Your path: 3 of 20 squares")
        self.wait_for(lambda d: page.clock_seconds(self.clock()) >= 2)
        before = page.clock_seconds(self.clock())
        self.reload()
        self.assertEqual(self.board_shown(), page.BUILT_IN)
        self.assertEqual(self.panel(), "Your path: 3 of 20 squares")
        self.assertEqual(self.path_labels(), {
            (0, 0): "6, column 1, row 1, on your path, step 1 of 3",
            (1, 0): "8, column 2, row 1, on your path, step 2 of 3",
            (1, 1): "2, column 2, row 2, on your path, step 3 of 3"})
        # The clock goes on from where it was, and runs.
        after = page.clock_seconds(self.clock())
        self.assertGreaterEqual(after, before)
        self.wait_for(lambda d: page.clock_seconds(self.clock()) > after)
        # The built-in board's address stays the bare one; nothing is said.
        self.assertEqual(self.address_query(), "")
        self.assertEqual(self.warnings(), [])
        self.screenshot("progress-reloaded.png")
        # The path's history came back with it: Ctrl+Z takes the 2 back.
        self.keys("z", Keys.CONTROL)
        self.assertEqual(self.panel(), "Your path: 2 of 20 squares")

    def test_a_numbered_board_keeps_its_game_where_the_address_names_it(self):
        number = 12345
        board = page.dealt(number)
        second = (1, 0) if board[0][1] != board[0][0] else (0, 1)
        self.open(f"?board={number}")
        self.trace([(0, 0), second])
        self.assertRegex(self.panel(), r"^Your path: 2 of \d+ squares$")
        # A reload of its address: the game is there.
        self.reload()
        self.assertEqual(self.board_number(), f"Board {number}")
        self.assertEqual(set(self.path_labels()), {(0, 0), second})
        # The bare address: the kept game, and the address names its board.
        self.open("", target=False)
        self.wait_for(lambda d: self.panel().startswith("Your path: 2 of "))
        self.assertEqual(self.board_shown(), board)
        self.assertEqual(set(self.path_labels()), {(0, 0), second})
        self.wait_for(lambda d: page.address_board(d.current_url) == str(number))
        # Another board's address: that board, with no path.
        self.open("?board=54321")
        self.assertEqual(self.board_shown(), page.dealt(54321))
        self.assertEqual(self.path_labels(), {})

    def test_a_corrupt_kept_game_is_passed_over(self):
        self.open()
        self.trace([(1, 0), (0, 0)])  # 8, 6
        good = self.kept(GAME_KEY)
        self.assertTrue(good.startswith("dravoshpaths-game 1\n"), good)
        for name, text in (("nonsense", "not a kept game at all"),
                           ("empty", ""),
                           ("the statistics' text", "dravoshpaths-stats 1\nsolved 0\n"),
                           ("a value of 26", good.replace("row 6 8 18 ", "row 6 26 18 ", 1)),
                           ("cut short", good[:len(good) // 2])):
            with self.subTest(name):
                self.assertNotEqual(text, good)
                self.put(GAME_KEY, text)
                self.open()
                self.assertEqual(self.board_shown(), page.BUILT_IN)
                self.assertEqual(self.path_labels(), {})
                self.assertEqual(self.clock(), "")
                self.assertIsNone(self.address_problem())
                warnings = self.warnings()
                self.assertEqual(len(warnings), 1, warnings)
                self.assertTrue(warnings[0].startswith(KEPT_GAME_WARNING), warnings)
                self.assertNotIn("\n", warnings[0])
                # The page plays on, and keeps its own game again.
                self.cell(1, 0).click()
                self.assertEqual(self.panel(), "Your path: 1 of 20 squares")
                self.assertTrue(self.kept(GAME_KEY).startswith("dravoshpaths-game 1\n"))

    def test_corrupt_statistics_are_passed_over(self):
        self.put(STATS_KEY, "dravoshpaths-stats 1\nsolved many\n")
        self.open()
        read = self.statistics()
        self.assertEqual((read["solved"], read["run"], read["longest"]), ("0", "0", "0"))
        self.assertEqual(read["times"], [])
        warnings = self.warnings()
        self.assertEqual(len(warnings), 1, warnings)
        self.assertTrue(warnings[0].startswith(KEPT_STATS_WARNING), warnings)

    def test_a_win_is_counted_in_the_statistics(self):
        self.open()
        read = self.statistics()
        self.assertEqual((read["solvedLabel"], read["solved"], read["run"], read["longest"]),
                         ("Boards solved", "0", "0", "0"))
        self.assertEqual((read["bars"], read["chartShown"]), (0, False))
        self.close_statistics()

        # The small board, which has no number: a board solved, its time
        # among the last ones, no best time of a numbered board.
        self.open("?values=" + page.values_of(page.WIN_BOARD))
        first = self.win_with([(0, 1), (0, 0), (1, 0)])  # 1, 2, 3
        read = self.statistics()
        self.assertEqual(read["solved"], "1")
        self.assertEqual(read["times"], [["1", first]])
        self.assertEqual(read["timesCaption"], "Last solve times")
        self.assertEqual((read["bars"], read["chartHidden"], read["chartShown"]), (1, "true", True))
        self.assertEqual((read["bestsShown"], read["noBests"]), (False, True))
        self.close_statistics()

        # Board 7, its longest path as the native solver finds it: its best
        # time.
        board, path = solver_board_and_path(page.SOLVER, 7)
        self.open("?board=7", target=False)
        self.assertEqual(self.board_shown(), board)
        second = self.win_with(path)
        read = self.statistics()
        self.assertEqual(read["solved"], "2")
        self.assertEqual(read["bests"], [["7", second, "0"]])
        self.assertEqual(read["times"], [["1", first], ["2", second]])
        self.assertEqual(read["bars"], 2)
        self.assertEqual((read["run"], read["longest"]), ("0", "0"))
        self.screenshot("progress-statistics.png")
        self.close_statistics()
        # On a phone, dark: within the screen's width, every text readable.
        self.set_look("dark", width=390, height=844, mobile=True)
        self.statistics()
        right = self.driver.execute_script(
            "return document.getElementById('statistics-dialog').getBoundingClientRect().right")
        self.assertLessEqual(right, 390)
        ratio, where = self.driver.execute_script(page.CONTRAST)
        self.assertGreaterEqual(ratio, 4.5, where)
        self.screenshot("progress-statistics-phone-dark.png")
        self.close_statistics()

        # The statistics stay with the page: a reload, and they are there.
        self.reload(target=False)
        read = self.statistics()
        self.assertEqual((read["solved"], read["bests"]), ("2", [["7", second, "0"]]))
        self.assertEqual(self.warnings(), [])

    def test_the_board_of_the_day_is_todays_and_starts_a_run(self):
        self.open()
        # Today by the browser's own calendar, as the number YYYYMMDD.
        date = self.driver.execute_script(
            "const d = new Date(); return [d.getFullYear(), d.getMonth() + 1, d.getDate()]")
        number = date[0] * 10000 + date[1] * 100 + date[2]
        board, path = solver_board_and_path(page.SOLVER, number)
        self.click_button("Board of the Day")
        self.assertEqual(self.board_number(), f"Board {number}")
        self.assertEqual(self.board_shown(), board)
        self.wait_for(lambda d: page.address_board(d.current_url) == str(number))
        time_taken = self.win_with(path)
        read = self.statistics()
        after = self.driver.execute_script(
            "const d = new Date(); return [d.getFullYear(), d.getMonth() + 1, d.getDate()]")
        if after != date:
            self.skipTest("the day changed during the test")
        self.assertEqual((read["solved"], read["run"], read["longest"]), ("1", "1", "1"))
        self.assertEqual(read["bests"], [[str(number), time_taken, "0"]])
        self.screenshot("progress-daily.png")
        self.close_statistics()
        # The same board again the same day adds no day to the run.
        self.click_button("Board of the Day")
        self.win_with(path)
        read = self.statistics()
        self.assertEqual((read["solved"], read["run"], read["longest"]), ("2", "1", "1"))
        self.assertEqual(len(read["bests"]), 1)
        self.close_statistics()

    def test_the_buttons_wait_for_a_search(self):
        self.open()
        self.click_button("Search")
        self.assertFalse(self.driver.find_element(By.ID, "daily").is_enabled())
        # The statistics may be looked at during a search.
        self.assertTrue(self.driver.find_element(By.ID, "statistics").is_enabled())
        self.keys(Keys.ESCAPE)
        self.wait_for_search_end()
        self.assertTrue(self.driver.find_element(By.ID, "daily").is_enabled())


# page_test's own tests stay in page_test; here only the progress's.
for _name in [n for n in dir(page.PageTest) if n.startswith("test_")]:
    setattr(ProgressTest, _name, None)


if __name__ == "__main__":
    # Any further arguments name the tests to run.
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[4:]])
