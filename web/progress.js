// The player's progress on the page: the game kept in the browser's storage
// from one visit to the next, the statistics of the wins, the board of the
// day and the Statistics dialog with its chart of the last solve times.
// The kept texts, their checks, the day's board number and what a win adds
// to the statistics are the core's (through the bindings); this file keeps
// the texts and draws what they hold. It uses the page's own parts
// (page.js): core, game, apply, showBoardAddress, showWords, svgElement,
// today, T and $.
"use strict";

const Progress = (() => {
  const GameKey = "dravoshpaths.game";
  const StatsKey = "dravoshpaths.stats";
  const ChartSlots = 30;     // the chart's bars: the last 30 times, as the core keeps them
  const ChartWidth = 300;    // the chart's own units (its viewBox)
  const ChartHeight = 120;
  const ChartTop = 16;       // room above the bars for the longest time
  const BarGap = 2;

  // The page's texts of the progress, by the element that shows each.
  const Texts = {
    "statistics": "Statistics",
    "statistics-heading": "Statistics",
    "stats-solved-label": "Boards solved",
    "stats-run-label": "Current daily run",
    "stats-longest-run-label": "Longest daily run",
    "best-times-caption": "Best times",
    "best-board-heading": "Board",
    "best-time-heading": "Time",
    "best-hints-heading": "Hints",
    "no-best-times": "None yet",
    "last-times-heading": "Last solve times",
    "last-times-caption": "Last solve times",
    "last-game-heading": "Game",
    "last-time-heading": "Time",
    "no-last-times": "None yet",
    "statistics-close": "Close",
  };

  // ---- The browser's storage, which may refuse (full, or switched off) ----

  function stored(key) {
    try {
      return window.localStorage.getItem(key);
    } catch (e) {
      return null;
    }
  }

  function store(key, text) {
    try {
      window.localStorage.setItem(key, text);
    } catch (e) { /* not kept: the page goes on without */ }
  }

  // ---- The kept game ----

  function keep() {
    store(GameKey, core.savedGameText(game));
  }

  function sameBoard(a, b) {
    return a.number === b.number && a.values.length === b.values.length &&
           a.values.every((value, i) => value === b.values[i]);
  }

  function addressNamesBoard() {
    const params = new URL(window.location.href).searchParams;
    return params.has("board") || params.has("values");
  }

  // The game kept from the last visit back on show, when the address names
  // no board or names the kept game's own (a reload): whether it came back.
  // First: the board the address gives (boardFromAddress).
  function restoreKept(first) {
    const text = stored(GameKey);
    if (text === null || first.problem) return false;
    const kept = core.readSavedGame(text);
    if (!kept.ok) {
      console.warn("Dravosh Paths: the kept game is not taken up again: " + kept.why);
      return false;
    }
    const named = addressNamesBoard();
    if (named && !sameBoard(kept, first)) return false;
    const restored = core.restoreGame(game, text);
    if (!restored.ok) {
      console.warn("Dravosh Paths: the kept game is not taken up again: " + restored.why);
      return false;
    }
    apply(restored.update);
    // The address names the board on show, unless it is the start's.
    if (!named && !sameBoard(kept, first)) showBoardAddress();
    return true;
  }

  // ---- The statistics ----

  // The statistics kept, as a Stats of the core (to be deleted after use):
  // none kept yet, or a text that keeps none (said once), are no statistics.
  function loadStats() {
    const text = stored(StatsKey);
    if (text !== null) {
      const read = core.Stats.read(text);
      if (read.ok) return read.stats;
      console.warn("Dravosh Paths: the kept statistics are not read: " + read.why);
    }
    return new core.Stats();
  }

  // A win of the game on show, as the core records it on today's date
  // (whether it was the board of the day is the core's).
  function recordWin() {
    const stats = loadStats();
    try {
      stats.recordWin(game.number(), game.elapsedMs(), game.hintsUsed(), ...today());
      store(StatsKey, stats.text());
    } finally {
      stats.delete();
    }
  }

  function cell(tag, text, attributes = {}) {
    const element = document.createElement(tag);
    element.textContent = text;
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    return element;
  }

  function fillRows(body, rows) {
    body.replaceChildren(...rows.map((cells) => {
      const tr = document.createElement("tr");
      tr.append(...cells);
      return tr;
    }));
  }

  // The last times as bars, the oldest on the left, each as tall as its
  // time against the longest, which is written above the bars.
  function drawChart(svg, times) {
    svg.replaceChildren();
    svg.setAttribute("viewBox", `0 0 ${ChartWidth} ${ChartHeight}`);
    if (times.length === 0) return;
    const longest = Math.max(...times, 1);
    const slot = ChartWidth / Math.max(ChartSlots, times.length);
    const room = ChartHeight - ChartTop;
    svg.append(...times.map((ms, i) => {
      const height = Math.max(1, (ms / longest) * room);
      return svgElement("rect", { class: "bar", x: (i * slot + BarGap / 2).toFixed(1),
                                  y: (ChartHeight - height).toFixed(1), width: (slot - BarGap).toFixed(1),
                                  height: height.toFixed(1) });
    }));
    const label = svgElement("text", { x: 0, y: ChartTop - 4 });
    label.textContent = core.clockText(longest);
    svg.append(label, svgElement("line", { class: "base", x1: 0, x2: ChartWidth,
                                           y1: ChartHeight - 0.5, y2: ChartHeight - 0.5 }));
  }

  // The Statistics dialog with the statistics kept now.
  function showStatistics() {
    const stats = loadStats();
    let bests, times;
    try {
      $("stats-solved").textContent = String(stats.solved());
      $("stats-run").textContent = String(stats.dailyRun(...today()));
      $("stats-longest-run").textContent = String(stats.longestDailyRun());
      bests = stats.bests();
      times = stats.lastTimes();
    } finally {
      stats.delete();
    }
    fillRows($("best-times").tBodies[0], bests.map((best) => [
      cell("th", String(best.number), { scope: "row" }), cell("td", core.clockText(best.ms)),
      cell("td", String(best.hints))]));
    $("best-times").hidden = bests.length === 0;
    $("no-best-times").hidden = bests.length > 0;
    fillRows($("last-times").tBodies[0], times.map((ms, i) => [
      cell("th", String(i + 1), { scope: "row" }), cell("td", core.clockText(ms))]));
    drawChart($("last-times-chart"), times);
    $("last-times-chart").toggleAttribute("hidden", times.length === 0);
    $("no-last-times").hidden = times.length > 0;
    const dialog = $("statistics-dialog");
    if (!dialog.open) dialog.showModal();
  }

  // ---- The page's hooks ----

  // As the page starts, the game made and the board the address gives
  // known: the texts in the page's language, the buttons, and the kept game
  // back if there is one to take up. Whether it came back.
  function begin(first) {
    showWords(Object.entries(Texts));
    $("statistics").addEventListener("click", showStatistics);
    // The clock as the page is left or hidden, to the moment.
    window.addEventListener("pagehide", keep);
    document.addEventListener("visibilitychange", () => { if (document.visibilityState === "hidden") keep(); });
    return restoreKept(first);
  }

  // After every change the page has drawn: the game is kept, a win
  // recorded.
  function applied(update) {
    keep();
    if (update.won) recordWin();
  }

  return { begin, applied };
})();
