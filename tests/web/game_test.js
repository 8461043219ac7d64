// The game object through the page's bindings, under node: each case of
// tests/support/game-cases.json (its format is in game-cases.md there) is a
// board and a list of events; the panel, the notices and the player's path
// after them must be the English texts and squares the case gives.
// Usage: node game_test.js SITE_DIR CASES_JSON
"use strict";
const fs = require("fs");
const path = require("path");

const site = path.resolve(process.argv[2]);
const cases = JSON.parse(fs.readFileSync(process.argv[3], "utf8"));
const DravoshCore = require(path.join(site, "dravosh.js"));

DravoshCore({ wasmBinary: fs.readFileSync(path.join(site, "dravosh.wasm")) }).then((core) => {
  // A message in English: each of its source texts with its arguments, a
  // count of squares said as "1 square" or "N squares".
  const fill = (text, args) => args.reduce((t, arg, i) => t.split("%" + (i + 1)).join(String(arg)), text);
  const squares = (n) => (n === 1 ? "1 square" : fill("%1 squares", [n]));
  const english = (message) => message.map((text) => fill(core.messageSource(text.id),
    text.args.map((arg) => (arg.duration ? core.clockText(arg.value) : arg.squares ? squares(arg.value) : arg.value)))).join("");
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
        lengthFound: (n, offset = 0) => game.lengthFound(game.boardSerial() + offset, n),
        search: () => { game.search(); return reports(); },
        searchBegin: () => game.search(),
        searchReports: reports,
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
  console.log(`${cases.length - failures} of ${cases.length} cases as expected`);
  process.exit(failures ? 1 : 0);
});
