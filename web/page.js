// The page over the puzzle core: the board as a table with the player's
// path drawn over it as a line and the hint's square marked, the game's
// clock and the win's question, the search in a worker with each record on
// show for a second (asked first while a game is under way), a bar of the
// game's commands, boards by number, grade, day, text and file, and the
// window's texts in the browser's language.
// The page hands every event to the core's game object and draws what the
// game holds: the rules, the refusals, the win and which text to show are
// the game's.
"use strict";

const Size = 8;
const RecordPause = 1000; // each record stays on show this long
const RefusedMark = 1000; // a refused cell is marked this long
const ClockTick = 500;    // the running clock is shown again this often
const FlashTime = 400;    // the path found lights up once, this long
const AddressSettle = 300; // the address is written once the boards stop coming this long
const AddressRetry = 1000; // and tried again this much later while the browser holds it back
const AddressTries = 30;

let core = null;
let game = null;          // the core's game object
let texts = { ui: {}, languages: {} };
let language = {};
let commandTable = [];    // the core's commands, by the order of its help
let pageKeys = new Map(); // a key, as the table writes it, to its command on the page
let focusIndex = 0;
let run = null;           // the search's reports on their way: {id, queue, timer, ended}
let searchWorker = null;
let targetWorker = null;
let refused = { td: null, timer: null };
let pointerOver = null;   // the cell a drag is over
let clockTimer = null;    // shows the clock again while it runs
let flashTimer = null;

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
// Each element's word of a table of [id, English text], in the page's language.
function showWords(words) { for (const [id, source] of words) $(id).textContent = T(source); }

// A message of the game as the page says it: each of its texts with its
// arguments, a count of squares said as such, a time as the clock shows it.
function messageText(message) {
  return message.map((text) => T(core.messageSource(text.id),
    ...text.args.map((arg) => (arg.text ? T(core.messageSource(arg.value))
                               : arg.duration ? core.clockText(arg.value)
                               : arg.squares ? Squares(arg.value) : arg.value)))).join("");
}

// The page's own words, by element, in English: the translations give them
// in the page's language as they give the window's.
const PageTexts = [
  ["deal-label", "New board"], ["easy", "Easy"], ["normal", "Normal"], ["hard", "Hard"],
  ["daily", "Board of the Day"], ["restart", "Restart"], ["undo", "Undo"], ["redo", "Redo"],
  ["hint", "Hint"], ["help-button", "Help"],
  ["number-label", "Board number"], ["number-go", "Go"],
  ["board-text-summary", "Board text"], ["use-text", "Use this board"], ["copy-text", "Copy the board"],
  ["board-file-text", "Open a board file"],
  ["help-heading", "Keys"], ["help-close", "Close"],
  ["ask-show", "Show"], ["ask-keep", "Keep playing"],
];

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
  $("clock").setAttribute("aria-label", T("Time"));
  $("win-next").textContent = T("Next board");
  $("win-stay").textContent = T("Stay");
  showWords(PageTexts);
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
function squareOf(td) { return [Number(td.dataset.col), Number(td.dataset.row)]; }

function buildTable() {
  const body = $("board").tBodies[0];
  for (let row = 0; row < Size; ++row) {
    const tr = document.createElement("tr");
    for (let col = 0; col < Size; ++col) {
      const td = document.createElement("td");
      td.dataset.col = col;
      td.dataset.row = row;
      td.tabIndex = -1;
      // The number in a box of its own, which stands over the path's line
      // on the square's colour.
      const number = document.createElement("span");
      number.className = "number";
      td.appendChild(number);
      tr.appendChild(td);
    }
    body.appendChild(tr);
  }
}

// One cell as the game has it: its value, the record's step, the player's
// step on it, whether its number is one the path can no longer take, and
// whether the last hint marked it (Hint: the hint's square or null).
function paintCell(td, col, row, values, recordSquares, mine, hint) {
  const i = cellIndex(col, row);
  const value = values[i];
  const step = game.recordStep(col, row);
  const myStep = game.playerStepOf(col, row);
  const hinted = hint !== null && hint[0] === col && hint[1] === row;
  td.firstChild.textContent = String(value);
  let name = String(value) + ", " + T("column %1, row %2", col + 1, row + 1);
  if (step > 0) name += T(", on the path, step %1 of %2", step, recordSquares);
  if (myStep > 0) name += T(", on your path, step %1 of %2", myStep, mine);
  if (hinted) name += T(", marked by the hint");
  td.setAttribute("aria-label", name);
  td.classList.toggle("on-path", step > 0);
  td.classList.toggle("mine", myStep > 0);
  td.classList.toggle("start", myStep === 1);
  td.classList.toggle("used", game.used(col, row));
  td.tabIndex = i === focusIndex ? 0 : -1;
}

const EveryCell = Array.from({ length: Size * Size }, (_, i) => [i % Size, Math.floor(i / Size)]);

function paintCells(squares) {
  const values = game.board();
  const recordSquares = game.recordSquares();
  const mine = game.playerSquares().length;
  const hint = game.hintSquare();
  const tds = cells();
  for (const [col, row] of squares) paintCell(tds[cellIndex(col, row)], col, row, values, recordSquares, mine, hint);
}

// ---- The player's path as a line ----

// The line from centre to centre of the path's squares, over the board and
// under the numbers: the start is its disc (the start's number in it, drawn
// by the style), the end a ring that the line stops at. Its sizes are fractions
// of a square's side, as the window draws them on its squares.
const SvgNs = "http://www.w3.org/2000/svg";
const LineWidth = 0.14;
const RingRadius = 0.42;  // to the middle of the ring's stroke
const RingWidth = 0.08;
const Casing = 1.5;       // the paper's colour either side, in pixels, to stand out on any square

function svgElement(name, attributes) {
  const element = document.createElementNS(SvgNs, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
  return element;
}

// The hint's square: a ring of its own colour and shape, a band with round
// ends set in from the square's sides, round the number and clear of it.
const HintInset = 0.1;   // from the square's sides, a fraction of its shorter side
const HintWidth = 0.08;

function drawHint(svg, frame, tds) {
  const hint = game.hintSquare();
  if (!hint) return;
  const r = tds[cellIndex(...hint)].getBoundingClientRect();
  const side = Math.min(r.width, r.height);
  const inset = HintInset * side;
  const box = { x: (r.left - frame.left + inset).toFixed(1), y: (r.top - frame.top + inset).toFixed(1),
                width: (r.width - 2 * inset).toFixed(1), height: (r.height - 2 * inset).toFixed(1) };
  const round = ((r.height - 2 * inset) / 2).toFixed(1);
  const width = HintWidth * side;
  svg.append(
    svgElement("rect", { class: "hint-casing", ...box, rx: round, ry: round, "stroke-width": width + 2 * Casing }),
    svgElement("rect", { class: "hint", ...box, rx: round, ry: round, "stroke-width": width }));
}

function drawPath() {
  const svg = $("board-path");
  svg.replaceChildren();
  const frame = $("board-frame").getBoundingClientRect();
  const tds = cells();
  drawHint(svg, frame, tds);
  const squares = game.playerSquares();
  if (squares.length < 2) return;
  const centres = squares.map(([col, row]) => {
    const r = tds[cellIndex(col, row)].getBoundingClientRect();
    return [r.left - frame.left + r.width / 2, r.top - frame.top + r.height / 2, Math.min(r.width, r.height)];
  });
  const side = centres[0][2];
  const ring = RingRadius * side;
  const [endX, endY] = centres[centres.length - 1];
  const [fromX, fromY] = centres[centres.length - 2];
  const length = Math.hypot(endX - fromX, endY - fromY);
  const points = centres.map(([x, y]) => [x, y]);
  points[points.length - 1] = [endX - (endX - fromX) / length * ring, endY - (endY - fromY) / length * ring];
  const line = points.map(([x, y]) => x.toFixed(1) + "," + y.toFixed(1)).join(" ");
  const lineWidth = LineWidth * side;
  const ringWidth = RingWidth * side;
  const circle = { cx: endX.toFixed(1), cy: endY.toFixed(1), r: ring.toFixed(1) };
  svg.append(
    svgElement("polyline", { class: "casing", points: line, "stroke-width": lineWidth + 2 * Casing }),
    svgElement("circle", { class: "casing", ...circle, "stroke-width": ringWidth + 2 * Casing }),
    svgElement("polyline", { class: "line", points: line, "stroke-width": lineWidth }),
    svgElement("circle", { class: "ring", ...circle, "stroke-width": ringWidth }));
}

// ---- The clock and the win ----

// The game's clock, shown again every moment while it runs.
function showClock() {
  $("clock").textContent = game.clockShown() ? core.clockText(game.elapsedMs()) : "";
  if (game.clockRunning() && !clockTimer) clockTimer = setInterval(showClock, ClockTick);
  else if (!game.clockRunning() && clockTimer) {
    clearInterval(clockTimer);
    clockTimer = null;
  }
}

// The path found lights up once (unless the browser asks for no
// animation), and the next board is offered; to stay, the path stays as
// found until an undo.
function showWin() {
  if (!window.matchMedia("(prefers-reduced-motion: reduce)").matches) {
    const board = $("board");
    clearTimeout(flashTimer);
    board.classList.add("flash");
    flashTimer = setTimeout(() => board.classList.remove("flash"), FlashTime);
  }
  $("win-text").textContent = messageText(game.panel());
  const dialog = $("win");
  if (!dialog.open) dialog.showModal();
  $("win-next").focus();
}

function nextBoard() {
  $("win").close();
  if (allowed("newBoard")) randomBoard();
}

// Search while a game is under way: whether to show a longest path. Show
// searches; Keep playing, Escape or a click elsewhere leave the game as it is.
let askedFor = null; // the board the question is of
function askSolution(message) {
  $("ask-text").textContent = messageText(message);
  askedFor = game.boardSerial();
  const dialog = $("ask");
  if (!dialog.open) dialog.showModal();
  $("ask-keep").focus();
}

function answerSolution(show) {
  const board = askedFor;
  askedFor = null;
  $("ask").close();
  if (show && board === game.boardSerial()) apply(game.search(true));
}

function showList() {
  const list = $("result");
  list.textContent = "";
  for (const line of game.listLines()) {
    const li = document.createElement("li");
    li.textContent = line;
    list.appendChild(li);
  }
}

function markRefused(col, row) {
  if (refused.td) refused.td.classList.remove("refused");
  clearTimeout(refused.timer);
  const td = cells()[cellIndex(col, row)];
  td.classList.add("refused");
  refused = { td, timer: setTimeout(() => td.classList.remove("refused"), RefusedMark) };
}

function focusCell(i) {
  focusIndex = i;
  const all = cells();
  all.forEach((td, j) => { td.tabIndex = j === i ? 0 : -1; });
  all[i].focus();
}

// ---- What the game answers ----

// Draws what an event changed and does what the game asks for.
function apply(update) {
  if (update.boardChanged) $("board-text").value = core.boardText(game.board());
  // A cell's name counts the squares of its paths, so the paths' cells are
  // named again with the cells the game names.
  paintCells(update.boardChanged || update.listChanged ? EveryCell : update.cells.concat(game.playerSquares()));
  if (update.listChanged) showList();
  drawPath();
  $("board").classList.toggle("over", game.over());
  $("play-panel").textContent = messageText(game.panel());
  $("board-number").textContent = messageText(game.numberText());
  showClock();
  if (update.notice.length > 0) say(messageText(update.notice));
  if (update.refused) markRefused(...update.refused);
  if (update.current) focusCell(cellIndex(...update.current));
  if (update.request === "startSearch") startSearch();
  else if (update.request === "finishSearch") finishSearch();
  else if (update.request === "stopSearch") stopSearch();
  else if (update.request === "askSolution") askSolution(update.notice);
  if (update.searchLength) startTarget();
  // Once the game knows the longest length, a search of it is not needed.
  if (game.longestSquares() > 0) stopTarget();
  showCommands();
  if (update.won) showWin();
  Progress.applied(update);
}

// ---- Commands ----

function command(name) { return commandTable.find((entry) => entry.command === name); }
// Whether the command may run now.
function allowed(name) { return !game.searching() || command(name).duringSearch; }

// The buttons and what they run.
const Buttons = { search: "search", reset: "reset", random: "newBoard", print: "printGrid",
                  "use-text": "pasteBoard", "board-file": "pasteBoard",
                  easy: "newEasy", normal: "newNormal", hard: "newHard", daily: "dailyBoard",
                  restart: "restart", undo: "undo", redo: "redo", hint: "hint", "help-button": "help",
                  "number-go": "boardNumber" };
function showCommands() {
  for (const [id, name] of Object.entries(Buttons)) $(id).disabled = !allowed(name);
}

// Each button's help line from the command table, as its tooltip.
function showButtonHelp() {
  for (const [id, name] of Object.entries(Buttons)) {
    const entry = command(name);
    if (entry && !$(id).closest("label")) $(id).title = T(entry.help);
  }
}

// A key of the keyboard as the command table writes it ("Ctrl+Shift+Z").
const KeyNames = { ArrowUp: "Up", ArrowDown: "Down", ArrowLeft: "Left", ArrowRight: "Right", Escape: "Esc",
                   " ": "Space", Enter: "Return", Insert: "Ins", Delete: "Del" };
function keyText(event) {
  let key = KeyNames[event.key] || event.key;
  if (/^[a-z]$/i.test(key)) key = key.toUpperCase();
  // A letter by its place on the keyboard when the layout's own is not Latin.
  else if (key.length === 1 && /^Key[A-Z]$/.test(event.code)) key = event.code.slice(3);
  return (event.ctrlKey || event.metaKey ? "Ctrl+" : "") + (event.altKey ? "Alt+" : "") +
         (event.shiftKey ? "Shift+" : "") + key;
}

const Moves = { Up: [0, -1], Down: [0, 1], Left: [-1, 0], Right: [1, 0] };

// Where a key of the board moves the current cell; the board reads left to
// right in every language, as the record's columns count it.
function moveCurrent(key, [col, row]) {
  let [c, r] = Moves[key] ? [col + Moves[key][0], row + Moves[key][1]] : [col, row];
  if (key === "Home" || key === "Ctrl+Home") c = 0;
  if (key === "End" || key === "Ctrl+End") c = Size - 1;
  if (key === "Ctrl+Home") r = 0;
  if (key === "Ctrl+End") r = Size - 1;
  if (c >= 0 && c < Size && r >= 0 && r < Size) focusCell(cellIndex(c, r));
}

// What each of the page's commands does: the key and, for a key of the
// board, the current cell. The paste is the browser's own paste event.
const Actions = {
  search: () => apply(game.search()),
  finishOrClear: () => apply(game.escape()),
  reset: () => apply(game.reset()),
  newBoard: () => randomBoard(),
  newEasy: () => gradedBoard("easy"),
  newNormal: () => gradedBoard("normal"),
  newHard: () => gradedBoard("hard"),
  dailyBoard: () => dailyBoard(),
  boardNumber: () => numberBoard(),
  restart: () => apply(game.restart()),
  hint: () => apply(game.hint()),
  printGrid: () => window.print(),
  pasteBoard: null,
  undo: () => {
    const update = game.undo();
    apply(update);
    // The board before is back: its address with it.
    if (update.boardChanged) showBoardAddress();
  },
  redo: () => apply(game.redo()),
  help: () => $("help").showModal(),
  moveCurrent,
  clickCurrent: (key, [col, row]) => apply(game.activate(col, row)),
  stepPath: (key, [col, row]) => apply(game.step(...Moves[key.replace("Shift+", "")], col, row)),
  takeBack: () => apply(game.back()),
};

function isTextField(element) { return Boolean(element.closest && element.closest("textarea, input, dialog")); }

function keyDown(event) {
  const key = keyText(event);
  const entry = pageKeys.get(key);
  if (!entry || !Actions[entry.command]) return;
  const td = event.target.closest ? event.target.closest("#board td") : null;
  // The board's keys while a cell has the focus; the others anywhere but
  // in a text the user types.
  if (entry.boardKey ? !td : isTextField(event.target)) return;
  event.preventDefault();
  if (allowed(entry.command)) Actions[entry.command](key, td ? squareOf(td) : null);
}

// The help: each key of the page and what it does.
function buildHelp() {
  const list = $("help-keys");
  for (const entry of commandTable) {
    // The keys the page has; a command without a key is on the page's bar.
    if (!entry.onPage || entry.keys.length === 0) continue;
    const dt = document.createElement("dt");
    dt.textContent = entry.keys.join(", ");
    const dd = document.createElement("dd");
    dd.textContent = T(entry.help);
    list.append(dt, dd);
  }
}

// ---- Pointer ----

function cellAt(x, y) {
  const element = document.elementFromPoint(x, y);
  return element && element.closest ? element.closest("#board td") : null;
}
function pointerDown(event) {
  const td = event.target.closest("td");
  if (!td || event.button > 0) return;
  event.preventDefault();
  pointerOver = td;
  const [col, row] = squareOf(td);
  focusCell(cellIndex(col, row));
  apply(game.press(col, row));
}
function pointerMove(event) {
  if (!pointerOver) return;
  const td = cellAt(event.clientX, event.clientY);
  if (!td || td === pointerOver) return;
  pointerOver = td;
  apply(game.dragOver(...squareOf(td)));
}
function pointerUp() {
  pointerOver = null;
  apply(game.release());
}

// ---- Boards ----

// The page's address names the board on show: ?board=N for a numbered board,
// ?values=... with its 64 numbers for another, nothing for the built-in one
// as the page starts. The browser holds back an address written too often
// (a run of Random Board clicks), so it is written once the boards have
// settled, and at once when the page is left or hidden and before a search.
let address = { timer: null, due: false, tries: 0 };

// The page's address without any board named in it.
function addressWithoutBoard() {
  const url = new URL(window.location.href);
  url.searchParams.delete("board");
  url.searchParams.delete("values");
  return url;
}

function addressOfBoard() {
  const url = addressWithoutBoard();
  const number = game.number();
  if (number !== null) url.searchParams.set("board", String(number));
  else url.searchParams.set("values", game.board().join(","));
  return url.href;
}

// The address of the board on show, written now if it is due; one that the
// browser did not take is tried again a little later.
function writeAddress() {
  clearTimeout(address.timer);
  address.timer = null;
  if (!address.due) return;
  const wanted = addressOfBoard();
  if (window.location.href !== wanted) {
    try {
      window.history.replaceState(null, "", wanted);
    } catch (e) { /* held back: tried again below */ }
  }
  if (window.location.href === wanted || ++address.tries >= AddressTries) address.due = false;
  else address.timer = setTimeout(writeAddress, AddressRetry);
}

// The board on show changed: its address is written once no other follows
// for a moment.
function addressLater() {
  address.due = true;
  address.tries = 0;
  clearTimeout(address.timer);
  address.timer = setTimeout(writeAddress, AddressSettle);
}

// A line of the page that says what is wrong, hidden while nothing is.
function showProblemLine(id, text) {
  const line = $(id);
  line.textContent = text;
  line.hidden = !text;
}

// What is wrong with the address's board, said on the page.
function showAddressProblem(text) { showProblemLine("address-problem", text); }

// The board a board number's text names, {values, number}, as the solver's
// --seed reads it; null for a text that is no board number.
function numberedBoard(text) {
  const number = core.boardNumber(text);
  return number === null ? null : { values: core.dealBoard(number), number };
}

// The board the address names, or the built-in one with what was wrong
// with the address: {values, number, problem}.
function boardFromAddress() {
  const params = new URL(window.location.href).searchParams;
  const builtIn = (problem) => ({ values: core.builtInBoard(), number: null, problem });
  if (params.has("board")) {
    const text = params.get("board");
    const board = numberedBoard(text);
    if (board === null) {
      return builtIn(T("The address's board number must be a whole number from 0 to 4294967295, not %1",
                       core.quoted(text)));
    }
    return { ...board, problem: "" };
  }
  if (params.has("values")) {
    const read = core.readBoardText(params.get("values").split(",").join(" "));
    if (read.error) return builtIn(T("The address's values are not a board: %1", read.error));
    return { values: read.values, number: null, problem: "" };
  }
  return builtIn("");
}

// Another board on show: the address names it.
function showBoardAddress() {
  showAddressProblem("");
  addressLater();
}

// A new board on show, in place of the one before and its address; Grade
// the one it was dealt for, or null.
function showNewBoard(values, number, grade = null) {
  apply(game.newBoard(values, number, grade));
  showBoardAddress();
}

function randomNumber() {
  const draw = new Uint32Array(1);
  crypto.getRandomValues(draw);
  return draw[0];
}

function randomBoard() {
  const number = randomNumber();
  showNewBoard(core.dealBoard(number), number);
}

// The first board of the grade from a random number on, graded by the core.
function gradedBoard(grade) {
  const number = core.numberOfGrade(grade, randomNumber());
  showNewBoard(core.dealBoard(number), number, grade);
}

// Today by the browser's local date: [year, month from 1, day from 1].
function today() {
  const now = new Date();
  return [now.getFullYear(), now.getMonth() + 1, now.getDate()];
}

// The board of the day: the number the core makes of today's date, here.
function dailyBoard() {
  const number = core.dailyNumber(...today());
  showNewBoard(core.dealBoard(number), number);
}

// What is wrong with the board number typed, said beside the field.
function showNumberProblem(text) {
  showProblemLine("number-problem", text);
  $("number-input").setAttribute("aria-invalid", text ? "true" : "false");
}

// The board of the number typed in the field, as the address's ?board=
// deals it; any other text is refused, the board left as it is.
function numberBoard() {
  const input = $("number-input");
  const text = input.value;
  const board = numberedBoard(text);
  if (board === null) {
    showNumberProblem(T("A board number is a whole number from 0 to 4294967295, not %1", core.quoted(text)));
    input.focus();
    return;
  }
  showNumberProblem("");
  showNewBoard(board.values, board.number);
}

function sayProblem(text) {
  say(text);
  $("play-panel").textContent = text;
}

// A board from a text: the text box, a file, a paste or a drop.
function useText(text) {
  if (!allowed("pasteBoard")) return;
  const read = core.readBoardText(text);
  if (read.error) { sayProblem(read.error); return; }
  showNewBoard(read.values, null);
}

// A board file, opened or dropped: one larger than the window reads is
// refused, as the window refuses it, before any of it is read.
async function openFile(file) {
  if (!allowed("pasteBoard")) return;
  if (file.size > core.boardFileBytes()) { sayProblem(core.tooLargeFile(file.name)); return; }
  let text;
  try {
    text = await file.text();
  } catch (e) {
    sayProblem(file.name + ": " + (e.message || String(e)));
    return;
  }
  useText(text);
}

// ---- The searches ----

function startSearchWorker() {
  searchWorker = new Worker("worker.js");
  searchWorker.onmessage = searchMessage;
  searchWorker.onerror = () => {
    const failed = run;
    stopSearch();
    if (failed) apply(game.searchFailed(failed.id));
  };
}

function startSearch() {
  // The address is written before the page is busy with the search.
  writeAddress();
  run = { id: game.searchNumber(), queue: [], timer: null, ended: null };
  searchWorker.postMessage({ kind: "search", id: run.id, values: game.board() });
}

function searchMessage(event) {
  const message = event.data;
  if (!run || message.id !== run.id) return;
  if (message.kind === "record") run.queue.push(message.record);
  else run.ended = message.final;
  pump();
}

// The next record to the game, then a second's hold; once the game is
// finishing the search, the records go on at once.
function pump() {
  const current = run;
  if (!current || current.timer) return;
  while (current.queue.length > 0) {
    apply(game.searchRecord(current.id, current.queue.shift()));
    if (run !== current) return;
    if (game.phase() !== "finishing") {
      current.timer = setTimeout(() => { current.timer = null; if (run === current) pump(); }, RecordPause);
      return;
    }
  }
  if (current.ended) {
    run = null;
    apply(game.searchEnded(current.id, current.ended));
  }
}

function finishSearch() {
  if (!run) return;
  clearTimeout(run.timer);
  run.timer = null;
  pump();
}

// The search under way is dropped: its worker goes with it.
function stopSearch() {
  if (!run) return;
  clearTimeout(run.timer);
  run = null;
  searchWorker.terminate();
  startSearchWorker();
}

// The board's longest length, searched beside the page; its answer is for
// the board of its serial.
function startTarget() {
  stopTarget();
  targetWorker = new Worker("worker.js");
  targetWorker.onmessage = (event) => apply(game.lengthFound(event.data.id, event.data.squares));
  targetWorker.postMessage({ kind: "target", id: game.boardSerial(), values: game.board() });
}

function stopTarget() {
  if (targetWorker) targetWorker.terminate();
  targetWorker = null;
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
  game = new core.Game();
  commandTable = core.commands();
  for (const entry of commandTable) {
    if (entry.onPage) for (const key of entry.keys) pageKeys.set(key, entry);
  }
  buildHelp();
  showButtonHelp();
  startSearchWorker();
  const first = boardFromAddress();
  // The game kept from the last visit comes back, unless the address names
  // another board (progress.js).
  if (!Progress.begin(first)) apply(game.startBoard(first.values, first.number));
  if (first.problem) {
    showAddressProblem(first.problem);
    // The address names the board on show: the built-in one, named by none.
    try {
      window.history.replaceState(null, "", addressWithoutBoard());
    } catch (e) { /* the address stays as it came */ }
  }

  // The buttons run their commands, as the keys do.
  for (const [id, name] of Object.entries(Buttons)) {
    if (Actions[name] && id !== "number-go") $(id).addEventListener("click", () => { if (allowed(name)) Actions[name](); });
  }
  $("number-form").addEventListener("submit", (event) => {
    event.preventDefault();
    if (allowed("boardNumber")) Actions.boardNumber();
  });
  $("number-input").addEventListener("input", () => showNumberProblem(""));
  $("ask-show").addEventListener("click", () => answerSolution(true));
  $("ask-keep").addEventListener("click", () => answerSolution(false));
  $("use-text").addEventListener("click", () => useText($("board-text").value));
  $("copy-text").addEventListener("click", () => {
    const text = core.boardText(game.board());
    if (navigator.clipboard) navigator.clipboard.writeText(text).catch(() => {});
    $("board-text").value = text;
  });
  $("board-file").addEventListener("change", (event) => {
    const file = event.target.files[0];
    if (file) openFile(file);
    event.target.value = "";
  });
  document.addEventListener("dragover", (event) => event.preventDefault());
  document.addEventListener("drop", (event) => {
    event.preventDefault();
    const file = event.dataTransfer.files[0];
    if (file) openFile(file);
  });
  // The address once more as the page is left or hidden: a link shared or
  // a page reopened gives the board on show.
  window.addEventListener("pagehide", writeAddress);
  document.addEventListener("visibilitychange", writeAddress);
  const table = $("board");
  table.addEventListener("pointerdown", pointerDown);
  document.addEventListener("pointermove", pointerMove);
  document.addEventListener("pointerup", pointerUp);
  document.addEventListener("pointercancel", pointerUp);
  table.addEventListener("focusin", (event) => {
    const td = event.target.closest("td");
    if (td) focusIndex = cellIndex(...squareOf(td));
  });
  // A board pasted anywhere but in the text box becomes the board.
  document.addEventListener("paste", (event) => {
    if (event.target.closest && event.target.closest("textarea, input")) return;
    const text = event.clipboardData.getData("text/plain");
    if (text && allowed("pasteBoard")) { event.preventDefault(); useText(text); }
  });
  document.addEventListener("keydown", keyDown);
  // The line follows the squares wherever the layout puts them.
  new ResizeObserver(drawPath).observe(table);
  // The win's question: Enter takes the next board, Escape stays.
  $("win-next").addEventListener("click", nextBoard);
  $("win-stay").addEventListener("click", () => $("win").close());
  $("win").addEventListener("keydown", (event) => {
    if (event.key === "Enter" && !(event.target.closest && event.target.closest("button"))) {
      event.preventDefault();
      nextBoard();
    }
  });
  document.body.dataset.ready = "true";
  // When the board was on show, for whoever measures the page.
  document.body.dataset.readyMs = String(Math.round(performance.now()));
}

start();
