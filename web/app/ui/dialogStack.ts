// Open dialogs form a stack: only the topmost takes an Escape press, and the page scroll lock is counted,
// so closing an inner dialog neither closes the outer one nor unlocks the page under it.

interface Layer {
  id: number;
  onEscape: () => void;
}

const layers: Layer[] = [];
let nextId = 1;

function handleKeyDown(event: KeyboardEvent): void {
  if (event.key !== 'Escape' || layers.length === 0) return;
  event.preventDefault();
  event.stopImmediatePropagation();
  layers[layers.length - 1].onEscape();
}

// Registers a layer on top; returns the function that removes it.
export function pushDialogLayer(onEscape: () => void): () => void {
  const layer = { id: nextId++, onEscape };
  if (layers.length === 0) window.addEventListener('keydown', handleKeyDown, true);
  layers.push(layer);
  return () => {
    const index = layers.findIndex((l) => l.id === layer.id);
    if (index >= 0) layers.splice(index, 1);
    if (layers.length === 0) window.removeEventListener('keydown', handleKeyDown, true);
  };
}

let scrollLocks = 0;
let savedOverflow: { body: string; root: string } | null = null;

export function lockPageScroll(): () => void {
  const root = document.getElementById('root');
  if (scrollLocks === 0) {
    savedOverflow = { body: document.body.style.overflow, root: root?.style.overflow ?? '' };
    document.body.style.overflow = 'hidden';
    if (root) root.style.overflow = 'hidden';
  }
  scrollLocks += 1;
  let released = false;
  return () => {
    if (released) return;
    released = true;
    scrollLocks -= 1;
    if (scrollLocks === 0 && savedOverflow) {
      document.body.style.overflow = savedOverflow.body;
      const currentRoot = document.getElementById('root');
      if (currentRoot) currentRoot.style.overflow = savedOverflow.root;
      savedOverflow = null;
    }
  };
}
