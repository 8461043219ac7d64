// The search beside the page, on the core in WebAssembly. {kind: "search"}
// reports each record as the search sets it, then its end; {kind: "target"}
// reports only the length of the longest path, for the player's target.
importScripts("dravosh.js");
const ready = DravoshCore();

self.onmessage = async (event) => {
  const core = await ready;
  const { kind, id, values } = event.data;
  const start = performance.now();
  const report = kind === "search"
    ? (record) => self.postMessage({ kind: "record", id, record })
    : () => {};
  const end = core.search(values, report);
  self.postMessage({ kind: kind === "search" ? "end" : "target", id, squares: end.squares,
                     extensions: end.extensions, milliseconds: performance.now() - start });
};
