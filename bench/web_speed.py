#!/usr/bin/env python3
"""The page's search against the native solver's, on one thread each: the
core in WebAssembly in a Web Worker of headless Chromium, and
dravoshpaths-solve --jobs 1, on the same board (a ramp of values 0 to 25
that takes about a hundred million moves). Prints both times and their ratio.

Usage: web_speed.py SITE_DIR SOLVER"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "web"))
sys.argv += ["", ""]  # page_test reads its own arguments at import
import page_test  # noqa: E402

site, solver = Path(sys.argv[1]), sys.argv[2]
values = list(range(26)) + list(range(26)) + list(range(1, 13))
board = tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False)
board.write(" ".join(map(str, values)) + "\n")
board.close()

try:
    native = []
    for _ in range(3):
        start = time.perf_counter()
        subprocess.run([solver, "--jobs", "1", board.name], capture_output=True, check=True)
        native.append(time.perf_counter() - start)
    best_native = min(native)
finally:
    os.unlink(board.name)

server = page_test.serve(site)
profile = tempfile.mkdtemp(prefix="dravosh-bench-")
try:
    driver = page_test.start_browser(profile)
    try:
        driver.get(f"http://127.0.0.1:{server.server_address[1]}/")
        driver.set_script_timeout(600)
        times = []
        for _ in range(3):
            times.append(driver.execute_async_script("""
                const done = arguments[arguments.length - 1];
                const worker = new Worker('worker.js');
                worker.onmessage = (e) => { worker.terminate(); done(e.data.milliseconds / 1000); };
                worker.postMessage({kind: 'target', id: 1, values: arguments[0]});
            """, values))
        best_page = min(times)
    finally:
        driver.quit()
finally:
    server.shutdown()
    shutil.rmtree(profile, ignore_errors=True)
print(f"native: {best_native:.3f} s, page (worker): {best_page:.3f} s, ratio {best_page / best_native:.2f}")
