#!/usr/bin/env python3
"""The web page in headless Chromium, driven as a person drives it: real
clicks, touches and keys through the browser's own input, the page read
through the browser's accessibility tree, its screenshots at phone and
desktop sizes, light and dark, and its printed sheet as a PDF.

Usage: page_test.py SITE_DIR SOLVER ARTEFACTS_DIR
The site is served on a loopback port by this test itself."""
import base64
import contextlib
import functools
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.support.ui import WebDriverWait

SITE = Path(sys.argv[1])
SOLVER = sys.argv[2]
ARTEFACTS = Path(sys.argv[3])
TRANSLATIONS = Path(__file__).resolve().parents[2] / "translations"
# Generous: the waits are for events (a text appearing), never timings.
WAIT = 120

# The built-in board, row 1 first: the puzzle as the book prints it.
BUILT_IN = [
    [6, 8, 18, 15, 24, 20, 2, 20],
    [6, 2, 15, 2, 17, 15, 3, 7],
    [0, 11, 18, 16, 20, 15, 1, 11],
    [6, 2, 6, 13, 4, 17, 20, 16],
    [5, 12, 7, 2, 3, 5, 18, 23],
    [7, 13, 3, 2, 2, 11, 4, 23],
    [16, 23, 10, 2, 4, 12, 5, 10],
    [17, 12, 10, 1, 13, 12, 6, 20],
]


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(site):
    handler = functools.partial(QuietHandler, directory=str(site))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def chromium_path():
    found = os.environ.get("DRAVOSH_CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser")
    if not found:
        raise RuntimeError("no chromium on PATH (or in DRAVOSH_CHROMIUM)")
    return found


def start_browser(profile, language="en"):
    options = webdriver.ChromeOptions()
    options.binary_location = chromium_path()
    for flag in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--window-size=1280,900", f"--user-data-dir={profile}", f"--lang={language}"):
        options.add_argument(flag)
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    # Chromium refuses to start as root with its sandbox; the project's users
    # are not root, and keep it.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    driver_path = os.environ.get("DRAVOSH_CHROMEDRIVER") or shutil.which("chromedriver") or "/usr/bin/chromedriver"
    return webdriver.Chrome(service=Service(driver_path), options=options)


@contextlib.contextmanager
def site_in_browser(profile_prefix, language="en"):
    """The site served on a loopback port and a browser with a profile of its
    own; gives the browser and the site's address, and afterwards quits the
    browser, stops the server and removes the profile."""
    server = serve(SITE)
    profile = tempfile.mkdtemp(prefix=profile_prefix)
    try:
        driver = start_browser(profile, language)
        try:
            yield driver, f"http://127.0.0.1:{server.server_address[1]}/"
        finally:
            driver.quit()
    finally:
        server.shutdown()
        server.server_close()
        shutil.rmtree(profile, ignore_errors=True)


# Collects, in the page, every state of the result list and every notice.
WATCH = """
window.seen = {lists: [], notices: []};
new MutationObserver(() => {
  const lines = [...document.querySelectorAll('#result li')].map(li => li.textContent);
  if (lines.length) window.seen.lists.push(lines);
}).observe(document.getElementById('result'), {childList: true});
new MutationObserver(() => {
  window.seen.notices.push(document.getElementById('notice').textContent.trim());
}).observe(document.getElementById('notice'), {childList: true, characterData: true, subtree: true});
"""


# The lowest contrast of any shown text against the colour behind it (WCAG's
# relative luminance), and where it is.
CONTRAST = """
const rgb = (text) => text.match(/[\\d.]+/g).map(Number);
const lum = ([r, g, b]) => {
  const f = (c) => { c /= 255; return c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * f(r) + 0.7152 * f(g) + 0.0722 * f(b);
};
const behind = (el) => {
  for (; el; el = el.parentElement) {
    const c = rgb(getComputedStyle(el).backgroundColor);
    if (c.length < 4 || c[3] > 0) return c.slice(0, 3);
  }
  return [255, 255, 255];
};
let worst = [99, ''];
for (const el of document.querySelectorAll('body *')) {
  const own = [...el.childNodes].some(n => n.nodeType === 3 && n.textContent.trim());
  if (!own || !el.getClientRects().length || el.closest('.visually-hidden')) continue;
  const style = getComputedStyle(el);
  const fg = rgb(style.color).slice(0, 3), bg = behind(el);
  const [a, b] = [lum(fg), lum(bg)].sort((x, y) => y - x);
  const ratio = (a + 0.05) / (b + 0.05);
  if (ratio < worst[0]) worst = [ratio, el.tagName + '#' + el.id + '.' + el.className + ' ' + el.textContent.slice(0, 20)];
}
return worst;
"""


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.driver, cls.base = cls.enterClassContext(site_in_browser("dravosh-web-"))
        ARTEFACTS.mkdir(parents=True, exist_ok=True)

    # ---- helpers ----

    def open(self, query="", target=True):
        self.driver.get(self.base + query)
        self.wait_for(lambda d: d.execute_script("return document.body.dataset.ready === 'true'"))
        if target:
            # The longest path of the board, found beside the page.
            self.wait_for(lambda d: self.panel().startswith("Longest path:"))
        self.driver.execute_script(WATCH)

    def wait_for(self, condition):
        return WebDriverWait(self.driver, WAIT).until(condition)

    def cell(self, col, row):
        return self.driver.find_element(By.CSS_SELECTOR, f"#board tr:nth-child({row + 1}) td:nth-child({col + 1})")

    def board_shown(self):
        return [[int(td.text) for td in tr.find_elements(By.TAG_NAME, "td")]
                for tr in self.driver.find_elements(By.CSS_SELECTOR, "#board tr")]

    def panel(self):
        return self.driver.find_element(By.ID, "play-panel").text

    # The panel's word at the end of a search of the built-in board.
    def wait_for_search_end(self):
        self.wait_for(lambda d: self.panel() == "Search found 20 squares")

    # A search finished at once with Escape, to its end.
    def finish_search(self):
        self.click_button("Search")
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.wait_for_search_end()

    def notices(self):
        return self.driver.execute_script("return window.seen.notices")

    def click_button(self, name):
        self.driver.find_element(By.XPATH, f"//button[normalize-space()='{name}']").click()

    def center(self, col, row):
        return self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2];",
            self.cell(col, row))

    # ---- tests ----

    def test_board_shows_the_built_in_numbers(self):
        self.open()
        self.assertEqual(self.board_shown(), BUILT_IN)
        # Told, not asserted: the time from the page's start to the board.
        ready = self.driver.execute_script("return document.body.dataset.readyMs")
        print(f"board on show after {ready} ms", file=sys.stderr)
        self.assertEqual(self.driver.find_element(By.ID, "story").text.split("\n")[0],
                         "This program solves a puzzle from a published book of number puzzles, "
                         "a collection of brain teasers for the curious.")
        for name in ("Search", "Reset", "Random Board", "Print Grid"):
            self.driver.find_element(By.XPATH, f"//button[normalize-space()='{name}']")

    def test_search_shows_each_record_then_the_end(self):
        self.open()
        self.click_button("Search")
        self.wait_for_search_end()
        lists = self.driver.execute_script("return window.seen.lists")
        # dravoshpaths-solve sets six records on this board, the last of 20 squares.
        self.assertEqual(len(lists), 6)
        self.assertEqual(len(lists[-1]), 21)
        self.assertEqual(lists[-1][0], "Longest path: (Column, Row), Value")
        self.assertEqual(lists[-1][-1], "20  - ( 5, 8), 13")
        notices = self.notices()
        self.assertIn("Longest path so far: 20 squares", notices)
        self.assertEqual(notices[-1], "Search finished: the longest path has 20 squares")
        # The record's squares say their steps.
        self.assertEqual(self.cell(4, 4).get_attribute("aria-label"),
                         "3, column 5, row 5, on the path, step 1 of 20")

    def test_escape_finishes_the_search_at_once(self):
        self.open()
        self.click_button("Search")
        self.wait_for(lambda d: d.execute_script("return window.seen.lists.length") >= 1)
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.wait_for_search_end()
        lists = self.driver.execute_script("return window.seen.lists")
        self.assertEqual(len(lists[-1]), 21)
        self.assertEqual(self.notices()[-1], "Search finished: the longest path has 20 squares")

    def test_clicks_make_a_path_up_to_a_refusal(self):
        self.open()
        self.cell(1, 0).click()  # 8
        self.cell(0, 0).click()  # 6
        self.assertEqual(self.panel(), "Your path: 2 of 20 squares")
        self.assertEqual(self.cell(0, 0).get_attribute("aria-label"),
                         "6, column 1, row 1, on your path, step 2 of 2")
        self.cell(0, 1).click()  # the other 6
        self.assertEqual(self.panel(), "6 is already on your path")
        self.assertEqual(self.notices()[-1], "6 is already on your path")
        # A click away from the path starts a new one there.
        self.cell(2, 0).click()  # 18
        self.assertEqual(self.panel(), "Your path: 1 of 20 squares")
        self.assertEqual(self.notices()[-1], "Your path: 1 square")

    def test_keys_play_and_undo(self):
        self.open()
        self.cell(0, 0).click()  # starts at 6, and focuses the cell
        keys = ActionChains(self.driver)
        keys.key_down(Keys.SHIFT).send_keys(Keys.ARROW_RIGHT).key_up(Keys.SHIFT)   # 8
        keys.key_down(Keys.SHIFT).send_keys(Keys.ARROW_DOWN).key_up(Keys.SHIFT)    # 2
        keys.perform()
        self.assertEqual(self.panel(), "Your path: 3 of 20 squares")
        self.assertEqual(self.notices()[-1], "Your path: 3 squares, 2 added")
        ActionChains(self.driver).send_keys(Keys.BACKSPACE).perform()
        self.assertEqual(self.panel(), "Your path: 2 of 20 squares")
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("z").key_up(Keys.CONTROL).perform()
        self.assertEqual(self.panel(), "Your path: 3 of 20 squares")
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("y").key_up(Keys.CONTROL).perform()
        self.assertEqual(self.panel(), "Your path: 2 of 20 squares")
        # Arrows alone move the focus; Space clicks the focused cell.
        ActionChains(self.driver).send_keys(Keys.ARROW_LEFT, Keys.SPACE).perform()
        self.assertEqual(self.panel(), "Your path: 1 of 20 squares")
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertEqual(self.notices()[-1], "Your path cleared")

    def test_keys_of_the_command_table(self):
        self.open()
        self.cell(1, 0).click()  # 8
        self.cell(1, 1).click()  # 2
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("z").key_up(Keys.CONTROL).perform()
        self.assertEqual(self.panel(), "Your path: 1 of 20 squares")
        ActionChains(self.driver).key_down(Keys.CONTROL).key_down(Keys.SHIFT).send_keys("z") \
            .key_up(Keys.SHIFT).key_up(Keys.CONTROL).perform()
        self.assertEqual(self.panel(), "Your path: 2 of 20 squares")
        focused = lambda: self.driver.execute_script(
            "const a = document.activeElement; return [Number(a.dataset.col), Number(a.dataset.row)]")
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(Keys.END).key_up(Keys.CONTROL).perform()
        self.assertEqual(focused(), [7, 7])
        ActionChains(self.driver).send_keys(Keys.HOME).perform()
        self.assertEqual(focused(), [0, 7])
        # F1: every key of the page with what it does.
        ActionChains(self.driver).send_keys(Keys.F1).perform()
        help_text = self.driver.find_element(By.ID, "help").text
        self.assertIn("Ctrl+Shift+Z, Ctrl+Y", help_text)
        self.assertIn("Take back the last square of your path", help_text)
        self.assertNotIn("Ctrl+Q", help_text)
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertFalse(self.driver.execute_script("return document.getElementById('help').open"))
        self.assertEqual(self.panel(), "Your path: 2 of 20 squares")

    def touch_drag(self, cells):
        touch = lambda kind, points: self.driver.execute_cdp_cmd(
            "Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})
        x, y = self.center(*cells[0])
        touch("touchStart", [{"x": x, "y": y}])
        for col, row in cells[1:]:
            x, y = self.center(col, row)
            touch("touchMove", [{"x": x, "y": y}])
        touch("touchEnd", [])

    def test_touch_drags_make_a_path(self):
        # (drags, the panel after them, the player's steps on (col, row) cells)
        cases = [
            # 8, 6, then the other 6: refused, and the drag goes no further.
            ([[(1, 0), (0, 0), (0, 1), (0, 2)]], "6 is already on your path", {(1, 0): 1, (0, 0): 2}),
            # 8, 2, 15, then back over 2: the 15 goes again.
            ([[(1, 0), (1, 1), (2, 1), (1, 1)]], "Your path: 2 of 20 squares", {(1, 0): 1, (1, 1): 2}),
            # A tap on the end without moving takes it away.
            ([[(1, 0), (0, 0)], [(0, 0)]], "Your path: 1 of 20 squares", {(1, 0): 1}),
            # A drag from the end goes on from there.
            ([[(1, 0), (0, 0)], [(0, 0), (0, 1)]], "6 is already on your path", {(1, 0): 1, (0, 0): 2}),
        ]
        for drags, panel, steps in cases:
            with self.subTest(drags=drags):
                self.open()
                for cells in drags:
                    self.touch_drag(cells)
                self.assertEqual(self.panel(), panel)
                for row in range(8):
                    for col in range(8):
                        label = self.cell(col, row).get_attribute("aria-label")
                        if (col, row) in steps:
                            self.assertTrue(label.endswith(f"on your path, step {steps[(col, row)]} of {len(steps)}"), label)
                        else:
                            self.assertNotIn("your path", label)

    def test_search_end_keeps_the_players_path(self):
        self.open()
        self.cell(1, 0).click()  # 8
        self.cell(1, 1).click()  # 2
        self.click_button("Search")
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.wait_for(lambda d: self.panel() == "Search found 20 squares; yours has 2")
        self.assertEqual(self.notices()[-1], "Search finished: the longest path has 20 squares; yours has 2")
        self.assertTrue(self.cell(1, 0).get_attribute("aria-label").endswith("on your path, step 1 of 2"))
        self.assertTrue(self.cell(1, 1).get_attribute("aria-label").endswith("on your path, step 2 of 2"))
        # The path goes on, against the length the search found.
        self.cell(2, 1).click()  # 15
        self.assertEqual(self.panel(), "Your path: 3 of 20 squares")

    def test_random_board_is_the_solvers_board_of_its_number(self):
        self.open()
        self.click_button("Random Board")
        self.wait_for(lambda d: "board=" in d.current_url)
        number = int(self.driver.current_url.split("board=")[1].split("&")[0])
        self.assertEqual(self.driver.find_element(By.ID, "board-number").text, f"Board {number}")
        self.assertEqual(self.notices()[-1], "New board")
        solver = subprocess.run([SOLVER, "--random", "--seed", str(number), "--final", "--jobs", "1"],
                                capture_output=True, text=True, check=True)
        expected = [[int(v) for v in line.split()] for line in solver.stdout.splitlines()[:8]]
        self.assertEqual(self.board_shown(), expected)
        # The address alone brings the board back.
        self.open(f"?board={number}", target=False)
        self.assertEqual(self.board_shown(), expected)

    def test_a_pasted_board_is_carried_in_the_address(self):
        self.open()
        ones = "\n".join(" ".join(str((r * 8 + c) % 25 + 1) for c in range(8)) for r in range(8))
        self.driver.find_element(By.CSS_SELECTOR, "details.board-text summary").click()
        box = self.driver.find_element(By.ID, "board-text")
        box.clear()
        box.send_keys(ones)
        self.click_button("Use this board")
        expected = [[(r * 8 + c) % 25 + 1 for c in range(8)] for r in range(8)]
        self.assertEqual(self.board_shown(), expected)
        self.assertIn("values=", self.driver.current_url)
        self.open("?" + self.driver.current_url.split("?")[1], target=False)
        self.assertEqual(self.board_shown(), expected)

    def test_board_files_open_and_bad_ones_say_why(self):
        # (file text, the notice (None: the solver's own message), the board after it)
        twos = [[2] * 8 for _ in range(8)]
        cases = [
            ("# all twos\r\n" + "2 " * 64, "New board", twos),
            ("1 2 x\n", None, BUILT_IN),
            ("1 2 99\n", None, BUILT_IN),
        ]
        for text, notice, board in cases:
            with self.subTest(text=text):
                self.open()
                with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
                    f.write(text)
                self.driver.find_element(By.CSS_SELECTOR, "details.board-text summary").click()
                self.driver.find_element(By.ID, "board-file").send_keys(f.name)
                self.wait_for(lambda d: d.execute_script("return window.seen.notices.length") > 0)
                if notice is None:
                    # What the solver says of the same file, after its name.
                    native = subprocess.run([SOLVER, f.name], capture_output=True, text=True)
                    self.assertEqual(native.returncode, 2)
                    notice = native.stderr.strip().split(f"{f.name}: ", 1)[1]
                os.unlink(f.name)
                self.assertEqual(self.notices()[-1], notice)
                self.assertEqual(self.board_shown(), board)

    def test_accessibility_tree_names_every_cell(self):
        self.open()
        self.cell(1, 0).click()
        self.driver.execute_cdp_cmd("Accessibility.enable", {})
        tree = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})
        cells = [n for n in tree["nodes"] if n.get("role", {}).get("value") in ("cell", "gridcell")]
        names = [n.get("name", {}).get("value", "") for n in cells]
        self.assertEqual(len(names), 64)
        self.assertIn("6, column 1, row 1", names)
        self.assertIn("8, column 2, row 1, on your path, step 1 of 1", names)
        self.assertIn("20, column 8, row 8", names)
        roles = {n.get("role", {}).get("value") for n in tree["nodes"]}
        self.assertIn("grid", roles)
        status = [n for n in tree["nodes"] if n.get("role", {}).get("value") == "status"]
        self.assertEqual(len(status), 1)

    def test_screenshots_at_phone_and_desktop_sizes(self):
        for scheme in ("light", "dark"):
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                        {"features": [{"name": "prefers-color-scheme", "value": scheme}]})
            for name, width, height, mobile in (("phone", 390, 844, True), ("desktop", 1280, 900, False)):
                self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                            {"width": width, "height": height, "deviceScaleFactor": 1,
                                             "mobile": mobile})
                self.open()
                self.finish_search()
                self.cell(1, 0).click()
                self.cell(0, 0).click()
                # The board fits the width: no cell beyond the page's edge.
                right = self.driver.execute_script(
                    "return document.getElementById('board').getBoundingClientRect().right")
                self.assertLessEqual(right, width)
                # Every text readable: at least 4.5:1, the record's and the
                # player's squares among them.
                ratio, where = self.driver.execute_script(CONTRAST)
                self.assertGreaterEqual(ratio, 4.5, f"{scheme} {name}: {where}")
                shot = self.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
                (ARTEFACTS / f"page-{name}-{scheme}.png").write_bytes(base64.b64decode(shot["data"]))
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    def test_print_grid_sheet_as_pdf(self):
        self.open()
        self.finish_search()
        pdf = self.driver.execute_cdp_cmd("Page.printToPDF", {"printBackground": False})
        path = ARTEFACTS / "sheet.pdf"
        path.write_bytes(base64.b64decode(pdf["data"]))
        text = subprocess.run(["pdftotext", "-layout", str(path), "-"], capture_output=True, text=True).stdout
        rows = [line.split() for line in text.splitlines() if line.split()]
        numbers = [row for row in rows if all(w.isdigit() for w in row) and len(row) == 8]
        self.assertEqual([[int(v) for v in row] for row in numbers], BUILT_IN)
        self.assertNotIn("Random Board", text)

    def test_a_drag_from_the_end_after_a_refusal_goes_on(self):
        self.open()
        # 8, 2, 15, then the other 2: refused.
        self.touch_drag([(1, 0), (1, 1), (2, 1), (3, 1)])
        self.assertEqual(self.panel(), "2 is already on your path")
        # A drag from the end, the 15, on to the 18 below it.
        self.touch_drag([(2, 1), (2, 2)])
        self.assertEqual(self.panel(), "Your path: 4 of 20 squares")
        self.assertEqual(self.cell(2, 2).get_attribute("aria-label"),
                         "18, column 3, row 3, on your path, step 4 of 4")


class LanguageTest(unittest.TestCase):
    def test_arabic_page_reads_right_to_left(self):
        translated = {}
        for message in ET.parse(TRANSLATIONS / "dravoshpaths_ar.ts").getroot().iter("message"):
            translated[message.findtext("source")] = message.findtext("translation")
        with site_in_browser("dravosh-web-ar-", "ar") as (driver, base):
            driver.get(base)
            WebDriverWait(driver, WAIT).until(
                lambda d: d.execute_script("return document.body.dataset.ready === 'true'"))
            self.assertEqual(driver.execute_script("return document.documentElement.dir"), "rtl")
            self.assertEqual(driver.find_element(By.ID, "search").text, translated["Search"])
            self.assertEqual(driver.find_element(By.ID, "random").text, translated["Random Board"])
            ARTEFACTS.mkdir(parents=True, exist_ok=True)
            shot = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
            (ARTEFACTS / "page-desktop-ar.png").write_bytes(base64.b64decode(shot["data"]))


class SizeTest(unittest.TestCase):
    def test_the_site_transfers_in_600_kb(self):
        total = sum(f.stat().st_size for f in SITE.rglob("*") if f.is_file())
        print(f"site size: {total} bytes", file=sys.stderr)
        self.assertLessEqual(total, 600 * 1024)
        self.assertTrue((SITE / "index.html").is_file() and (SITE / "dravosh.wasm").is_file())


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
