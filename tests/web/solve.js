// The command-line solver's output, made by the core in WebAssembly: the
// page's module under node, printing as dravoshpaths-solve prints for
// "--random --seed N" or a board file, so the two can be compared byte for
// byte; or the first board number from FROM on whose board has the grade
// (Easy, Normal or Hard), as the page deals a graded board.
// Usage: node solve.js SITE_DIR (--seed N | FILE | --number-of-grade GRADE FROM)
"use strict";
const fs = require("fs");
const path = require("path");

const site = path.resolve(process.argv[2]);
const DravoshCore = require(path.join(site, "dravosh.js"));
DravoshCore({ wasmBinary: fs.readFileSync(path.join(site, "dravosh.wasm")) }).then((core) => {
  if (process.argv[3] === "--number-of-grade") {
    process.stdout.write(`${core.numberOfGrade(process.argv[4].toLowerCase(), Number(process.argv[5]))}\n`);
    return;
  }
  let out = "";
  let values;
  if (process.argv[3] === "--seed") {
    values = core.dealBoard(Number(process.argv[4]));
    out += core.boardText(values) + "\n";
  } else {
    const read = core.readBoardText(fs.readFileSync(process.argv[3], "latin1"));
    if (read.error) {
      process.stderr.write(read.error + "\n");
      process.exit(2);
    }
    values = read.values;
  }
  let records = 0;
  const end = core.search(values, (record) => {
    if (records > 0) out += "\n";
    ++records;
    out += record.lines.join("\n") + "\n";
  });
  if (records > 0) out += "\n";
  out += `records: ${records}, extensions: ${end.extensions}\n`;
  process.stdout.write(out);
});
