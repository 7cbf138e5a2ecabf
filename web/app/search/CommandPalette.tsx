import { ArrowRight, LoaderCircle, Search, X } from 'lucide-react';
import { useEffect, useMemo, useRef, useState } from 'react';
import { createPortal } from 'react-dom';
import { useNavigate } from 'react-router';
import { classNames } from '@/app/ui/classNames';
import { useModalPanel } from '@/app/ui/useModalPanel';
import { fillPlaceholders, useTranslate } from '@/i18n';
import { SEARCH_RESULT_TYPES, type SearchResult, type SearchResultType } from './searchResultTypes';
import { useCommandPaletteSearch } from './useCommandPaletteSearch';

interface ResultGroup {
  type: SearchResultType;
  items: { result: SearchResult; index: number }[];
}

// Results of one type are contiguous, so groups in order of first occurrence keep the flat order.
function groupResults(results: SearchResult[]): ResultGroup[] {
  const groups: ResultGroup[] = [];
  results.forEach((result, index) => {
    const last = groups[groups.length - 1];
    if (last && last.type === result.type) last.items.push({ result, index });
    else groups.push({ type: result.type, items: [{ result, index }] });
  });
  return groups;
}

export function CommandPalette({ open, onClose }: { open: boolean; onClose: () => void }) {
  const t = useTranslate();
  const navigate = useNavigate();
  const { text, setText, results, busy } = useCommandPaletteSearch(open);
  const [selected, setSelected] = useState(0);
  const inputRef = useRef<HTMLInputElement>(null);
  const listRef = useRef<HTMLDivElement>(null);
  const groups = useMemo(() => groupResults(results), [results]);

  const panel = useModalPanel(open, onClose);

  useEffect(() => {
    if (!open) return;
    setSelected(0);
    const focus = setTimeout(() => inputRef.current?.focus(), 50);
    return () => clearTimeout(focus);
  }, [open]);

  useEffect(() => setSelected(0), [results]);

  const choose = (result: SearchResult) => {
    onClose();
    navigate(result.path, { state: { presearch: result.presearch } });
  };

  useEffect(() => {
    if (!open) return;
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
        event.preventDefault();
        const step = event.key === 'ArrowDown' ? 1 : -1;
        setSelected((index) => Math.min(Math.max(index + step, 0), Math.max(results.length - 1, 0)));
      } else if (event.key === 'Enter' && results[selected]) {
        event.preventDefault();
        choose(results[selected]);
      }
    };
    document.addEventListener('keydown', onKeyDown);
    return () => document.removeEventListener('keydown', onKeyDown);
  });

  useEffect(() => {
    listRef.current?.querySelector(`[data-index="${selected}"]`)?.scrollIntoView?.({ block: 'nearest' });
  }, [selected]);

  if (!open) return null;
  const hasText = text.trim() !== '';
  return createPortal(
    <div
      className="fixed inset-0 z-[60] flex justify-center bg-overlay px-3 pt-[12vh] animate-[velmar-fade-in_var(--duration-fast)_ease-out]"
      onMouseDown={(event) => event.target === event.currentTarget && onClose()}
    >
      <div
        {...panel}
        role="dialog"
        aria-label={t('commandPalette.searchPlaceholder')}
        data-testid="command-palette"
        className="flex h-fit max-h-[70vh] w-full max-w-[560px] flex-col overflow-hidden rounded-xl border border-line bg-elevated text-fg shadow-[var(--shadow-lg)] outline-none animate-[velmar-pop-in_var(--duration-normal)_var(--easing-default)]"
      >
        <div className="flex items-center gap-3 border-b border-line px-4">
          {busy ? (
            <LoaderCircle aria-hidden className="size-5 shrink-0 animate-spin text-primary" />
          ) : (
            <Search aria-hidden className="size-5 shrink-0 text-fg-tertiary" />
          )}
          <input
            ref={inputRef}
            value={text}
            onChange={(event) => setText(event.target.value)}
            placeholder={t('commandPalette.searchPlaceholder')}
            aria-label={t('commandPalette.searchPlaceholder')}
            role="combobox"
            aria-expanded={results.length > 0}
            aria-controls="command-palette-results"
            aria-activedescendant={results[selected] ? `command-palette-result-${selected}` : undefined}
            className="h-14 min-w-0 flex-1 bg-transparent text-[15px] text-fg outline-none placeholder:text-fg-tertiary"
          />
          {text && (
            <button
              type="button"
              onClick={() => {
                setText('');
                inputRef.current?.focus();
              }}
              aria-label={t('commandPalette.clear', 'Очистить')}
              className="rounded-md p-1 text-fg-tertiary hover:bg-inset hover:text-fg"
            >
              <X className="size-4" />
            </button>
          )}
          <kbd className="rounded-md border border-line bg-subtle px-1.5 py-0.5 font-mono text-[11px] text-fg-tertiary">Esc</kbd>
        </div>
        <div ref={listRef} id="command-palette-results" role="listbox" className="min-h-0 flex-1 overflow-y-auto p-2">
          {!hasText ? (
            <div className="px-3 py-6 text-center">
              <p className="text-[13px] text-fg-secondary">{t('commandPalette.emptyHint')}</p>
              <div className="mt-4 flex flex-wrap justify-center gap-4 text-[12px] text-fg-tertiary">
                {(
                  [
                    ['↑↓', 'commandPalette.navigationHint'],
                    ['Enter', 'commandPalette.selectHint'],
                    ['Esc', 'commandPalette.closeHint'],
                  ] as const
                ).map(([cap, key]) => (
                  <span key={cap} className="flex items-center gap-1.5">
                    <kbd className="rounded border border-line bg-subtle px-1.5 py-0.5 font-mono text-[11px]">{cap}</kbd>
                    {t(key)}
                  </span>
                ))}
              </div>
            </div>
          ) : results.length === 0 ? (
            !busy && (
              <p className="px-3 py-8 text-center text-[13px] text-fg-secondary">
                {fillPlaceholders(t('commandPalette.notFound'), { query: text })}
              </p>
            )
          ) : (
            groups.map((group) => {
              const info = SEARCH_RESULT_TYPES[group.type];
              const Icon = info.icon;
              const heading =
                group.items.length > 1 ? `${t(info.pluralKey)} (${group.items.length})` : t(info.singularKey);
              return (
                <div key={`${group.type}-${group.items[0].index}`} role="group" aria-label={heading} className="mb-1">
                  <p className="px-2 pt-2 pb-1 text-[11px] font-semibold uppercase tracking-wide text-fg-tertiary">{heading}</p>
                  {group.items.map(({ result, index }) => {
                    const active = index === selected;
                    return (
                      <div
                        key={`${result.type}-${result.id}`}
                        id={`command-palette-result-${index}`}
                        role="option"
                        aria-selected={active}
                        data-index={index}
                        onMouseMove={() => setSelected(index)}
                        onClick={() => choose(result)}
                        className={classNames(
                          'flex cursor-pointer items-center gap-3 rounded-lg px-2 py-2',
                          active ? 'bg-primary-subtle' : 'hover:bg-subtle',
                        )}
                      >
                        <span
                          className="flex size-8 shrink-0 items-center justify-center rounded-md"
                          style={{ color: info.colour, backgroundColor: `color-mix(in srgb, ${info.colour} 14%, transparent)` }}
                        >
                          <Icon className="size-4" aria-hidden />
                        </span>
                        <span className="min-w-0 flex-1">
                          <span className="block truncate text-[14px] font-medium text-fg">{result.title}</span>
                          {result.subtitle && <span className="block truncate text-[12px] text-fg-secondary">{result.subtitle}</span>}
                        </span>
                        {result.meta && <span className="shrink-0 text-[12px] text-fg-tertiary">{result.meta}</span>}
                        {active && <ArrowRight aria-hidden className="size-4 shrink-0 text-primary" />}
                      </div>
                    );
                  })}
                </div>
              );
            })
          )}
        </div>
      </div>
    </div>,
    document.body,
  );
}
