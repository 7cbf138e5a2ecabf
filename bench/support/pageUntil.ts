// Page-script text that defines `until(test)`: a promise of the time `test()` first held, checked every frame,
// rejected past `timeoutMs`. Spliced into the scripts WebDriver runs in a page.
export const pageUntil = (timeoutMs: number) => `
  const until = (test) => new Promise((resolve, reject) => {
    const started = performance.now();
    (function poll() {
      if (test()) resolve(performance.now());
      else if (performance.now() - started > ${timeoutMs}) reject(new Error('timed out: ' + test));
      else requestAnimationFrame(poll);
    })();
  });`;
