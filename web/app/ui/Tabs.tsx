import { useEffect, useRef, type KeyboardEvent } from 'react';
import { classNames } from './classNames';

export interface TabItem {
  key: string;
  label: string;
  // A count shown beside the label (none when absent or 0).
  badge?: number;
}

export interface TabsProps {
  tabs: TabItem[];
  activeKey: string;
  onChange: (key: string) => void;
  className?: string;
}

// The arrow keys move to the tab beside the focused one, Home and End to the first and the last.
const STEPS: Record<string, (index: number, count: number) => number> = {
  ArrowRight: (index, count) => (index + 1) % count,
  ArrowLeft: (index, count) => (index - 1 + count) % count,
  Home: () => 0,
  End: (_index, count) => count - 1,
};

const TAB_MARGIN = 4;

export function Tabs({ tabs, activeKey, onChange, className }: TabsProps) {
  const strip = useRef<HTMLDivElement>(null);
  // A strip narrower than its tabs scrolls; the selected tab is kept in view.
  // Only the strip scrolls, sideways; the page stays where it is.
  useEffect(() => {
    const box = strip.current;
    const tab = box?.querySelector<HTMLElement>('[aria-selected="true"]');
    if (!box || !tab) return;
    const shown = box.getBoundingClientRect();
    const wanted = tab.getBoundingClientRect();
    if (wanted.left < shown.left) box.scrollLeft -= shown.left - wanted.left + TAB_MARGIN;
    else if (wanted.right > shown.right) box.scrollLeft += wanted.right - shown.right + TAB_MARGIN;
  }, [activeKey]);

  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    const step = STEPS[event.key];
    const buttons = [...(strip.current?.querySelectorAll<HTMLButtonElement>('[role="tab"]') ?? [])];
    const index = buttons.indexOf(document.activeElement as HTMLButtonElement);
    if (!step || index < 0) return;
    event.preventDefault();
    const next = step(index, buttons.length);
    buttons[next].focus();
    onChange(tabs[next].key);
  };

  return (
    <div
      ref={strip}
      role="tablist"
      onKeyDown={onKeyDown}
      className={classNames('inline-flex max-w-full gap-1 overflow-x-auto rounded-lg bg-inset p-1', className)}
    >
      {tabs.map((tab) => {
        const active = tab.key === activeKey;
        return (
          <button
            key={tab.key}
            type="button"
            role="tab"
            aria-selected={active}
            onClick={() => onChange(tab.key)}
            className={classNames(
              'h-8 shrink-0 whitespace-nowrap rounded-md px-3 text-[13px] font-medium transition-colors duration-[var(--duration-fast)]',
              'focus-visible:outline-2 focus-visible:outline-[var(--border-focus)]',
              active ? 'bg-primary text-on-primary shadow-[var(--shadow-sm)]' : 'text-fg-secondary hover:bg-base hover:text-fg',
            )}
          >
            {tab.label}
            {tab.badge ? (
              <span className="ml-1.5 inline-flex min-w-5 justify-center rounded-full bg-warning px-1.5 text-[11px] font-semibold leading-5 text-white">
                {tab.badge}
              </span>
            ) : null}
          </button>
        );
      })}
    </div>
  );
}
