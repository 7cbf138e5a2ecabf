// Scripts a shell test runs in the page through WebDriver's execute.

// Answers true once an element matches the selector.
export const shown = (css: string) => `return document.querySelector(${JSON.stringify(css)}) !== null`;

// React reads typed text through the native value setter and an input event; arguments: selector, text.
export const FILL = `
  const [css, value] = arguments;
  const input = document.querySelector(css);
  const prototype = input instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : input instanceof HTMLSelectElement ? HTMLSelectElement.prototype : HTMLInputElement.prototype;
  Object.getOwnPropertyDescriptor(prototype, 'value').set.call(input, value);
  input.dispatchEvent(new Event(input instanceof HTMLSelectElement ? 'change' : 'input', { bubbles: true }));`;

// A keyboard-wedge scanner types outside any field and ends with Enter; argument: the code.
export const SCAN = `
  document.activeElement && document.activeElement.blur && document.activeElement.blur();
  for (const key of [...arguments[0], 'Enter']) document.body.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true }));`;

export const CLICK = `document.querySelector(arguments[0]).click();`;

export const PRESS_ESCAPE = `document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }))`;

// Keeps each child window the page opens, to read what was written into it.
export const KEEP_CHILD = `
  const open = window.open;
  window.__children = [];
  window.open = function (...args) { const child = open.apply(window, args); window.__children.push(child); return child; };`;

// The text of the n-th kept child window's element matching the selector, or null while there is none.
export const childText = (n: number, css: string) =>
  `const child = window.__children[${n}]; const found = child && child.document && child.document.querySelector(${JSON.stringify(css)}); return found ? found.textContent : null;`;

// Sets a field of the open dialog found by its label (a select by its option value), as typing would.
export const SET_FIELD = `
  const [scope, label, value] = arguments;
  const root = document.querySelector(scope);
  const field = [...root.querySelectorAll('label')].find((l) => l.textContent.trim() === label)?.control
    ?? root.querySelector('[aria-label="' + label + '"]');
  const prototype = field instanceof HTMLSelectElement ? HTMLSelectElement.prototype : HTMLInputElement.prototype;
  Object.getOwnPropertyDescriptor(prototype, 'value').set.call(field, value);
  field.dispatchEvent(new Event(field instanceof HTMLSelectElement ? 'change' : 'input', { bubbles: true }));`;

// Clicks the open dialog's button of that text.
export const clickButton = (text: string) =>
  `[...document.querySelectorAll('[role="dialog"] button')].find((b) => b.textContent.trim() === ${JSON.stringify(text)}).click()`;

// Clicks the first element matching the selector whose text is that.
export const clickText = (css: string, text: string) =>
  `[...document.querySelectorAll(${JSON.stringify(css)})].find((e) => e.textContent.trim() === ${JSON.stringify(text)}).click()`;

export const dialogGone = `return document.querySelector('[role="dialog"]') === null`;
