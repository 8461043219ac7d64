// Registers the page's service worker (sw.js), which keeps the whole site so
// that the page works with no network after its first visit. Browsers offer
// service workers only in a secure context (https, or http from this very
// machine, localhost); elsewhere the page works online as before.
if ("serviceWorker" in navigator) {
  window.addEventListener("load", () => {
    navigator.serviceWorker.register("sw.js").catch((error) => {
      console.warn("The page will not work offline:", error);
    });
  });
}
