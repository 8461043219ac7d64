// The game object through the page's bindings, under node: each case of
// tests/support/game-cases.json (its format is in game-cases.md there) is a
// board and a list of events; the panel, the notices and the player's path
// after them must be the English texts and squares the case gives. Then the
// bindings the page alone asks, each with its answer from the rules.
// Usage: node game_test.js SITE_DIR CASES_JSON
"use strict";
const fs = require("fs");
const path = require("path");

const site = path.resolve(process.argv[2]);
const cases = JSON.parse(fs.readFileSync(process.argv[3], "utf8"));
const DravoshCore = require(path.join(site, "dravosh.js"));

DravoshCore({ wasmBinary: fs.readFileSync(path.join(site, "dravosh.wasm")) }).then((core) => {
  // A message in English: each of its source texts with its arguments, a
  // count of squares said as "1 square" or "N squares", a text of its own
  // (a grade's name) as its source text.
  const fill = (text, args) => args.reduce((t, arg, i) => t.split("%" + (i + 1)).join(String(arg)), text);
  const squares = (n) => (n === 1 ? "1 square" : fill("%1 squares", [n]));
  const english = (message) => message.map((text) => fill(core.messageSource(text.id),
    text.args.map((arg) => (arg.text ? core.messageSource(arg.value) : arg.duration ? core.clockText(arg.value)
                            : arg.squares ? squares(arg.value) : arg.value)))).join("");
  const boardOf = (board) => (board === "builtin" ? core.builtInBoard() : board);

  let failures = 0;
  for (const testCase of cases) {
    const game = new core.Game();
    const problems = [];
    try {
      game.startBoard(boardOf(testCase.board), null);
      // The running search's reports, in the order it sets its records, then its end.
      const reports = () => {
        const number = game.searchNumber();
        const records = [];
        const end = core.search(game.board(), (record) => records.push(record));
        for (const record of records) game.searchRecord(number, record);
        return game.searchEnded(number, end);
      };
      // Search as the player gives it: with a yes to its question, if asked.
      const searchBegin = () => {
        const update = game.search();
        return update.request === "askSolution" ? game.search(true) : update;
      };
      const run = {
        press: (c, r) => game.press(c, r),
        dragOver: (c, r) => game.dragOver(c, r),
        release: () => game.release(),
        activate: (c, r) => game.activate(c, r),
        step: (dc, dr, c, r) => game.step(dc, dr, c, r),
        back: () => game.back(),
        escape: () => game.escape(),
        undo: () => game.undo(),
        redo: () => game.redo(),
        reset: () => game.reset(),
        newBoard: (board) => game.newBoard(boardOf(board), null),
        deal: (number, grade = null) => game.newBoard(core.dealBoard(number), number, grade),
        lengthFound: (n, offset = 0) => game.lengthFound(game.boardSerial() + offset, n),
        search: () => { searchBegin(); return reports(); },
        searchBegin,
        searchReports: reports,
        searchAsk: () => game.search(),
        restart: () => game.restart(),
        hint: () => game.hint(),
        playOn: () => game.playOn(),
      };
      const notices = [];
      let last = null;
      for (const [name, ...args] of testCase.events) {
        if (!run[name]) throw new Error(`no event ${name}`);
        last = run[name](...args);
        notices.push(english(last.notice));
      }
      const expect = testCase.expect;
      const check = (what, actual, expected) => {
        if (JSON.stringify(actual) !== JSON.stringify(expected))
          problems.push(`${what}: ${JSON.stringify(actual)}, not ${JSON.stringify(expected)}`);
      };
      check("panel", english(game.panel()), expect.panel);
      check("notice", notices[notices.length - 1] ?? "", expect.notice);
      check("path", game.playerSquares(), expect.path);
      if ("notices" in expect) check("notices", notices, expect.notices);
      if ("refused" in expect) check("refused", last && last.refused, expect.refused);
      if ("current" in expect) check("current", last && last.current, expect.current);
      if ("request" in expect) check("request", last && last.request, expect.request);
      if ("searching" in expect) check("searching", game.searching(), expect.searching);
      if ("hint" in expect) check("hint", game.hintSquare(), expect.hint);
      if ("hintsUsed" in expect) check("hintsUsed", game.hintsUsed(), expect.hintsUsed);
      if ("numberText" in expect) check("numberText", english(game.numberText()), expect.numberText);
      if ("grade" in expect) check("grade", game.grade(), expect.grade);
      if ("over" in expect) check("over", game.over(), expect.over);
    } catch (e) {
      problems.push(String(e));
    }
    game.delete();
    if (problems.length) {
      ++failures;
      console.log(`FAIL ${testCase.name}`);
      for (const problem of problems) console.log(`     ${problem}`);
    } else {
      console.log(`ok   ${testCase.name}`);
    }
  }

  // The page's own questions of the game, through its bindings: the win on
  // its event, the game over until the player plays on, the squares the
  // path can no longer enter, the clock, the solution seen.
  const bindings = [];
  const expectThat = (what, actual, expected) => {
    if (JSON.stringify(actual) !== JSON.stringify(expected))
      bindings.push(`${what}: ${JSON.stringify(actual)}, not ${JSON.stringify(expected)}`);
  };
  {
    // 1s but a 2 and a 3 side by side: the longest paths have 3 squares.
    const board = Array(64).fill(1);
    board[0] = 2;
    board[1] = 3;
    const game = new core.Game();
    game.startBoard(board, null);
    game.lengthFound(game.boardSerial(), 3);
    expectThat("the clock before the first step", [game.clockShown(), game.clockRunning(), game.elapsedMs()], [false, false, 0]);
    const first = game.activate(0, 1); // 1
    expectThat("the first step's won", first.won, false);
    expectThat("the clock from the first step", [game.clockShown(), game.clockRunning()], [true, true]);
    expectThat("the other 1s used", [game.used(2, 0), game.used(7, 7), game.used(0, 1), game.used(0, 0)],
               [true, true, false, false]);
    expectThat("the second step's won", game.activate(0, 0).won, false); // 2
    const win = game.activate(1, 0); // 3
    expectThat("the winning step's won", win.won, true);
    expectThat("over at the win", game.over(), true);
    expectThat("the clock stopped at the win", [game.clockShown(), game.clockRunning()], [true, false]);
    expectThat("the win's panel", /^You found a longest path: 3 squares in \d+:\d\d$/.test(english(game.panel())), true);
    const click = game.activate(5, 5);
    expectThat("a click after the win", [click.cells, click.won, game.playerSquares().length], [[], false, 3]);
    expectThat("the solution not seen", game.solutionSeen(), false);
    game.playOn();
    expectThat("over after playOn", game.over(), false);
    game.activate(5, 5);
    expectThat("a click after playOn", game.playerSquares(), [[5, 5]]);
    // A search shows the solution: a path traced after it wins nothing.
    // With a path under way, Search asks first.
    expectThat("Search's question", game.search().request, "askSolution");
    expectThat("no search before the answer", game.searching(), false);
    game.search(true);
    const number = game.searchNumber();
    game.searchEnded(number, core.search(game.board(), () => {}));
    expectThat("the solution seen", game.solutionSeen(), true);
    game.activate(0, 1);
    game.activate(0, 0);
    expectThat("a longest path after the solution", [game.activate(1, 0).won, game.over()], [false, true]);
    game.delete();
  }
  {
    // The board of the day: the date read as YYYYMMDD.
    expectThat("the board of 4 January 2027", core.dailyNumber(2027, 1, 4), 20270104);
    expectThat("the board of 31 December 1999", core.dailyNumber(1999, 12, 31), 19991231);
    expectThat("the board of 9 September 2105", core.dailyNumber(2105, 9, 9), 21050909);
    // A board dealt for a grade keeps it until the next board.
    const game = new core.Game();
    game.startBoard(core.builtInBoard(), null);
    expectThat("the built-in board's grade", game.grade(), null);
    game.newBoard(core.dealBoard(7), 7, "normal");
    expectThat("a board dealt for a grade", [game.grade(), game.number()], ["normal", 7]);
    game.newBoard(core.dealBoard(8), 8);
    expectThat("a board dealt for none", [game.grade(), game.number()], [null, 8]);
    game.undo();
    expectThat("the graded board back", [game.grade(), game.number()], ["normal", 7]);
    let refused = null;
    try { game.newBoard(core.dealBoard(9), 9, "tricky"); } catch (e) { refused = "refused"; }
    expectThat("a grade of another name", refused, "refused");
    game.delete();
  }
  if (bindings.length) {
    ++failures;
    console.log("FAIL the bindings' own questions");
    for (const problem of bindings) console.log(`     ${problem}`);
  } else {
    console.log("ok   the bindings' own questions");
  }
  const all = cases.length + 1;
  console.log(`${all - failures} of ${all} cases as expected`);
  process.exit(failures ? 1 : 0);
});
