#!/usr/bin/env python3
"""The web page in headless Chromium, driven as a person drives it: real
clicks, touches and keys through the browser's own input, the page read
through the browser's accessibility tree, its screenshots at phone and
desktop sizes, light and dark, and its printed sheet as a PDF.

Usage: page_test.py SITE_DIR SOLVER ARTEFACTS_DIR [TEST...]
The site is served on a loopback port by this test itself."""
import base64
import contextlib
import functools
import http.server
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest
import urllib.parse
import xml.etree.ElementTree as ET
import zlib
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
GESTURES = Path(__file__).resolve().parents[2] / "tests" / "support" / "gestures.json"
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


# The largest board file the window reads (16 MiB), and so the page.
MAX_BOARD_FILE = 16 * 1024 * 1024


def mt19937(seed):
    """The 32-bit Mersenne Twister's draws from the seed, as the algorithm
    defines them."""
    state = [seed & 0xFFFFFFFF]
    for i in range(1, 624):
        state.append((1812433253 * (state[-1] ^ (state[-1] >> 30)) + i) & 0xFFFFFFFF)
    index = 624
    while True:
        if index == 624:
            for i in range(624):
                y = (state[i] & 0x80000000) | (state[(i + 1) % 624] & 0x7FFFFFFF)
                state[i] = state[(i + 397) % 624] ^ (y >> 1) ^ (0x9908B0DF if y & 1 else 0)
            index = 0
        y = state[index]
        index += 1
        y ^= y >> 11
        y ^= (y << 7) & 0x9D2C5680
        y ^= (y << 15) & 0xEFC60000
        y ^= y >> 18
        yield y


def dealt(number):
    """Board number `number`, rows of columns, dealt as the rule says: each
    square 1 plus a draw's remainder by 25, draws from 4294967275 up drawn
    again, the squares column by column, each column top to bottom."""
    draws = mt19937(number)
    board = [[0] * 8 for _ in range(8)]
    for col in range(8):
        for row in range(8):
            draw = next(draws)
            while draw >= 4294967275:
                draw = next(draws)
            board[row][col] = 1 + draw % 25
    return board


def reach(rows, path):
    """The most squares a path can come to from its end, its own counted,
    found by walking every way on: a step to a square beside the end whose
    number is not on the path yet."""
    used = {rows[row][col] for col, row in path}
    best = len(path)

    def walk(col, row, squares):
        nonlocal best
        best = max(best, squares)
        for dcol, drow in ((0, -1), (1, 0), (0, 1), (-1, 0)):
            c, r = col + dcol, row + drow
            if 0 <= c < 8 and 0 <= r < 8 and rows[r][c] not in used:
                used.add(rows[r][c])
                walk(c, r, squares + 1)
                used.discard(rows[r][c])

    walk(*path[-1], len(path))
    return best


def longest(rows):
    """The squares of the board's longest path."""
    return max(reach(rows, [(col, row)]) for col in range(8) for row in range(8))


def hint_squares(rows, path):
    """Where the hint may point: with no path, the squares a longest path
    starts on, column by column, each top to bottom; with one, the squares
    beside its end, up, right, down, left, from which it still comes to as
    many squares as it can."""
    if not path:
        most = longest(rows)
        return [(col, row) for col in range(8) for row in range(8) if reach(rows, [(col, row)]) == most]
    most, (col, row) = reach(rows, path), path[-1]
    on_path = {rows[r][c] for c, r in path}
    squares = [(col + dc, row + dr) for dc, dr in ((0, -1), (1, 0), (0, 1), (-1, 0))]
    return [(c, r) for c, r in squares
            if 0 <= c < 8 and 0 <= r < 8 and rows[r][c] not in on_path and reach(rows, path + [(c, r)]) == most]


def board_of_the_day(zone):
    """Today's board number where the clock is in the time zone: the date
    read as YYYYMMDD."""
    import datetime
    import zoneinfo
    return int(datetime.datetime.now(zoneinfo.ZoneInfo(zone)).strftime("%Y%m%d"))


def solver_board(*args):
    """The board dravoshpaths-solve deals and prints first, rows of columns."""
    out = subprocess.run([SOLVER, *args, "--final", "--jobs", "1"], capture_output=True, text=True, check=True).stdout
    return [[int(v) for v in line.split()] for line in out.splitlines()[:8]]


def solver_grade(number):
    out = subprocess.run([SOLVER, "--grade", "--random", "--seed", str(number), "--jobs", "1"],
                         capture_output=True, text=True, check=True).stdout
    return out.splitlines()[-1]


def address_board(url):
    """The ?board= of an address, or None."""
    values = urllib.parse.parse_qs(urllib.parse.urlsplit(url).query, keep_blank_values=True).get("board")
    return values[0] if values else None


def solver_records(solver, *args):
    """The records dravoshpaths-solve prints, each as its lines."""
    out = subprocess.run([solver, *args], capture_output=True, text=True, check=True).stdout
    return [block.splitlines() for block in out.split("\n\n") if block.startswith("Longest path:")]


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
def site_in_browser(profile_prefix, language="en", site=SITE):
    """The site served on a loopback port and a browser with a profile of its
    own; gives the browser and the site's address, and afterwards quits the
    browser, stops the server and removes the profile."""
    server = serve(site)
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


# Counts, in the page, each time the address is written.
COUNT_ADDRESSES = """
window.addressesWritten = 0;
const write = history.replaceState.bind(history);
history.replaceState = (...args) => { ++window.addressesWritten; return write(...args); };
"""

# Notes, in the page, each time a file's contents are asked for.
WATCH_READS = """
window.reads = [];
for (const [type, names] of [[Blob, ['text', 'arrayBuffer', 'stream', 'slice', 'bytes']],
                             [FileReader, ['readAsText', 'readAsArrayBuffer', 'readAsBinaryString', 'readAsDataURL']]]) {
  for (const name of names) {
    const own = type.prototype[name];
    if (!own) continue;
    type.prototype[name] = function (...args) { window.reads.push(name); return own.apply(this, args); };
  }
}
"""

# Every state of the board while a record is on show: as each record's list
# comes, the list and each cell's record mark and name, row 1 first.
WATCH_TRAILS = """
window.trails = [];
new MutationObserver(() => {
  const lines = [...document.querySelectorAll('#result li')].map(li => li.textContent);
  if (!lines.length) return;
  const cells = [...document.querySelectorAll('#board td')].map(
    td => [td.classList.contains('on-path'), td.getAttribute('aria-label')]);
  window.trails.push({lines, cells});
}).observe(document.getElementById('result'), {childList: true});
"""

# The keys of the gestures' table as the browser's keys: the modifier and the key.
GESTURE_KEYS = {
    "Shift+Left": (Keys.SHIFT, Keys.ARROW_LEFT), "Shift+Right": (Keys.SHIFT, Keys.ARROW_RIGHT),
    "Shift+Up": (Keys.SHIFT, Keys.ARROW_UP), "Shift+Down": (Keys.SHIFT, Keys.ARROW_DOWN),
    "Backspace": (None, Keys.BACKSPACE), "Escape": (None, Keys.ESCAPE),
    "Ctrl+Z": (Keys.CONTROL, "z"), "Ctrl+Y": (Keys.CONTROL, "y"),
    "Space": (None, Keys.SPACE), "Return": (None, Keys.RETURN),
}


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


# ---- What the board looks like, read from its screenshots ----

# The colours of the board as the page's style gives them, by scheme: the
# paper, the record's squares, the player's squares (their tint), the line
# and its marks, the squares whose numbers are already on the path (dimmed),
# and the path found as it lights up.
LOOK = {
    "light": {"paper": (255, 255, 255), "record": (31, 95, 191), "tint": (200, 224, 255),
              "trace": (0, 80, 180), "used": (235, 235, 235), "flash": (255, 255, 0), "hint": (163, 0, 109)},
    "dark": {"paper": (18, 18, 18), "record": (127, 176, 255), "tint": (30, 58, 102),
             "trace": (142, 193, 255), "used": (38, 38, 38), "flash": (255, 255, 0), "hint": (255, 138, 216)},
}


class Picture:
    """A PNG screenshot's pixels: 8-bit RGB or RGBA, not interlaced, as
    Chromium writes them."""

    def __init__(self, data):
        self.data = data
        assert data[:8] == b"\x89PNG\r\n\x1a\n"
        at, idat = 8, b""
        while at < len(data):
            length = int.from_bytes(data[at:at + 4], "big")
            kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
            if kind == b"IHDR":
                self.width, self.height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
                depth, colour, interlace = body[8], body[9], body[12]
                assert depth == 8 and colour in (2, 6) and interlace == 0, (depth, colour, interlace)
                self.channels = 3 if colour == 2 else 4
            elif kind == b"IDAT":
                idat += body
            at += 12 + length
        raw, n, stride = zlib.decompress(idat), self.channels, self.width * self.channels
        rows, previous = [], bytearray(stride)
        for y in range(self.height):
            kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
            for i in range(stride):
                a = line[i - n] if i >= n else 0
                b = previous[i]
                c = previous[i - n] if i >= n else 0
                if kind == 1:
                    line[i] = (line[i] + a) & 255
                elif kind == 2:
                    line[i] = (line[i] + b) & 255
                elif kind == 3:
                    line[i] = (line[i] + (a + b) // 2) & 255
                elif kind == 4:
                    pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                    line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
            rows.append(bytes(line))
            previous = line
        self.rows = rows

    def at(self, x, y):
        x, y = int(round(x)), int(round(y))
        i = x * self.channels
        return tuple(self.rows[y][i:i + 3])


def near(colour, wanted, tolerance=10):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


def luminance(colour):
    f = lambda c: c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (f(c / 255) for c in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    x, y = sorted((luminance(a), luminance(b)), reverse=True)
    return (x + 0.05) / (y + 0.05)


# Where each cell and its number are on the screen, row 1 first: the cell's
# box, its number's box, its classes; and the end's ring.
GEOMETRY = """
const box = (r) => [r.left, r.top, r.right, r.bottom];
const cells = [...document.querySelectorAll('#board td')].map(td => ({
  cell: box(td.getBoundingClientRect()), number: box(td.firstElementChild.getBoundingClientRect()),
  classes: [...td.classList]}));
const ring = document.querySelector('#board-path .ring');
const hint = document.querySelector('#board-path .hint');
const frame = document.getElementById('board-frame').getBoundingClientRect();
const at = (e, name) => Number(e.getAttribute(name));
return {cells, ring: ring ? {x: frame.left + at(ring, 'cx'), y: frame.top + at(ring, 'cy'),
                             r: at(ring, 'r'), width: at(ring, 'stroke-width')} : null,
        hint: hint ? {box: [frame.left + at(hint, 'x'), frame.top + at(hint, 'y'),
                            frame.left + at(hint, 'x') + at(hint, 'width'), frame.top + at(hint, 'y') + at(hint, 'height')],
                      width: at(hint, 'stroke-width')} : null};
"""

# Notes, in the page, each time the board lights up and the colour of the
# player's squares then.
WATCH_FLASH = """
window.flashes = [];
const board = document.getElementById('board');
let lit = false;
new MutationObserver(() => {
  if (board.classList.contains('flash') === lit) return;
  lit = !lit;
  if (lit) window.flashes.push(getComputedStyle(board.querySelector('td.mine')).backgroundColor);
}).observe(board, {attributes: true, attributeFilter: ['class']});
"""


def values_of(rows):
    """A board, rows of columns, as the address's ?values= writes it."""
    return ",".join(str(v) for row in rows for v in row)


def board_with(squares):
    """A board of 1s but for squares {(col, row): value}."""
    rows = [[1] * 8 for _ in range(8)]
    for (col, row), value in squares.items():
        rows[row][col] = value
    return rows


# Its longest paths have 3 squares: a 1 beside the 2 or the 3, then those two.
WIN_BOARD = board_with({(0, 0): 2, (1, 0): 3})
# A block of 2, 3 / 5, 4 with a 6 below the 4: the longest path is the 1
# below the 5, round the block and on to the 6, 6 squares; another 2 and 3
# stand apart.
BLOCK_BOARD = board_with({(0, 0): 2, (1, 0): 3, (1, 1): 4, (0, 1): 5, (1, 2): 6, (3, 3): 2, (4, 4): 3})


def clock_seconds(text):
    minutes, seconds = text.split(":")
    return int(minutes) * 60 + int(seconds)


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.driver, cls.base = cls.enterClassContext(site_in_browser("dravosh-web-"))
        ARTEFACTS.mkdir(parents=True, exist_ok=True)

    # ---- helpers ----

    def forget_kept(self):
        """Nothing kept from before (the page keeps its game and statistics
        in the browser's storage): the page is left first, as it keeps its
        game on the way out, and then the site's storage is cleared."""
        self.driver.get("about:blank")
        parts = urllib.parse.urlsplit(self.base)
        self.driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                                    {"origin": f"{parts.scheme}://{parts.netloc}", "storageTypes": "local_storage"})

    def open(self, query="", target=True, fresh=True):
        """The page at the site's address with Query; Fresh: with nothing
        kept from the test before."""
        if fresh:
            self.forget_kept()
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

    def board_number(self):
        return self.driver.find_element(By.ID, "board-number").text

    def address_problem(self):
        """The line that says what was wrong with the address, or None when
        none is on show."""
        line = self.driver.find_element(By.ID, "address-problem")
        return line.text if line.is_displayed() else None

    def click_button(self, name):
        self.driver.find_element(By.XPATH, f"//button[normalize-space()='{name}']").click()

    def center(self, col, row):
        return self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2];",
            self.cell(col, row))

    def clock(self):
        return self.driver.find_element(By.ID, "clock").text

    def keys(self, key, modifier=None):
        actions = ActionChains(self.driver)
        if modifier:
            actions.key_down(modifier).send_keys(key).key_up(modifier)
        else:
            actions.send_keys(key)
        actions.perform()

    def win_open(self):
        return self.driver.execute_script("return document.getElementById('win').open")

    def path_labels(self):
        """Each cell's name on the player's path, by (col, row)."""
        labels = self.driver.execute_script(
            "return [...document.querySelectorAll('#board td')].map(td => td.getAttribute('aria-label'))")
        return {(i % 8, i // 8): label for i, label in enumerate(labels) if "your path" in label}

    def set_look(self, scheme, motion="no-preference", width=1280, height=900, mobile=False):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
            {"name": "prefers-color-scheme", "value": scheme},
            {"name": "prefers-reduced-motion", "value": motion}]})
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": mobile})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.clearDeviceMetricsOverride", {})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.setEmulatedMedia", {"features": []})

    def screenshot(self, name):
        """The page as it is on screen, kept as an artefact, and its pixels."""
        shot = base64.b64decode(self.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"])
        (ARTEFACTS / name).write_bytes(shot)
        return Picture(shot)

    def win_small_board(self):
        """The 1, 2 and 3 of the small board clicked in turn: a longest path."""
        self.open("?values=" + values_of(WIN_BOARD))
        self.assertEqual(self.panel(), "Longest path: 3 squares. Click a square to start your path")
        self.driver.execute_script(WATCH_FLASH)
        self.assertEqual(self.clock(), "")
        self.cell(0, 1).click()  # 1
        self.cell(0, 0).click()  # 2
        self.assertEqual(self.panel(), "Your path: 2 of 3 squares")
        self.assertFalse(self.win_open())
        self.cell(1, 0).click()  # 3
        won = re.fullmatch(r"You found a longest path: 3 squares in (\d+:\d\d)", self.panel())
        self.assertIsNotNone(won, self.panel())
        return won.group(1)

    def assert_board_looks(self, picture, scheme, path, where, hint=None):
        """What the screenshot shows of the board: the player's path (its
        squares in order) as one line from centre to centre with the start's
        disc and the end's ring, its squares tinted, the record's squares as
        they are, the squares that can no longer be entered dimmed, the
        hint's square (or None) in a ring of its own colour and no other,
        and every number readable against what is under it."""
        look = LOOK[scheme]
        shape = self.driver.execute_script(GEOMETRY)
        cells = shape["cells"]
        info = lambda square: cells[square[1] * 8 + square[0]]
        centre = lambda square: ((info(square)["cell"][0] + info(square)["cell"][2]) / 2,
                                 (info(square)["cell"][1] + info(square)["cell"][3]) / 2)
        inside = lambda box, x, y, margin: box[0] - margin <= x <= box[2] + margin and box[1] - margin <= y <= box[3] + margin
        trace = lambda x, y: near(picture.at(x, y), look["trace"])

        # Each square's colour, in its corner: the record's, the tint, the
        # dimmed grey or the paper; on the record and the path, the tint in a
        # band at the bottom.
        for i, c in enumerate(cells):
            square, (left, top, right, bottom), classes = (i % 8, i // 8), c["cell"], c["classes"]
            wanted = ("record" if "on-path" in classes else "tint" if "mine" in classes
                      else "used" if "used" in classes else "paper")
            self.assertTrue(near(picture.at(left + 5, top + 5), look[wanted]),
                            f"{where}: square {square} is {picture.at(left + 5, top + 5)}, not {wanted}")
            if "on-path" in classes and "mine" in classes:
                self.assertTrue(near(picture.at(left + 5, bottom - 3), look["tint"]), f"{where}: {square}'s band")
            self.assertEqual("mine" in classes, square in path, f"{where}: {square}")

        # The line, unbroken from centre to centre, across the squares'
        # border too: every pixel on the way but under the numbers (each in
        # its box, the start's disc with its rim) and inside the end's ring.
        ring = shape["ring"]
        for a, b in zip(path, path[1:]):
            (ax, ay), (bx, by) = centre(a), centre(b)
            steps = int(max(abs(bx - ax), abs(by - ay)))
            seen = []
            for k in range(steps + 1):
                x, y = ax + (bx - ax) * k / steps, ay + (by - ay) * k / steps
                if inside(info(a)["number"], x, y, 3) or inside(info(b)["number"], x, y, 3):
                    continue
                if b == path[-1] and ((x - ring["x"]) ** 2 + (y - ring["y"]) ** 2) ** 0.5 < ring["r"]:
                    continue
                self.assertTrue(trace(x, y), f"{where}: the line from {a} to {b} at ({x:.0f}, {y:.0f}) "
                                             f"is {picture.at(x, y)}")
                seen.append((x, y))
            self.assertGreaterEqual(len(seen), 5, f"{where}: {a} to {b}")
            # The border between the two squares is among the pixels seen.
            border = ((info(a)["cell"][2] if bx > ax else info(a)["cell"][0]) if ax != bx
                      else (info(a)["cell"][3] if by > ay else info(a)["cell"][1]))
            along = [x for x, _ in seen] if ax != bx else [y for _, y in seen]
            self.assertTrue(any(abs(v - border) <= 1 for v in along), f"{where}: {a} to {b} across the border")
        # No line between two squares of the path that do not follow each
        # other on it.
        steps = {square: n for n, square in enumerate(path)}
        for a in path:
            for b in ((a[0] + 1, a[1]), (a[0], a[1] + 1)):
                if b in steps and abs(steps[a] - steps[b]) > 1:
                    x, y = ((info(a)["cell"][2], centre(a)[1]) if b[0] > a[0] else (centre(a)[0], info(a)["cell"][3]))
                    self.assertFalse(trace(x, y), f"{where}: a line between {a} and {b}")

        # The start: its number in the line's disc; no other square has it.
        # The end: the ring round its number; no other square has it.
        for square in path:
            x, y = centre(square)
            number = info(square)["number"]
            radius = (number[3] - number[1]) / 2
            disc = [(x + dx * 0.6 * radius, y + dy * 0.6 * radius) for dx in (-1, 1) for dy in (-1, 1)]
            if square == path[0]:
                self.assertTrue(all(trace(*p) for p in disc), f"{where}: the start's disc")
            elif len(path) > 1:
                self.assertFalse(any(trace(*p) for p in disc), f"{where}: a disc on {square}")
            if len(path) > 1:
                on_ring = [(x + dx * ring["r"] / 2 ** 0.5, y + dy * ring["r"] / 2 ** 0.5) for dx in (-1, 1) for dy in (-1, 1)]
                inner = ring["r"] - ring["width"] / 2 - 3.5
                in_ring = [(x + dx * inner / 2 ** 0.5, y + dy * inner / 2 ** 0.5) for dx in (-1, 1) for dy in (-1, 1)]
                if square == path[-1]:
                    self.assertAlmostEqual(ring["x"], x, delta=0.2, msg=where)
                    self.assertAlmostEqual(ring["y"], y, delta=0.2, msg=where)
                    # A pixel of the ring's stroke at each, wherever its edge falls.
                    self.assertTrue(all(any(trace(px + dx, py + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1))
                                        for px, py in on_ring),
                                    f"{where}: the end's ring: {[picture.at(*p) for p in on_ring]}")
                    self.assertFalse(any(trace(*p) for p in in_ring), f"{where}: the ring is open inside")
                else:
                    self.assertFalse(any(trace(*p) for p in on_ring), f"{where}: a ring on {square}")

        # Every number against what is under it, as the screen shows it: its
        # box's commonest colour and its most contrasting pixel, at least
        # 4.5:1, the dimmed ones 3:1; the line under none but the start's.
        for i, c in enumerate(cells):
            square, (left, top, right, bottom) = (i % 8, i // 8), c["number"]
            counts = {}
            for y in range(int(top) + 1, int(bottom)):
                for x in range(int(left) + 1, int(right)):
                    colour = picture.at(x, y)
                    counts[colour] = counts.get(colour, 0) + 1
            under = max(counts, key=counts.get)
            ink = max(counts, key=lambda colour: contrast(colour, under))
            least = 3 if "used" in c["classes"] else 4.5
            self.assertGreaterEqual(contrast(ink, under), least, f"{where}: the number of {square}: {ink} on {under}")
            if square != (path[0] if path else None):
                self.assertFalse(any(near(colour, look["trace"]) for colour in counts),
                                 f"{where}: the line shows through the number of {square}")
            self.assertFalse(any(near(colour, look["hint"]) for colour in counts),
                             f"{where}: the hint's ring shows through the number of {square}")

        # The hint's ring: round the hinted square's number, on each of its
        # four sides, in its colour, which stands out at least 3:1 from the
        # square's own; on no other square.
        hinted = lambda x, y: any(near(picture.at(x + dx, y + dy), look["hint"], 16)
                                  for dx in (-1, 0, 1) for dy in (-1, 0, 1))
        mark = shape["hint"]
        self.assertEqual(mark is not None, hint is not None, f"{where}: the hint's ring")
        for i, c in enumerate(cells):
            square, (left, top, right, bottom) = (i % 8, i // 8), c["cell"]
            x, y = (left + right) / 2, (top + bottom) / 2
            if square == hint:
                l, t, r, b = mark["box"]
                sides = [(x, t), (x, b), (l, y), (r, y)]
                self.assertTrue(all(hinted(*p) for p in sides),
                                f"{where}: the hint's ring on {square}: {[picture.at(*p) for p in sides]}")
                self.assertTrue(left < l < c["number"][0] and c["number"][2] < r < right and
                                top < t < c["number"][1] and c["number"][3] < b < bottom,
                                f"{where}: the hint's ring {mark['box']} round the number {c['number']} in {c['cell']}")
                self.assertGreaterEqual(contrast(look["hint"], picture.at(left + 3, top + 3)), 3,
                                        f"{where}: the hint's ring on {picture.at(left + 3, top + 3)}")
            else:
                inset = (bottom - top) * 0.1
                sides = [(x, top + inset), (x, bottom - inset), (left + inset, y), (right - inset, y)]
                self.assertFalse(any(near(picture.at(*p), look["hint"]) for p in sides),
                                 f"{where}: a hint's ring on {square}")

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
        # With a path under way, Search asks first.
        self.driver.find_element(By.ID, "ask-show").click()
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
        self.wait_for(lambda d: "values=" in d.current_url)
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

    # ---- the address ----

    def test_the_address_names_the_board_after_fast_random_boards(self):
        self.open()
        self.driver.execute_script(COUNT_ADDRESSES)
        button = self.driver.find_element(By.ID, "random")
        clicks = ActionChains(self.driver).move_to_element(button)
        for _ in range(50):
            clicks.click()
        clicks.perform()
        self.wait_for(lambda d: self.notices().count("New board") == 50)
        number = self.board_number().removeprefix("Board ")
        shown = self.board_shown()
        self.assertEqual(shown, dealt(int(number)))
        # Once the clicks have settled, the address names the board on show.
        self.wait_for(lambda d: address_board(d.current_url) == number)
        self.assertEqual(dealt(int(address_board(self.driver.current_url))), shown)
        # Written once the boards have settled, not once for each: the
        # browser holds back an address written that often.
        self.assertLess(self.driver.execute_script("return window.addressesWritten"), 25)
        self.driver.refresh()
        self.wait_for(lambda d: d.execute_script("return document.body.dataset.ready === 'true'"))
        self.assertEqual(self.board_shown(), shown)
        self.assertEqual(self.board_number(), f"Board {number}")

    def test_an_address_the_browser_held_back_is_written_later(self):
        self.open()
        # The test writes addresses until the browser holds them back.
        held = self.driver.execute_script("""
            for (let i = 0; i < 2000; ++i) {
              history.replaceState(null, '', '?spent=' + i);
              if (location.search !== '?spent=' + i) return true;
            }
            return false;""")
        if not held:
            self.skipTest("this browser holds back no address")
        self.click_button("Random Board")
        number = self.board_number().removeprefix("Board ")
        # Once the browser takes addresses again, the page writes its own.
        self.wait_for(lambda d: address_board(d.current_url) == number)

    def test_the_address_is_written_before_a_search_and_as_the_page_is_left(self):
        # A board and then, in the same moment, what must write its address
        # at once: no time for the address to settle in between.
        cases = [
            ("a search", "document.getElementById('search').click()"),
            ("the page hidden", "document.dispatchEvent(new Event('visibilitychange'))"),
            ("the page left", "window.dispatchEvent(new PageTransitionEvent('pagehide'))"),
        ]
        for name, then in cases:
            with self.subTest(name):
                self.open()
                url = self.driver.execute_script(
                    "document.getElementById('random').click();" + then + "; return location.href")
                number = self.board_number().removeprefix("Board ")
                self.assertEqual(address_board(url), number)
                self.assertEqual(dealt(int(number)), self.board_shown())

    def test_a_bad_address_shows_the_built_in_board_and_says_why(self):
        number = "The address's board number must be a whole number from 0 to 4294967295, not "
        values = "The address's values are not a board: "
        ones = ["1"] * 64
        with_26 = ones[:10] + ["26"] + ones[11:]
        cases = [
            ("board", "-1", number + "'-1'"),
            ("board", "4294967296", number + "'4294967296'"),
            ("board", "12x", number + "'12x'"),
            ("board", "", number + "''"),
            ("board", "1.5", number + "'1.5'"),
            ("board", "99999999999999999999", number + "'99999999999999999999'"),
            ("values", ",".join(ones[:63]), values + "63 numbers, a board needs 64"),
            ("values", ",".join(ones + ["1"]), values + "line 1: '1' after the 64th number"),
            # The 11th number: column 3 of row 2.
            ("values", ",".join(with_26), values + "line 1: The number 26 in column 3, row 2 is outside the board's values 0 to 25"),
            ("values", "", values + "no numbers, a board needs 64"),
            ("values", ",".join(ones[:5] + ["12x"] + ones[6:]), values + "line 1: '12x' is not a valid integer value"),
        ]
        for name, text, said in cases:
            with self.subTest(name=name, text=text):
                self.open(f"?{name}={urllib.parse.quote(text, safe=',')}")
                self.assertEqual(self.board_shown(), BUILT_IN)
                self.assertEqual(self.board_number(), "")
                self.assertEqual(self.address_problem(), said)
                self.assertEqual(self.driver.find_element(By.ID, "address-problem").get_attribute("role"), "alert")
                ratio, where = self.driver.execute_script(CONTRAST)
                self.assertGreaterEqual(ratio, 4.5, where)
                # The address now names the board on show, the built-in one.
                self.assertIsNone(address_board(self.driver.current_url))
                self.assertNotIn("values=", self.driver.current_url)
                # A board dealt afterwards is said no more about.
                self.click_button("Random Board")
                self.assertIsNone(self.address_problem())

    def test_every_board_number_is_a_board_zero_and_leading_zeros_too(self):
        cases = [("0", 0), ("000", 0), ("7", 7), ("007", 7), ("4294967295", 4294967295),
                 ("0004294967295", 4294967295)]
        for text, number in cases:
            with self.subTest(text=text):
                self.open(f"?board={text}", target=False)
                self.assertEqual(self.board_shown(), dealt(number))
                self.assertEqual(self.board_number(), f"Board {number}")
                self.assertIsNone(self.address_problem())
                # The solver reads the number as the page does.
                board = subprocess.run([SOLVER, "--random", "--seed", text, "--final", "--jobs", "1"],
                                       capture_output=True, text=True, check=True).stdout.splitlines()[:8]
                self.assertEqual([[int(v) for v in line.split()] for line in board], dealt(number))

    # ---- board files ----

    def test_a_board_file_larger_than_the_window_reads_is_refused_unread(self):
        twos = "\n".join(" ".join(["2"] * 8) for _ in range(8)) + "\n"
        folder = Path(tempfile.mkdtemp(prefix="dravosh-files-"))

        def padded(name, text, size):
            # The text, then a comment that fills the file to size bytes.
            path = folder / name
            with open(path, "wb") as f:
                f.write(text.encode() + b"#" + b"." * (size - len(text) - 2) + b"\n")
            self.assertEqual(path.stat().st_size, size)
            return path

        def sparse(name, size):
            path = folder / name
            with open(path, "wb") as f:
                f.truncate(size)
            return path

        too_large = ": larger than 16 MiB, too large for a board file"
        # (the file, what the page says of it, the board after it, whether it is read)
        cases = [
            (sparse("huge.txt", 600 << 20), "huge.txt" + too_large, BUILT_IN, False),
            (sparse("large.txt", 200 << 20), "large.txt" + too_large, BUILT_IN, False),
            (padded("over.txt", twos, MAX_BOARD_FILE + 1), "over.txt" + too_large, BUILT_IN, False),
            (padded("limit.txt", twos, MAX_BOARD_FILE), "New board", [[2] * 8 for _ in range(8)], True),
            (padded("limit-bad.txt", "x\n", MAX_BOARD_FILE), "line 1: 'x' is not a valid integer value", BUILT_IN, True),
        ]
        try:
            for path, said, board, read in cases:
                with self.subTest(file=path.name):
                    self.open()
                    self.driver.execute_script(WATCH_READS)
                    self.driver.find_element(By.CSS_SELECTOR, "details.board-text summary").click()
                    self.driver.find_element(By.ID, "board-file").send_keys(str(path))
                    self.wait_for(lambda d: d.execute_script("return window.seen.notices.length") > 0)
                    self.assertEqual(self.notices()[-1], said)
                    if board == BUILT_IN:
                        self.assertEqual(self.panel(), said)
                    self.assertEqual(self.board_shown(), board)
                    reads = self.driver.execute_script("return window.reads")
                    self.assertEqual(bool(reads), read, reads)
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    # ---- the records' trails ----

    def test_each_record_marks_its_squares_to_the_last(self):
        self.open()
        self.driver.execute_script(WATCH_TRAILS)
        self.click_button("Search")
        self.wait_for_search_end()
        trails = self.driver.execute_script("return window.trails")
        records = solver_records(SOLVER)
        self.assertEqual(len(trails), len(records))
        for number, (trail, record) in enumerate(zip(trails, records), 1):
            with self.subTest(record=number):
                self.assertEqual(trail["lines"], record)
                # " 3  - ( 5, 5),  3": the step, then the column and row from 1.
                steps = {}
                for line in record[1:]:
                    step, rest = line.split("-", 1)
                    col, row = rest.split(")")[0].strip(" (").split(",")
                    steps[(int(col), int(row))] = int(step)
                n = len(steps)
                self.assertEqual(sorted(steps.values()), list(range(1, n + 1)))
                for i, (marked, label) in enumerate(trail["cells"]):
                    col, row = i % 8 + 1, i // 8 + 1
                    name = f"{BUILT_IN[row - 1][col - 1]}, column {col}, row {row}"
                    if (col, row) in steps:
                        name += f", on the path, step {steps[(col, row)]} of {n}"
                    self.assertEqual((marked, label), ((col, row) in steps, name))
                last = [square for square, step in steps.items() if step == n][0]
                self.assertTrue(trail["cells"][(last[1] - 1) * 8 + last[0] - 1][1].endswith(f"step {n} of {n}"))

    # ---- gestures ----

    def test_gestures_play_as_the_table_says(self):
        for case in json.loads(GESTURES.read_text())["cases"]:
            with self.subTest(case["name"]):
                self.assertEqual(len(case["steps"]), len(case["panels"]))
                self.open()
                self.wait_for(lambda d: self.panel() == "Longest path: 20 squares. Click a square to start your path")
                for number, (step, panel) in enumerate(zip(case["steps"], case["panels"]), 1):
                    self.gesture(step)
                    self.assertEqual(self.panel(), panel, f"after step {number}: {step}")

    def gesture(self, step):
        """One step of the gestures' table, as a person makes it."""
        cell = lambda square: self.cell(square[0] - 1, square[1] - 1)
        actions = ActionChains(self.driver)
        if step["do"] == "click":
            actions.move_to_element(cell(step["square"])).click()
        elif step["do"] == "drag":
            first, *rest = step["squares"]
            actions.move_to_element(cell(first)).click_and_hold()
            for square in rest:
                actions.move_to_element(cell(square))
            actions.release()
        else:
            focused = self.driver.execute_script(
                "return document.activeElement.matches('#board td')")
            self.assertTrue(focused, "a key with no cell focused")
            modifier, key = GESTURE_KEYS[step["key"]]
            if modifier:
                actions.key_down(modifier).send_keys(key).key_up(modifier)
            else:
                actions.send_keys(key)
        actions.perform()

    # ---- the command bar ----

    def touch_tap(self, element):
        x, y = self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2];", element)
        for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def focus_outline(self):
        """The focused element's outline: its style, width and colour."""
        return self.driver.execute_script(
            "const s = getComputedStyle(document.activeElement);"
            "return [document.activeElement.id, s.outlineStyle, parseFloat(s.outlineWidth), s.outlineColor]")

    def assert_graded_board(self, grade):
        """The board on show is a numbered one dealt for the grade: its
        number and grade beside it, the solver's board of that number, which
        the solver grades so; the address names it."""
        said = re.fullmatch(r"Board (\d+) · " + grade, self.board_number())
        self.assertIsNotNone(said, self.board_number())
        number = int(said.group(1))
        self.assertEqual(self.board_shown(), dealt(number))
        self.assertEqual(solver_grade(number), grade)
        self.assertEqual(self.notices()[-1], "New board")
        self.wait_for(lambda d: address_board(d.current_url) == str(number))
        return number

    def test_the_command_bar_deals_boards_of_each_grade(self):
        self.set_look("light")
        self.open()
        bar = [b.text for b in self.driver.find_elements(By.CSS_SELECTOR, "#command-bar button")]
        self.assertEqual(bar, ["Easy", "Normal", "Hard", "Board of the Day", "Restart", "Undo", "Redo", "Hint", "Statistics", "Help"])
        self.assertEqual(self.driver.find_element(By.ID, "deal-label").text, "New board")
        # Easy by the mouse.
        self.click_button("Easy")
        self.assert_graded_board("Easy")
        # Normal by the keyboard: Tab from Easy, its focus in sight, Space.
        self.keys(Keys.TAB)
        identity, style, width, colour = self.focus_outline()
        self.assertEqual(identity, "normal")
        self.assertEqual(style, "solid")
        self.assertGreaterEqual(width, 2)
        self.assertEqual(colour, "rgb(160, 64, 0)")
        self.keys(Keys.SPACE)
        self.assert_graded_board("Normal")
        # Hard by a touch, twice: two boards, each the first Hard one from
        # its own random start.
        numbers = []
        for _ in range(2):
            self.touch_tap(self.driver.find_element(By.ID, "hard"))
            numbers.append(self.assert_graded_board("Hard"))
        self.assertNotEqual(numbers[0], numbers[1])
        # A path on a graded board, then undo of the path and of the board:
        # the one before, with its grade.
        self.cell(0, 0).click()
        self.keys("z", Keys.CONTROL)
        self.keys("z", Keys.CONTROL)
        self.assertEqual(self.board_number(), f"Board {numbers[0]} · Hard")
        self.assertEqual(self.board_shown(), dealt(numbers[0]))
        # The buttons are large enough for a finger.
        for button in self.driver.find_elements(By.CSS_SELECTOR, "#command-bar button, #number-go"):
            self.assertGreaterEqual(button.size["height"], 44, button.text)
            self.assertGreaterEqual(button.size["width"], 44, button.text)

    def test_the_board_of_the_day_is_todays_date_where_the_player_is(self):
        self.open()
        shown = []
        for zone in ("Pacific/Kiritimati", "Pacific/Pago_Pago"):
            with self.subTest(zone=zone):
                self.driver.execute_cdp_cmd("Emulation.setTimezoneOverride", {"timezoneId": zone})
                before = board_of_the_day(zone)
                self.click_button("Board of the Day")
                after = board_of_the_day(zone)
                number = int(self.board_number().removeprefix("Board "))
                self.assertIn(number, (before, after))
                self.assertEqual(self.board_shown(), solver_board("--random", "--seed", str(number)))
                self.wait_for(lambda d: address_board(d.current_url) == str(number))
                shown.append(number)
        self.driver.execute_cdp_cmd("Emulation.setTimezoneOverride", {"timezoneId": ""})
        # Fourteen hours ahead of Greenwich and eleven behind: never the same day.
        self.assertNotEqual(shown[0], shown[1])

    def test_restart_undo_and_redo_buttons(self):
        self.open()
        self.cell(1, 0).click()  # 8
        self.cell(1, 1).click()  # 2
        self.assertEqual(self.panel(), "Your path: 2 of 20 squares")
        self.click_button("Undo")
        self.assertEqual(self.panel(), "Your path: 1 of 20 squares")
        self.assertEqual(set(self.path_labels()), {(1, 0)})
        self.click_button("Redo")
        self.assertEqual(self.panel(), "Your path: 2 of 20 squares")
        self.assertEqual(set(self.path_labels()), {(1, 0), (1, 1)})
        self.assertNotEqual(self.clock(), "")
        # Restart: the same board, no path, the clock at nothing.
        self.click_button("Restart")
        self.assertEqual(self.notices()[-1], "The board starts again")
        self.assertEqual(self.panel(), "Longest path: 20 squares. Click a square to start your path")
        self.assertEqual(self.board_shown(), BUILT_IN)
        self.assertEqual(self.path_labels(), {})
        self.assertEqual(self.clock(), "")
        self.assertEqual(self.driver.execute_script("return document.querySelectorAll('#board-path .line').length"), 0)
        # Undo brings the game before it back.
        self.click_button("Undo")
        self.assertEqual(self.notices()[-1], "The board before is back")
        self.assertEqual(self.panel(), "Your path: 2 of 20 squares")
        self.assertEqual(set(self.path_labels()), {(1, 0), (1, 1)})

    def test_help_button_shows_the_keys(self):
        self.open()
        self.click_button("Help")
        self.assertTrue(self.driver.execute_script("return document.getElementById('help').open"))
        help_text = self.driver.find_element(By.ID, "help").text
        self.assertIn("Hint: how far your path can go, then where to step next", help_text)
        self.assertIn("Show the rules and the keys", help_text)
        self.assertEqual(self.driver.execute_script(
            "return [...document.querySelectorAll('#help-keys dt')].filter(dt => !dt.textContent.trim()).length"), 0)
        self.driver.find_element(By.ID, "help-close").click()
        self.assertFalse(self.driver.execute_script("return document.getElementById('help').open"))

    # ---- the board number ----

    def number_problem(self):
        line = self.driver.find_element(By.ID, "number-problem")
        return line.text if line.is_displayed() else None

    def enter_number(self, text, key=None):
        field = self.driver.find_element(By.ID, "number-input")
        field.clear()
        field.send_keys(text)
        if key:
            field.send_keys(key)
        else:
            self.click_button("Go")

    def test_the_board_number_field_deals_the_solvers_board(self):
        self.open()
        label = self.driver.find_element(By.ID, "number-label")
        self.assertEqual(label.text, "Board number")
        self.assertEqual(label.get_attribute("for"), "number-input")
        self.enter_number("42")
        self.assertEqual(self.board_number(), "Board 42")
        self.assertEqual(self.board_shown(), solver_board("--random", "--seed", "42"))
        self.assertEqual(self.notices()[-1], "New board")
        self.assertIsNone(self.number_problem())
        self.wait_for(lambda d: address_board(d.current_url) == "42")
        # Enter in the field, leading zeros, the largest number.
        for text, number in (("007", 7), ("4294967295", 4294967295), ("0", 0)):
            with self.subTest(text=text):
                self.enter_number(text, Keys.RETURN)
                self.assertEqual(self.board_number(), f"Board {number}")
                self.assertEqual(self.board_shown(), solver_board("--random", "--seed", text))
                self.assertIsNone(self.number_problem())
        self.enter_number("42")
        board = self.board_shown()
        self.cell(1, 0).click()
        panel = self.panel()
        # Anything else is refused, beside the field, and the board stays.
        for text in ("-1", "4294967296", "abc", "", " 42", "4 2", "1.5", "+5", "99999999999999999999"):
            with self.subTest(text=text):
                self.enter_number(text)
                self.assertEqual(self.number_problem(),
                                 f"A board number is a whole number from 0 to 4294967295, not '{text}'")
                problem = self.driver.find_element(By.ID, "number-problem")
                self.assertEqual(problem.get_attribute("role"), "alert")
                self.assertEqual(self.driver.find_element(By.ID, "number-input").get_attribute("aria-invalid"), "true")
                self.assertEqual(self.board_number(), "Board 42")
                self.assertEqual(self.board_shown(), board)
                self.assertEqual(self.panel(), panel)
                ratio, where = self.driver.execute_script(CONTRAST)
                self.assertGreaterEqual(ratio, 4.5, where)
        self.assertEqual(address_board(self.driver.current_url), "42")
        # Typing again takes the word back.
        self.driver.find_element(By.ID, "number-input").send_keys("1")
        self.assertIsNone(self.number_problem())

    # ---- hints ----

    def test_a_ladder_of_hints_marks_its_square(self):
        for scheme in ("light", "dark"):
            with self.subTest(scheme=scheme):
                self.set_look(scheme)
                self.open("?values=" + values_of(BLOCK_BOARD))
                most = longest(BLOCK_BOARD)
                # With no path: where a longest path starts, marked.
                self.keys("h")
                start = hint_squares(BLOCK_BOARD, [])[0]
                said = f"A longest path starts at column {start[0] + 1}, row {start[1] + 1}"
                self.assertEqual(self.notices()[-1], said)
                self.assertEqual(self.panel(), said)
                self.assertTrue(self.cell(*start).get_attribute("aria-label").endswith(", marked by the hint"))
                self.assert_board_looks(self.screenshot(f"page-hint-start-{scheme}.png"), scheme, [], "the start's hint",
                                        hint=start)
                # A path of 2 and 3: the mark goes; how far it can still go.
                path = [(0, 0), (1, 0)]
                for square in path:
                    self.cell(*square).click()
                self.assertEqual(self.driver.execute_script("return document.querySelectorAll('#board-path .hint').length"), 0)
                self.keys("h")
                can = reach(BLOCK_BOARD, path)
                self.assertEqual(self.notices()[-1], f"Your path can still reach {most} squares" if can == most
                                 else f"From here your path can reach at most {can} of {most} squares")
                # Then the square to step to, by the Hint button.
                self.click_button("Hint")
                step = hint_squares(BLOCK_BOARD, path)[0]
                said = f"Step to column {step[0] + 1}, row {step[1] + 1}"
                self.assertEqual(self.notices()[-1], said)
                self.assertEqual(self.panel(), said)
                labels = self.driver.execute_script(
                    "return [...document.querySelectorAll('#board td')].map(td => td.getAttribute('aria-label'))")
                self.assertEqual([i for i, label in enumerate(labels) if label.endswith(", marked by the hint")],
                                 [step[1] * 8 + step[0]])
                # The path, the hint's ring and the squares dimmed, as the
                # screen shows them.
                picture = self.screenshot(f"page-hint-{scheme}.png")
                self.assert_board_looks(picture, scheme, path, f"{scheme} hint", hint=step)
                used = {(i % 8, i // 8) for i, c in enumerate(self.driver.execute_script(GEOMETRY)["cells"])
                        if "used" in c["classes"]}
                self.assertEqual(used, {(3, 3), (4, 4)})
                ratio, where = self.driver.execute_script(CONTRAST)
                self.assertGreaterEqual(ratio, 4.5, f"{scheme}: {where}")

    def test_hints_on_the_built_in_board_and_at_the_win(self):
        self.open()
        path = [(1, 0), (1, 1)]  # 8, 2
        for square in path:
            self.cell(*square).click()
        most, can = longest(BUILT_IN), reach(BUILT_IN, path)
        self.assertEqual(most, 20)
        self.assertLess(can, most)
        self.keys("h")
        self.assertEqual(self.notices()[-1], f"From here your path can reach at most {can} of {most} squares")
        self.keys("h")
        step = hint_squares(BUILT_IN, path)[0]
        self.assertEqual(self.notices()[-1], f"Step to column {step[0] + 1}, row {step[1] + 1}")
        # A path that can go no further: no square marked.
        self.keys(Keys.ESCAPE)
        for square in [(1, 0), (0, 0)]:  # 8, 6: the 6 below is on the path
            self.cell(*square).click()
        self.assertEqual(hint_squares(BUILT_IN, [(1, 0), (0, 0)]), [])
        self.keys("h")
        self.keys("h")
        self.assertEqual(self.notices()[-1], "Your path cannot go on from here")
        self.assertEqual(self.driver.execute_script("return document.querySelectorAll('#board-path .hint').length"), 0)
        # In a text field H is a letter, not a hint.
        field = self.driver.find_element(By.ID, "number-input")
        field.send_keys("h")
        self.assertEqual(field.get_attribute("value"), "h")
        self.assertEqual(self.notices()[-1], "Your path cannot go on from here")
        # The win counts the hints.
        self.open("?values=" + values_of(WIN_BOARD))
        self.click_button("Hint")
        start = hint_squares(WIN_BOARD, [])[0]
        self.assertEqual(self.notices()[-1], f"A longest path starts at column {start[0] + 1}, row {start[1] + 1}")
        self.assertEqual(start, (0, 0))
        for square in [(0, 0), (1, 0), (2, 0)]:  # 2, 3, 1
            self.cell(*square).click()
        self.assertRegex(self.panel(), r"^You found a longest path: 3 squares in \d+:\d\d with 1 hint$")
        self.assertTrue(self.win_open())

    # ---- Search's question ----

    def ask_open(self):
        return self.driver.execute_script("return document.getElementById('ask').open")

    def test_search_asks_first_while_a_game_is_under_way(self):
        self.open()
        self.cell(1, 0).click()  # 8
        self.cell(1, 1).click()  # 2
        for answer in ("Keep playing", "Escape"):
            with self.subTest(answer=answer):
                self.click_button("Search")
                self.assertTrue(self.ask_open())
                self.assertEqual(self.driver.find_element(By.ID, "ask-text").text, "Show a longest path? Your path stays.")
                self.assertEqual(self.notices()[-1], "Show a longest path? Your path stays.")
                self.assertEqual([b.text for b in self.driver.find_elements(By.CSS_SELECTOR, "#ask button")],
                                 ["Show", "Keep playing"])
                self.assertEqual(self.driver.execute_script("return document.activeElement.id"), "ask-keep")
                if answer == "Escape":
                    self.keys(Keys.ESCAPE)
                else:
                    self.driver.find_element(By.ID, "ask-keep").click()
                self.assertFalse(self.ask_open())
                # No search: two seconds on, no record, the path as it was.
                self.driver.execute_script("return new Promise(done => setTimeout(done, 2000))")
                self.assertEqual(self.driver.execute_script("return window.seen.lists"), [])
                self.assertEqual(self.panel(), "Your path: 2 of 20 squares")
                self.assertEqual(set(self.path_labels()), {(1, 0), (1, 1)})
                self.assertFalse(self.driver.find_element(By.ID, "search").get_attribute("disabled"))
        # With no path, Search asks nothing.
        self.keys(Keys.ESCAPE)
        self.click_button("Search")
        self.assertFalse(self.ask_open())
        self.wait_for(lambda d: d.execute_script("return window.seen.lists.length") >= 1)

    def test_yes_to_the_question_shows_the_search_and_the_path_wins_nothing(self):
        self.open("?values=" + values_of(WIN_BOARD))
        self.cell(0, 1).click()  # 1
        self.cell(0, 0).click()  # 2
        self.click_button("Search")
        self.driver.find_element(By.ID, "ask-show").click()
        self.assertFalse(self.ask_open())
        self.wait_for(lambda d: self.panel() == "Search found 3 squares; yours has 2")
        self.assertEqual(self.notices()[-1], "Search finished: the longest path has 3 squares; yours has 2")
        # The records as the solver sets them on the same board.
        with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
            f.write("\n".join(" ".join(map(str, row)) for row in WIN_BOARD) + "\n")
        try:
            records = solver_records(SOLVER, f.name)
        finally:
            os.unlink(f.name)
        self.assertEqual(self.driver.execute_script("return window.seen.lists"), records)
        self.assertEqual(set(self.path_labels()), {(0, 1), (0, 0)})
        # The path finished after it: the game ends, after seeing the solution.
        self.cell(1, 0).click()  # 3
        self.assertEqual(self.panel(), "You traced a longest path of 3 squares, but after seeing the solution")
        self.assertFalse(self.win_open())

    # ---- the win and the clock ----

    def test_a_win_says_its_time_and_offers_the_next_board(self):
        self.set_look("light")
        time_taken = self.win_small_board()
        said = f"You found a longest path: 3 squares in {time_taken}"
        # The clock stopped at the win, at the time the win says.
        self.assertEqual(self.clock(), time_taken)
        self.assertEqual(self.notices()[-1], said)
        # The question beside the board: the next board, or stay.
        self.assertTrue(self.win_open())
        self.assertEqual(self.driver.find_element(By.ID, "win-text").text, said)
        buttons = [b.text for b in self.driver.find_elements(By.CSS_SELECTOR, "#win button")]
        self.assertEqual(buttons, ["Next board", "Stay"])
        self.assertEqual(self.driver.execute_script("return document.activeElement.textContent"), "Next board")
        # The path found lit up once, in yellow, and is back in its tint.
        self.wait_for(lambda d: not d.execute_script("return document.getElementById('board').classList.contains('flash')"))
        self.assertEqual(self.driver.execute_script("return window.flashes"), ["rgb(255, 255, 0)"])
        picture = self.screenshot("page-win-light.png")
        self.assert_board_looks(picture, "light", [(0, 1), (0, 0), (1, 0)], "the win")
        # Every other square holds a 1, already on the path: all dimmed.
        self.assertEqual(sum("used" in c["classes"] for c in self.driver.execute_script(GEOMETRY)["cells"]), 61)
        self.assertEqual(self.clock(), time_taken)
        # Enter: a new random board, as Random Board deals it.
        self.keys(Keys.RETURN)
        self.wait_for(lambda d: self.board_number().startswith("Board "))
        self.assertFalse(self.win_open())
        number = int(self.board_number().removeprefix("Board "))
        self.assertEqual(self.board_shown(), dealt(number))
        self.assertIn("New board", self.notices())
        self.assertEqual(self.clock(), "")
        self.assertEqual(self.path_labels(), {})

    def test_stay_keeps_the_path_found_until_an_undo(self):
        self.set_look("dark")
        time_taken = self.win_small_board()
        said = f"You found a longest path: 3 squares in {time_taken}"
        found = {(0, 1): "1, column 1, row 2, on your path, step 1 of 3",
                 (0, 0): "2, column 1, row 1, on your path, step 2 of 3",
                 (1, 0): "3, column 2, row 1, on your path, step 3 of 3"}
        self.assertEqual(self.path_labels(), found)
        # Escape: the question goes, the path stays.
        self.keys(Keys.ESCAPE)
        self.assertFalse(self.win_open())
        self.wait_for(lambda d: not d.execute_script("return document.getElementById('board').classList.contains('flash')"))
        self.assert_board_looks(self.screenshot("page-win-dark.png"), "dark", [(0, 1), (0, 0), (1, 0)], "stay")
        # The path found changes no more: a click elsewhere, on its end, a
        # key that would clear it or take its end back.
        for do in (lambda: self.cell(5, 5).click(), lambda: self.cell(1, 0).click(),
                   lambda: self.cell(1, 1).click(), lambda: self.keys(Keys.ESCAPE),
                   lambda: self.keys(Keys.BACKSPACE)):
            do()
            self.assertEqual(self.panel(), said)
            self.assertEqual(self.path_labels(), found)
            self.assertFalse(self.win_open())
        # Ctrl+Z takes the game up again: the 3 goes.
        self.keys("z", Keys.CONTROL)
        self.assertEqual(self.panel(), "Your path: 2 of 3 squares")
        self.assertEqual(set(self.path_labels()), {(0, 1), (0, 0)})
        # And the 3 again is a win again; Stay, clicked, closes the question.
        self.cell(1, 0).click()
        self.assertTrue(self.panel().startswith("You found a longest path: 3 squares in "), self.panel())
        self.assertTrue(self.win_open())
        self.driver.find_element(By.ID, "win-stay").click()
        self.assertFalse(self.win_open())
        self.assertEqual(self.path_labels(), found)

    def test_under_reduced_motion_the_win_does_not_flash(self):
        self.set_look("light", motion="reduce")
        self.win_small_board()
        self.assertTrue(self.win_open())
        self.assertEqual(self.driver.execute_script("return window.flashes"), [])

    def test_the_clock_shows_from_the_first_step_and_runs(self):
        self.open()
        self.assertEqual(self.clock(), "")
        self.assertEqual(self.driver.find_element(By.ID, "clock").get_attribute("aria-label"), "Time")
        self.cell(1, 0).click()  # 8
        first = self.clock()
        self.assertRegex(first, r"^0:0\d$")
        # Beside the board's number.
        self.assertEqual(self.driver.execute_script(
            "return document.getElementById('clock').parentElement === document.getElementById('board-number').parentElement"),
            True)
        # Two seconds on, a later time: the clock runs with no event.
        self.driver.execute_script("return new Promise(done => setTimeout(done, 2200))")
        later = self.clock()
        self.assertGreater(clock_seconds(later), clock_seconds(first), (first, later))
        # A new board, a new game: no time yet.
        self.click_button("Random Board")
        self.assertEqual(self.clock(), "")

    def test_undo_after_random_board_brings_the_board_before_back(self):
        self.open()
        self.cell(1, 0).click()  # 8
        self.cell(0, 0).click()  # 6
        self.assertEqual(self.panel(), "Your path: 2 of 20 squares")
        self.click_button("Random Board")
        self.assertTrue(self.board_number().startswith("Board "))
        self.assertEqual(self.path_labels(), {})
        self.wait_for(lambda d: address_board(d.current_url) is not None)
        self.keys("z", Keys.CONTROL)
        self.assertEqual(self.notices()[-1], "The board before is back")
        self.assertEqual(self.board_shown(), BUILT_IN)
        self.assertEqual(self.board_number(), "")
        self.assertEqual(self.panel(), "Your path: 2 of 20 squares")
        self.assertEqual(self.path_labels(), {(1, 0): "8, column 2, row 1, on your path, step 1 of 2",
                                              (0, 0): "6, column 1, row 1, on your path, step 2 of 2"})
        # Its line is drawn again, and the address names it again.
        self.assertEqual(self.driver.execute_script("return document.querySelectorAll('#board-path .line').length"), 1)
        self.wait_for(lambda d: "values=" in d.current_url)
        values = urllib.parse.parse_qs(urllib.parse.urlsplit(self.driver.current_url).query)["values"][0]
        self.assertEqual(values, values_of(BUILT_IN))

    # ---- the board's look ----

    def test_a_path_round_a_block_reads_in_its_order(self):
        for scheme in ("light", "dark"):
            with self.subTest(scheme=scheme):
                self.set_look(scheme)
                self.open("?values=" + values_of(BLOCK_BOARD))
                self.assertEqual(self.panel(), "Longest path: 6 squares. Click a square to start your path")
                path = [(0, 0), (1, 0), (1, 1), (0, 1)]  # 2, 3, 4, 5: round the block
                for square in path:
                    self.cell(*square).click()
                self.assertEqual(self.panel(), "Your path: 4 of 6 squares")
                picture = self.screenshot(f"page-block-{scheme}.png")
                self.assert_board_looks(picture, scheme, path, f"{scheme} block")
                # The other 2 and 3 are dimmed; the 1s and the 6 are not.
                used = [i for i, c in enumerate(self.driver.execute_script(GEOMETRY)["cells"]) if "used" in c["classes"]]
                self.assertEqual(used, [3 * 8 + 3, 4 * 8 + 4])
                # Taken the other way round, the start and the end change
                # places: the line tells the two apart.
                self.keys(Keys.ESCAPE)
                for square in reversed(path):
                    self.cell(*square).click()
                self.assert_board_looks(self.screenshot(f"page-block-back-{scheme}.png"), scheme,
                                        path[::-1], f"{scheme} block the other way")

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
                # As the screen shows it: the path from the 8 on the record
                # to the 6, the other 8s and 6s dimmed, the record as it is.
                picture = self.screenshot(f"page-{name}-{scheme}.png")
                self.assert_board_looks(picture, scheme, [(1, 0), (0, 0)], f"{scheme} {name}")
                used = {(i % 8, i // 8) for i, c in enumerate(self.driver.execute_script(GEOMETRY)["cells"])
                        if "used" in c["classes"]}
                self.assertEqual(used, {(0, 1), (0, 3), (2, 3), (6, 7)})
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
        # The grid at about half the page's width, in its middle.
        boxes = subprocess.run(["pdftotext", "-bbox", "-f", "1", "-l", "1", str(path), "-"],
                               capture_output=True, text=True).stdout
        width = float(re.search(r'<page width="([\d.]+)"', boxes).group(1))
        words = [(float(a), float(b)) for a, b, word in re.findall(
            r'<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">(\w+)</word>', boxes) if word.isdigit()]
        left, right = min(a for a, _ in words), max(b for _, b in words)
        self.assertGreater((right - left) / width, 0.4, (left, right, width))
        self.assertAlmostEqual((left + right) / 2, width / 2, delta=width * 0.05)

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
            # The win's question and the clock's name, in the window's words.
            for element, source in (("win-next", "Next board"), ("win-stay", "Stay")):
                self.assertEqual(driver.find_element(By.ID, element).get_attribute("textContent"), translated[source])
            self.assertEqual(driver.find_element(By.ID, "clock").get_attribute("aria-label"), translated["Time"])
            ARTEFACTS.mkdir(parents=True, exist_ok=True)
            shot = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
            (ARTEFACTS / "page-desktop-ar.png").write_bytes(base64.b64decode(shot["data"]))


class PageTextsTest(unittest.TestCase):
    # The page's own words, in English, where the page shows them.
    TEXTS = {"deal-label": "New board", "easy": "Easy", "normal": "Normal", "hard": "Hard",
             "daily": "Board of the Day", "restart": "Restart", "undo": "Undo", "redo": "Redo", "hint": "Hint",
             "help-button": "Help", "number-label": "Board number", "number-go": "Go",
             "board-text-summary": "Board text", "use-text": "Use this board", "copy-text": "Copy the board",
             "board-file-text": "Open a board file", "help-heading": "Keys", "help-close": "Close",
             "ask-show": "Show", "ask-keep": "Keep playing"}

    def test_the_page_words_go_through_the_translations(self):
        # The site with German texts that show they were looked up: each of
        # the page's words as "«word»".
        site = Path(tempfile.mkdtemp(prefix="dravosh-site-"))
        try:
            shutil.copytree(SITE, site, dirs_exist_ok=True)
            texts = json.loads((site / "texts.json").read_text(encoding="utf-8"))
            marked = {**{source: f"«{source}»" for source in self.TEXTS.values()},
                      "A board number is a whole number from 0 to 4294967295, not %1": "«%1»",
                      ", marked by the hint": " «marked»"}
            texts["languages"].setdefault("de", {}).update(marked)
            (site / "texts.json").write_text(json.dumps(texts, ensure_ascii=False), encoding="utf-8")
            with site_in_browser("dravosh-web-de-", "de", site) as (driver, base):
                driver.get(base)
                WebDriverWait(driver, WAIT).until(
                    lambda d: d.execute_script("return document.body.dataset.ready === 'true'"))
                for element, source in self.TEXTS.items():
                    self.assertEqual(driver.find_element(By.ID, element).get_attribute("textContent"), f"«{source}»")
                driver.find_element(By.ID, "number-input").send_keys("x", Keys.RETURN)
                self.assertEqual(driver.find_element(By.ID, "number-problem").text, "«'x'»")
                driver.find_element(By.ID, "hint").click()
                WebDriverWait(driver, WAIT).until(lambda d: d.execute_script(
                    "return [...document.querySelectorAll('#board td')].some(td => td.getAttribute('aria-label').endsWith(' «marked»'))"))
        finally:
            shutil.rmtree(site, ignore_errors=True)


class SizeTest(unittest.TestCase):
    def test_the_site_transfers_in_600_kb(self):
        total = sum(f.stat().st_size for f in SITE.rglob("*") if f.is_file())
        print(f"site size: {total} bytes", file=sys.stderr)
        self.assertLessEqual(total, 600 * 1024)
        self.assertTrue((SITE / "index.html").is_file() and (SITE / "dravosh.wasm").is_file())


if __name__ == "__main__":
    # Any further arguments name the tests to run.
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[4:]])
