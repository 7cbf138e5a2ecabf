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

// Keeps each child window the page opens with what happened to it: the text of the given element when the page
// printed it, the policy violations inside it, and whether it closed.
export const KEEP_CHILD = `
  const open = window.open;
  window.__children = [];
  window.open = function (...args) {
    const child = open.apply(window, args);
    if (!child) return child;
    const kept = { child, printedHtml: null, violations: [] };
    window.__children.push(kept);
    const print = child.print.bind(child);
    child.print = () => { kept.printedHtml = child.document.documentElement.outerHTML; print(); };
    // document.open drops the listeners a child had, so listen again just before its page is written.
    const write = child.document.write.bind(child.document);
    child.document.write = (html) => {
      child.document.addEventListener('securitypolicyviolation', (event) => kept.violations.push(event.violatedDirective));
      write(html);
    };
    return child;
  };`;

export interface PrintedChild {
  text: string;
  violations: string[];
}

// Once the n-th kept child window was printed and closed: the text of its element matching the selector when it
// printed, and the policy violations inside it; null until then.
export const printedChild = (n: number, css: string) => `
  const kept = window.__children[${n}];
  if (!kept || kept.printedHtml === null || !kept.child.closed) return null;
  const page = new DOMParser().parseFromString(kept.printedHtml, 'text/html');
  return { text: page.querySelector(${JSON.stringify(css)})?.textContent ?? '', violations: kept.violations };`;

// Sets a field of the open dialog found by its label (a select by its option value), as typing would.
export const SET_FIELD = `
  const [scope, label, value] = arguments;
  const root = document.querySelector(scope);
  const field = [...root.querySelectorAll('label')].find((l) => l.textContent.trim() === label)?.control
    ?? root.querySelector('[aria-label="' + label + '"]');
  if (!(field instanceof HTMLInputElement || field instanceof HTMLSelectElement)) {
    const labels = [...root.querySelectorAll('label')].map((l) => l.textContent.trim() + '->' + (l.control?.tagName ?? 'none'));
    throw new Error('no field labelled ' + label + ' in ' + scope + ' (found ' + (field?.outerHTML.slice(0, 200) ?? 'nothing') + '; labels ' + labels.join(', ') + ')');
  }
  const prototype = field instanceof HTMLSelectElement ? HTMLSelectElement.prototype : HTMLInputElement.prototype;
  Object.getOwnPropertyDescriptor(prototype, 'value').set.call(field, value);
  field.dispatchEvent(new Event(field instanceof HTMLSelectElement ? 'change' : 'input', { bubbles: true }));`;

// True once the open dialog shows a field of that label (holding that value when one is given): a form shows its
// tabs before its fields, and an edit form before the row is read.
export const fieldHolds = (label: string, value?: string) =>
  `return [...document.querySelectorAll('[role="dialog"] label')].some((l) => l.textContent.trim() === ${JSON.stringify(label)} && l.control instanceof HTMLInputElement && ${value === undefined ? 'true' : `l.control.value === ${JSON.stringify(value)}`})`;

// Clicks the open dialog's button of that text.
export const clickButton = (text: string) =>
  `[...document.querySelectorAll('[role="dialog"] button')].find((b) => b.textContent.trim() === ${JSON.stringify(text)}).click()`;

// Clicks the first element matching the selector whose text is that.
export const clickText = (css: string, text: string) =>
  `[...document.querySelectorAll(${JSON.stringify(css)})].find((e) => e.textContent.trim() === ${JSON.stringify(text)}).click()`;

export const dialogGone = `return document.querySelector('[role="dialog"]') === null`;
