// The search beside the page, on the core in WebAssembly. {kind: "search"}
// reports each record as the search sets it, then its end with the final
// record; {kind: "target"} reports only the length of the longest path. Each
// answer carries the id it was asked with.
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
                     final: { maxDepth: end.maxDepth, path: end.path },
                     extensions: end.extensions, milliseconds: performance.now() - start });
};
