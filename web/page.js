// The page over the puzzle core: the board as a table, the search in a
// worker with each record on show for a second, the player's path by
// pointer and keyboard, boards by number, text and file, and the window's
// texts in the browser's language. Every rule is the core's.
"use strict";

const Size = 8;
const RecordPause = 1000; // each record stays on show this long

let core = null;
let texts = { ui: {}, languages: {} };
let language = {};
let board = [];           // 64 values, row 1 first, left to right
let boardNumber = null;   // the number of a dealt board, or null
let play = null;          // the core's player's path on this board
let record = null;        // {lines, squares, path} on show
let target = 0;           // the longest path's squares, 0 until known
let refusal = null;
let refusedCell = -1;
let searchNote = "";
let searching = null;     // {id, queue, timer, ended, finishing}
let searchId = 0;
let targetId = 0;
let focusIndex = 0;

let searchWorker = null;
let targetWorker = null;
const $ = (id) => document.getElementById(id);

// ---- Texts ----

// The window's text Source in the page's language, %1 and %2 filled in.
function T(source, ...args) {
  let text = language[source] || source;
  args.forEach((arg, i) => { text = text.split("%" + (i + 1)).join(String(arg)); });
  return text;
}
function Squares(count) { return count === 1 ? T("1 square") : T("%1 squares", count); }
function UiText(key) { const english = texts.ui[key] || ""; return T(english); }

function chooseLanguage() {
  const wanted = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || "en"];
  for (const tag of wanted) {
    const dashed = tag.replace("-", "_");
    for (const name of [dashed, dashed.split("_")[0]]) {
      if (texts.languages[name]) return name;
    }
  }
  return "en";
}

function showTexts() {
  const name = chooseLanguage();
  language = texts.languages[name] || {};
  document.documentElement.lang = name.replace("_", "-");
  document.documentElement.dir = language.QT_LAYOUT_DIRECTION === "RTL" ? "rtl" : "ltr";
  document.title = UiText("TForm1.windowTitle") || document.title;
  $("title").textContent = document.title;
  $("board-caption").textContent = UiText("StringGrid1.accessibleName");
  $("board-description").textContent = UiText("StringGrid1.accessibleDescription");
  $("search").textContent = UiText("SearchBtn.text");
  $("reset").textContent = UiText("ResetBtn.text");
  $("random").textContent = UiText("NewBtn.text");
  $("print").textContent = UiText("PrintBtn.text");
  $("result-heading").textContent = UiText("ListBox1.accessibleName");
  $("story-heading").textContent = UiText("Memo1.accessibleName");
  $("status-panel").textContent = UiText("StatusPanel.text");
  // The memo's lines are broken for the window's width; the page lets its
  // paragraphs flow.
  const story = $("story");
  story.textContent = "";
  for (const paragraph of UiText("Memo1.plainText").split(/\n\s*\n/)) {
    const p = document.createElement("p");
    p.textContent = paragraph.replace(/\s*\n\s*/g, " ");
    story.appendChild(p);
  }
}

// ---- Notices ----

let lastNotice = "";
function say(text) {
  // The same notice twice is still heard: the region changes each time.
  const region = $("notice");
  region.textContent = text === lastNotice ? text + "\u00a0" : text;
  lastNotice = region.textContent;
}

// ---- The board ----

function cellIndex(col, row) { return row * Size + col; }
function cells() { return $("board").querySelectorAll("td"); }

function buildTable() {
  const body = $("board").tBodies[0];
  for (let row = 0; row < Size; ++row) {
    const tr = document.createElement("tr");
    for (let col = 0; col < Size; ++col) {
      const td = document.createElement("td");
      td.dataset.col = col;
      td.dataset.row = row;
      td.tabIndex = -1;
      tr.appendChild(td);
    }
    body.appendChild(tr);
  }
}

function recordStep(col, row) {
  if (!record) return 0;
  const at = record.path.findIndex(([c, r]) => c === col && r === row);
  return at + 1;
}

function showBoard() {
  const all = cells();
  const mine = play ? play.size() : 0;
  for (let row = 0; row < Size; ++row) {
    for (let col = 0; col < Size; ++col) {
      const i = cellIndex(col, row);
      const td = all[i];
      const value = board[i];
      td.textContent = String(value);
      const step = recordStep(col, row);
      const myStep = play ? play.stepOf(col, row) : 0;
      let name = String(value) + ", " + T("column %1, row %2", col + 1, row + 1);
      if (step > 0) name += T(", on the path, step %1 of %2", step, record.squares);
      if (myStep > 0) name += T(", on your path, step %1 of %2", myStep, mine);
      td.setAttribute("aria-label", name);
      td.classList.toggle("on-path", step > 0);
      td.classList.toggle("mine", myStep > 0);
      td.classList.toggle("end", myStep > 0 && myStep === mine);
      td.classList.toggle("refused", i === refusedCell);
      td.tabIndex = i === focusIndex ? 0 : -1;
    }
  }
  $("board-number").textContent = boardNumber === null ? "" : T("Board %1", boardNumber);
}

function showPlayPanel() {
  const squares = play ? play.size() : 0;
  let text = "";
  if (searchNote) text = searchNote;
  else if (refusal && refusal.reason === "valueOnPath") text = T("%1 is already on your path", refusal.value);
  else if (refusal && refusal.reason === "notNextToEnd") text = T("Not next to the end of your path");
  else if (foundLongest()) text = T("You found a longest path: %1", Squares(target));
  else if (squares > 0 && target > 0) text = T("Your path: %1 of %2", squares, Squares(target));
  else if (squares > 0) text = T("Your path: %1", Squares(squares));
  else if (target > 0) text = T("Longest path: %1", Squares(target));
  $("play-panel").textContent = text;
}

function foundLongest() { return target > 0 && play && play.size() === target; }

function showRecord() {
  const list = $("result");
  list.textContent = "";
  if (record) {
    for (const line of record.lines) {
      const li = document.createElement("li");
      li.textContent = line;
      list.appendChild(li);
    }
  }
  showBoard();
}

// ---- Boards ----

function setAddress() {
  const url = new URL(window.location.href);
  url.searchParams.delete("board");
  url.searchParams.delete("values");
  if (boardNumber !== null) url.searchParams.set("board", String(boardNumber));
  else url.searchParams.set("values", board.join(","));
  window.history.replaceState(null, "", url);
}

// The player's path starts again, empty, on the board on show.
function freshPlay() {
  if (play) play.delete();
  play = new core.Play(board);
  refusal = null;
  refusedCell = -1;
}

// A new board on show: the old result, path and target go.
function newBoard(values, number) {
  stopSearch();
  board = values.slice();
  boardNumber = number;
  record = null;
  freshPlay();
  searchNote = "";
  $("board-text").value = core.boardText(board);
  showRecord();
  startTarget();
  showPlayPanel();
}

function boardFromAddress() {
  const params = new URL(window.location.href).searchParams;
  if (params.has("board")) {
    const number = core.boardNumber(params.get("board"));
    if (number !== null) return { values: core.dealBoard(number), number };
  }
  if (params.has("values")) {
    const read = core.readBoardText(params.get("values").split(",").join(" "));
    if (read.values) return { values: read.values, number: null };
  }
  return { values: core.builtInBoard(), number: null };
}

function randomBoard() {
  const draw = new Uint32Array(1);
  crypto.getRandomValues(draw);
  newBoard(core.dealBoard(draw[0]), draw[0]);
  setAddress();
  say(T("New board"));
}

function useText(text) {
  const read = core.readBoardText(text);
  if (read.error) { say(read.error); $("play-panel").textContent = read.error; return; }
  newBoard(read.values, null);
  setAddress();
  say(T("New board"));
}

// ---- The search ----

function setSearching(on) {
  for (const id of ["search", "reset", "random", "use-text", "board-file"]) $(id).disabled = on;
}

function searchClick() {
  if (searching) return;
  searching = { id: ++searchId, queue: [], timer: null, ended: null, finishing: false };
  searchNote = T("Search running");
  setSearching(true);
  showPlayPanel();
  searchWorker.postMessage({ kind: "search", id: searching.id, values: board });
}

// The next record from the queue, then a second's pause; after Escape the
// records are not waited for, and the last one shows at once.
function pump() {
  if (!searching || searching.timer) return;
  if (searching.queue.length > 0) {
    const finishing = searching.finishing;
    if (finishing) {
      record = searching.queue[searching.queue.length - 1];
      searching.queue = [];
    } else {
      record = searching.queue.shift();
    }
    showRecord();
    say(T("Longest path so far: %1 squares", record.squares));
    if (!finishing) {
      searching.timer = setTimeout(() => { if (searching) { searching.timer = null; pump(); } }, RecordPause);
      return;
    }
  }
  if (searching.ended && searching.queue.length === 0) endSearch();
}

function endSearch() {
  const squares = searching.ended.squares;
  searching = null;
  setSearching(false);
  // The page starts the player's path afresh after a search (the window
  // keeps it), against the target the search has just measured: the
  // target's own search of this board is not waited for.
  freshPlay();
  showBoard();
  stopTarget();
  setTarget(squares);
  const finished = squares > 0 ? T("Search finished: the longest path has %1 squares", squares)
                               : T("Search finished: no path found");
  searchNote = squares > 0 ? T("Search found %1", Squares(squares)) : T("Search found no path");
  showPlayPanel();
  say(finished);
}

function finishSearch() {
  if (!searching) return;
  searching.finishing = true;
  if (searching.timer) { clearTimeout(searching.timer); searching.timer = null; }
  pump();
}

// Drops a search that is under way (a new board): its worker goes with it.
function stopSearch() {
  if (!searching) return;
  if (searching.timer) clearTimeout(searching.timer);
  searching = null;
  setSearching(false);
  searchWorker.terminate();
  startSearchWorker();
}

function startSearchWorker() {
  searchWorker = new Worker("worker.js");
  searchWorker.onmessage = searchMessage;
}

function searchMessage(event) {
  const message = event.data;
  if (!searching || message.id !== searching.id) return;
  if (message.kind === "record") searching.queue.push(message.record);
  else searching.ended = message;
  pump();
}

// The target's search of an old board is not waited for.
function startTarget() {
  target = 0;
  stopTarget();
  targetWorker = new Worker("worker.js");
  targetWorker.onmessage = targetMessage;
  targetWorker.postMessage({ kind: "target", id: ++targetId, values: board });
}

// The target's search, if one is under way, goes: it reports nothing more.
function stopTarget() {
  if (targetWorker) targetWorker.terminate();
  targetWorker = null;
}

// The longest path's squares as the target; on a board with no path of two
// squares, one square is the longest.
function setTarget(squares) { target = squares > 0 ? squares : 1; }

function targetMessage(event) {
  const message = event.data;
  if (message.id !== targetId) return;
  setTarget(message.squares);
  showPlayPanel();
  if (foundLongest()) say(T("You found a longest path: %1", Squares(target)));
}

function resetClick() {
  if (searching) return;
  record = null;
  freshPlay();
  searchNote = "";
  showRecord();
  showPlayPanel();
  say(T("Result cleared"));
}

// ---- Play ----

function squaresOf() { return play.squares().map(([c, r]) => cellIndex(c, r)); }

// One change of the player's path through the core, and its notice.
function change(action, col, row) {
  if (searching) return;
  const before = squaresOf();
  const result = action();
  refusal = result || null;
  refusedCell = refusal ? cellIndex(col, row) : -1;
  searchNote = "";
  const after = squaresOf();
  showBoard();
  showPlayPanel();
  if (refusal) {
    say($("play-panel").textContent);
  } else if (after.join() !== before.join()) {
    if (foundLongest()) say(T("You found a longest path: %1", Squares(target)));
    else if (after.length === 0) say(T("Your path cleared"));
    else if (after.length > before.length) say(T("Your path: %1, %2 added", Squares(after.length), board[after[after.length - 1]]));
    else say(T("Your path: %1", Squares(after.length)));
  }
}

function clickCell(col, row) { change(() => play.click(col, row), col, row); }

function focusCell(i) {
  focusIndex = i;
  const all = cells();
  all.forEach((td, j) => { td.tabIndex = j === i ? 0 : -1; });
  all[i].focus();
}

const Arrows = { ArrowUp: [0, -1], ArrowDown: [0, 1], ArrowLeft: [-1, 0], ArrowRight: [1, 0] };

function boardKey(event) {
  const td = event.target.closest("td");
  if (!td) return;
  const col = Number(td.dataset.col), row = Number(td.dataset.row);
  const key = event.key;
  const ctrl = event.ctrlKey || event.metaKey;
  if (Arrows[key]) {
    // The board reads left to right in every language, as the record's
    // columns count it.
    const [dc, dr] = Arrows[key];
    if (event.shiftKey) {
      // A step from the path's end (or from this cell when there is none).
      const path = play.squares();
      const [ec, er] = path.length ? path[path.length - 1] : [col, row];
      const nc = ec + dc, nr = er + dr;
      if (nc >= 0 && nc < Size && nr >= 0 && nr < Size) {
        change(() => { if (path.length === 0) play.click(ec, er); return stepTo(nc, nr); }, nc, nr);
        focusCell(cellIndex(nc, nr));
      }
    } else {
      const nc = col + dc, nr = row + dr;
      if (nc >= 0 && nc < Size && nr >= 0 && nr < Size) focusCell(cellIndex(nc, nr));
    }
    event.preventDefault();
  } else if (key === " " || key === "Enter") {
    clickCell(col, row);
    event.preventDefault();
  } else if (key === "Backspace") {
    change(() => play.removeLast(), col, row);
    event.preventDefault();
  } else if (ctrl && (key === "z" || key === "Z") && !event.shiftKey) {
    change(() => play.undo(), col, row);
    event.preventDefault();
  } else if (ctrl && (key === "y" || key === "Y" || ((key === "z" || key === "Z") && event.shiftKey))) {
    change(() => play.redo(), col, row);
    event.preventDefault();
  } else if (key === "Escape" && !searching && play.size() > 0) {
    change(() => play.clear(), col, row);
    event.preventDefault();
  }
}

// Whether cell i is the square before the path's end.
function isStepBack(i) {
  const path = squaresOf();
  return path.length >= 2 && path[path.length - 2] === i;
}

// Back onto the square before the end takes the end away; any other
// square is a step from the end (or its refusal).
function stepTo(col, row) {
  if (isStepBack(cellIndex(col, row))) {
    play.removeLast();
    return null;
  }
  return play.extend(col, row);
}

// Pointer, as the window's mouse: a press clicks the cell, but a press on
// the path's end takes it away only if the pointer does not move on (a drag
// from the end goes on from there); dragging steps onto each cell the
// pointer enters, until a refusal; over other squares of the path nothing
// changes.
let drag = null;
function cellAt(x, y) {
  const element = document.elementFromPoint(x, y);
  return element && element.closest ? element.closest("#board td") : null;
}
function pointerDown(event) {
  const td = event.target.closest("td");
  drag = null;
  if (!td || event.button > 0 || searching) return;
  event.preventDefault();
  const col = Number(td.dataset.col), row = Number(td.dataset.row);
  const i = cellIndex(col, row);
  const path = squaresOf();
  drag = { cell: i, pressedEnd: path.length > 0 && path[path.length - 1] === i, moved: false, stopped: false };
  focusCell(i);
  // A press on the end changes nothing yet, so an earlier refusal does not
  // stop its drag; a press elsewhere is stopped by its own click's refusal.
  if (!drag.pressedEnd) {
    clickCell(col, row);
    drag.stopped = Boolean(refusal);
  }
}
function pointerMove(event) {
  if (!drag || drag.stopped) return;
  const td = cellAt(event.clientX, event.clientY);
  if (!td) return;
  const col = Number(td.dataset.col), row = Number(td.dataset.row);
  const i = cellIndex(col, row);
  if (i === drag.cell) return;
  drag.cell = i;
  if (play.stepOf(col, row) > 0 && !isStepBack(i)) return;
  drag.moved = true;
  change(() => stepTo(col, row), col, row);
  drag.stopped = Boolean(refusal);
}
function pointerUp() {
  const ended = drag;
  drag = null;
  if (ended && ended.pressedEnd && !ended.moved) change(() => play.removeLast(), -1, -1);
}

// ---- Start ----

async function start() {
  try {
    const response = await fetch("texts.json");
    if (response.ok) texts = await response.json();
  } catch (e) { /* the English texts of the page itself stay */ }
  showTexts();
  buildTable();
  core = await DravoshCore();
  startSearchWorker();
  const first = boardFromAddress();
  newBoard(first.values, first.number);

  $("search").addEventListener("click", searchClick);
  $("reset").addEventListener("click", resetClick);
  $("random").addEventListener("click", randomBoard);
  $("print").addEventListener("click", () => window.print());
  $("use-text").addEventListener("click", () => useText($("board-text").value));
  $("copy-text").addEventListener("click", () => {
    const text = core.boardText(board);
    if (navigator.clipboard) navigator.clipboard.writeText(text).catch(() => {});
    $("board-text").value = text;
  });
  $("board-file").addEventListener("change", async (event) => {
    const file = event.target.files[0];
    if (file) useText(await file.text());
    event.target.value = "";
  });
  document.addEventListener("dragover", (event) => event.preventDefault());
  document.addEventListener("drop", async (event) => {
    event.preventDefault();
    const file = event.dataTransfer.files[0];
    if (file && !searching) useText(await file.text());
  });
  const table = $("board");
  table.addEventListener("keydown", boardKey);
  table.addEventListener("pointerdown", pointerDown);
  document.addEventListener("pointermove", pointerMove);
  document.addEventListener("pointerup", pointerUp);
  document.addEventListener("pointercancel", pointerUp);
  table.addEventListener("focusin", (event) => {
    const td = event.target.closest("td");
    if (td) focusIndex = cellIndex(Number(td.dataset.col), Number(td.dataset.row));
  });
  // A board pasted anywhere but in the text box becomes the board.
  document.addEventListener("paste", (event) => {
    if (event.target.closest && event.target.closest("textarea, input")) return;
    const text = event.clipboardData.getData("text/plain");
    if (text && !searching) { event.preventDefault(); useText(text); }
  });
  document.addEventListener("keydown", (event) => {
    if (event.key === "Escape" && searching) { finishSearch(); event.preventDefault(); }
  });
  document.body.dataset.ready = "true";
  // When the board was on show, for whoever measures the page.
  document.body.dataset.readyMs = String(Math.round(performance.now()));
}

start();
