#!/usr/bin/env python3
"""The page offline and installed, in headless Chromium driven as a person
drives it: a first visit online, then the network cut for real (the test's
own server stopped, and Chromium told it is offline), a reload, and the page
still plays and searches from its service worker's cache; a new version of
the site replaces the old cache; and the manifest that makes the page
installable, with its icons.

Usage: offline_test.py SITE_DIR SOLVER ARTEFACTS_DIR [TEST...]
(the arguments of page_test.py, whose browser and oracles it shares). The
site is served on http://localhost:PORT/ by this test itself: service
workers need a secure context, and the page's own machine is one."""
import base64
import functools
import hashlib
import http.server
import json
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import unittest
from pathlib import Path

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from page_test import ARTEFACTS, BUILT_IN, SITE, SOLVER, WAIT, QuietHandler, solver_records, start_browser

SOURCE = Path(__file__).resolve().parents[2]
# The cache of each version of the site is named so (web/sw.js).
PREFIX = "dravosh-paths-"


def site_files(folder):
    """Every file of a site, by its path in it."""
    return sorted(p.relative_to(folder).as_posix() for p in Path(folder).rglob("*") if p.is_file())


def sha256s(folder):
    return {name: hashlib.sha256((Path(folder) / name).read_bytes()).hexdigest() for name in site_files(folder)}


def png_size(data):
    """A PNG's width and height, from its header."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR", data[:16]
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")


class NoStoreHandler(QuietHandler):
    """The site's files, which the browser's own HTTP cache may not keep: once
    the server is gone, only the service worker has them."""

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()


class Server:
    """A static server of a folder on a loopback port, which can be stopped
    and started again on the same port (the same origin), with the same or
    another folder."""

    def __init__(self, folder):
        self.port = 0
        self.start(folder)

    def start(self, folder):
        handler = functools.partial(NoStoreHandler, directory=str(folder))
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", self.port), handler)
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()

    def refuses(self):
        """Whether nothing answers on the port any more."""
        try:
            socket.create_connection(("127.0.0.1", self.port), timeout=5).close()
            return False
        except ConnectionRefusedError:
            return True


# The caches of the page's origin: each one's name and, for each of its
# entries, its address and the SHA-256 of its body.
CACHES = """
return (async () => {
  const hex = (buffer) => [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, '0')).join('');
  const found = {};
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    found[name] = {};
    for (const request of await cache.keys()) {
      const body = await (await cache.match(request)).arrayBuffer();
      found[name][request.url] = hex(await crypto.subtle.digest('SHA-256', body));
    }
  }
  return found;
})();
"""

# The body of an address as the page fetches it, in base64, with its status
# and type.
FETCH = """
return (async () => {
  const response = await fetch(arguments[0]);
  const bytes = new Uint8Array(await response.arrayBuffer());
  let text = '';
  for (const b of bytes) text += String.fromCharCode(b);
  return {status: response.status, type: response.headers.get('content-type'), body: btoa(text)};
})();
"""

# An image's size as the browser decodes it.
DECODE = """
return new Promise((resolve) => {
  const image = new Image();
  image.onload = () => resolve([image.naturalWidth, image.naturalHeight]);
  image.onerror = () => resolve(null);
  image.src = arguments[0];
});
"""


class OfflineTest(unittest.TestCase):
    def setUp(self):
        self.server = Server(SITE)
        self.addCleanup(self.stop_server)
        profile = tempfile.mkdtemp(prefix="dravosh-web-offline-")
        self.addCleanup(shutil.rmtree, profile, ignore_errors=True)
        self.driver = start_browser(profile)
        self.addCleanup(self.driver.quit)
        self.base = f"http://localhost:{self.server.port}/"
        ARTEFACTS.mkdir(parents=True, exist_ok=True)

    def stop_server(self):
        if not self.server.refuses():
            self.server.stop()

    # ---- helpers ----

    def wait_for(self, condition, timeout=WAIT):
        return WebDriverWait(self.driver, timeout).until(condition)

    def open(self):
        self.driver.get(self.base)
        self.wait_until_ready()

    def wait_until_ready(self):
        self.wait_for(lambda d: d.execute_script("return document.body.dataset.ready === 'true'"))

    def panel(self):
        return self.driver.find_element(By.ID, "play-panel").text

    def cell(self, col, row):
        return self.driver.find_element(By.CSS_SELECTOR, f"#board tr:nth-child({row + 1}) td:nth-child({col + 1})")

    def board_shown(self):
        return [[int(td.text) for td in tr.find_elements(By.TAG_NAME, "td")]
                for tr in self.driver.find_elements(By.CSS_SELECTOR, "#board tr")]

    def controller(self):
        """The address of the service worker that controls the page, or None."""
        return self.driver.execute_script(
            "const c = navigator.serviceWorker && navigator.serviceWorker.controller; return c ? c.scriptURL : null")

    def site_caches(self):
        """The page's caches: each one's name and its entries, each by its
        path in the site, with the SHA-256 of its body."""
        found = self.driver.execute_script(CACHES)
        return {name: {url[len(self.base):] if url.startswith(self.base) else url: digest
                       for url, digest in entries.items()}
                for name, entries in found.items() if name.startswith(PREFIX)}

    def wait_until_kept(self, folder):
        """Waits until the service worker controls the page and one cache
        holds every file of the site in the folder, each as it is there;
        gives that cache's name."""
        self.wait_for(lambda d: self.controller() == self.base + "sw.js")
        wanted = sha256s(folder)
        self.wait_for(lambda d: list(self.site_caches().values()) == [wanted])
        [name] = self.site_caches()
        return name

    def fetched(self, address):
        answer = self.driver.execute_script(FETCH, address)
        answer["body"] = base64.b64decode(answer["body"])
        return answer

    def screenshot(self, name):
        shot = self.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
        (ARTEFACTS / name).write_bytes(base64.b64decode(shot["data"]))

    def cut_the_network(self):
        """Stops the site's server, and tells Chromium it is offline too;
        empties the browser's HTTP cache, which must not stand in for the
        service worker."""
        self.server.stop()
        self.assertTrue(self.server.refuses(), "the server still answers")
        self.driver.execute_cdp_cmd("Network.enable", {})
        try:
            self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": True, "latency": 0, "downloadThroughput": 0, "uploadThroughput": 0})
            self.emulated = True
        except Exception as error:  # The server is stopped all the same.
            print(f"Chromium's offline emulation is not available: {error}", file=sys.stderr)
            self.emulated = False
        self.driver.execute_cdp_cmd("Network.clearBrowserCache", {})

    # ---- the tests ----

    def test_the_page_plays_and_searches_offline_after_its_first_visit(self):
        self.open()
        self.wait_for(lambda d: self.panel().startswith("Longest path:"))
        name = self.wait_until_kept(SITE)
        self.assertEqual(set(self.site_caches()[name]), set(site_files(SITE)))

        self.cut_the_network()
        # Nothing comes from the network now: a file the site does not have
        # fails to load.
        self.assertIsNone(self.driver.execute_script(
            "return fetch('not-in-the-site.txt').then((r) => r.status, () => null)"))
        self.driver.refresh()
        self.wait_until_ready()
        self.assertEqual(self.controller(), self.base + "sw.js")
        if self.emulated:
            self.assertFalse(self.driver.execute_script("return navigator.onLine"))
        self.assertEqual(self.board_shown(), BUILT_IN)
        # The longest length, found beside the page by the core in
        # WebAssembly in a worker: all three from the cache.
        self.wait_for(lambda d: self.panel() == "Longest path: 20 squares. Click a square to start your path")
        # The page's style, from the cache too.
        self.assertEqual(self.driver.execute_script("return getComputedStyle(document.body).backgroundColor"),
                         "rgb(255, 255, 255)")

        # A click on a square starts a path.
        self.cell(2, 0).click()  # 18
        self.assertEqual(self.panel(), "Your path: 1 of 20 squares")
        self.assertEqual(self.cell(2, 0).get_attribute("aria-label"), "18, column 3, row 1, on your path, step 1 of 1")
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.wait_for(lambda d: "your path" not in self.cell(2, 0).get_attribute("aria-label"))

        # Search, in its own worker, to its last record.
        self.driver.find_element(By.ID, "search").click()
        self.wait_for(lambda d: self.panel() == "Search found 20 squares")
        lines = [li.text for li in self.driver.find_elements(By.CSS_SELECTOR, "#result li")]
        self.assertEqual(lines, solver_records(SOLVER)[-1])
        self.screenshot("offline-after-search.png")
        # Still nothing but the cache: the server is gone.
        self.assertTrue(self.server.refuses())

    def test_a_new_version_of_the_site_replaces_the_old_cache(self):
        self.open()
        old = self.wait_until_kept(SITE)

        # The next version: one file changed, and the site's service worker
        # written again by the build's own step.
        later = Path(tempfile.mkdtemp(prefix="dravosh-web-later-"))
        self.addCleanup(shutil.rmtree, later, ignore_errors=True)
        shutil.copytree(SITE, later, dirs_exist_ok=True)
        mark = "/* the next version of the page */\n"
        with open(later / "style.css", "a", encoding="utf-8") as f:
            f.write(mark)
        subprocess.run([sys.executable, str(SOURCE / "web" / "sw.py"), str(SOURCE / "web" / "sw.js"), str(later)],
                       check=True)
        self.server.stop()
        self.server.start(later)

        # The page open finds the new version, which waits while the old
        # one's page is open; that page keeps the old files.
        self.driver.execute_script("return navigator.serviceWorker.getRegistration().then((r) => r.update())")
        self.wait_for(lambda d: d.execute_script(
            "return navigator.serviceWorker.getRegistration().then((r) => !!r.waiting)"))
        self.assertNotIn(mark.encode(), self.fetched("style.css")["body"])

        # With no page of the old version left open, the new one takes over,
        # and its cache is the only one.
        def taken_over(driver):
            driver.get("about:blank")
            driver.get(self.base)
            return list(self.site_caches()) != [old] and len(self.site_caches()) == 1
        self.wait_for(taken_over)
        self.wait_until_ready()
        new = self.wait_until_kept(later)
        self.assertNotEqual(new, old)
        self.assertTrue(self.fetched("style.css")["body"].endswith(mark.encode()))

    def test_the_version_changes_with_every_file(self):
        """web/sw.py on copies of the site, each with one file changed: each
        time a version of its own, and the list names every file."""
        folder = Path(tempfile.mkdtemp(prefix="dravosh-web-versions-"))
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)

        def stamped(change=None):
            copy = folder / (change or "as-built")
            shutil.copytree(SITE, copy)
            if change:
                with open(copy / change, "ab") as f:
                    f.write(b"\n")
            subprocess.run([sys.executable, str(SOURCE / "web" / "sw.py"), str(SOURCE / "web" / "sw.js"), str(copy)],
                           check=True, capture_output=True)
            text = (copy / "sw.js").read_text(encoding="utf-8")
            version = json.loads(re.search(r'^const VERSION = (".*");$', text, re.M).group(1))
            files = json.loads(re.search(r"^const FILES = (\[.*\]);$", text, re.M).group(1))
            self.assertEqual(sorted(files), site_files(copy))
            return version

        versions = {None: stamped()}
        self.assertRegex(versions[None], r"^[0-9a-f]{16}$")
        for name in site_files(SITE):
            if name != "sw.js":
                versions[name] = stamped(name)
        self.assertEqual(len(set(versions.values())), len(versions), versions)

    def test_the_manifest_makes_the_page_installable(self):
        self.open()
        address = self.driver.execute_script("const l = document.querySelector('link[rel=manifest]'); return l && l.href")
        self.assertEqual(address, self.base + "manifest.webmanifest")
        manifest = json.loads(self.fetched(address)["body"])
        self.assertEqual(manifest["name"], "Dravosh Paths")
        self.assertTrue(manifest["short_name"])
        self.assertLessEqual(len(manifest["short_name"]), 12)
        self.assertEqual(manifest["start_url"], ".")
        self.assertEqual(manifest["display"], "standalone")
        # The colours of the page's light look: the paper behind it, and the
        # record's blue as the window's bar, which the page's own
        # theme-colour says too.
        root = re.search(r":root\s*\{([^}]*)\}", (SITE / "style.css").read_text(encoding="utf-8")).group(1)
        colours = dict(re.findall(r"--([\w-]+):\s*(#[0-9a-fA-F]{6})", root))
        self.assertEqual(manifest["background_color"].lower(), colours["paper"].lower())
        self.assertEqual(manifest["theme_color"].lower(), colours["path"].lower())
        self.assertEqual(self.driver.execute_script(
            "return document.querySelector('meta[name=theme-color]').content").lower(), colours["path"].lower())

        # Chromium's own reading of it: no error, and nothing in the way of
        # installing the page.
        read = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(read["url"], address)
        self.assertEqual(read["errors"], [])
        self.wait_for(lambda d: self.controller())
        installable = self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        self.assertEqual(installable["installabilityErrors"], [])

        # The icons: PNG files of the sizes named, as their headers say and
        # as the browser decodes them.
        sizes = {}
        for icon in manifest["icons"]:
            url = self.driver.execute_script("return new URL(arguments[0], arguments[1]).href", icon["src"], address)
            self.assertEqual(icon["type"], "image/png")
            got = self.fetched(url)
            self.assertEqual(got["status"], 200, url)
            self.assertEqual(got["type"], "image/png", url)
            width, height = png_size(got["body"])
            self.assertEqual(icon["sizes"], f"{width}x{height}", url)
            self.assertEqual(self.driver.execute_script(DECODE, url), [width, height], url)
            sizes[width] = height
        self.assertEqual(sizes, {192: 192, 512: 512})


if __name__ == "__main__":
    # Any further arguments name the tests to run.
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[4:]])
