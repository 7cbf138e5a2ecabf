import { Placeholder } from '@tiptap/extensions';
import { EditorContent, useEditor, useEditorState, type Editor } from '@tiptap/react';
import StarterKit from '@tiptap/starter-kit';
import { Bold, Italic, Link2, List, ListOrdered, Redo2, TextQuote, Undo2 } from 'lucide-react';
import { useEffect, useState, type ReactNode } from 'react';
import { useTranslate } from '@/i18n';
import { ALLOWED_LINK_PROTOCOLS, isAllowedLinkHref, normalizeLinkHref, sanitizeRichHtml } from './richText';
import { useLatest } from './useLatest';

interface Props {
  value: string;
  onChange: (html: string) => void;
  placeholder?: string;
  labelledBy?: string;
}

export default function RichTextEditor({ value, onChange, placeholder, labelledBy }: Props) {
  const onChangeRef = useLatest(onChange);
  // Created once: new options on every render would make the editor rebuild itself.
  const editor = useEditor(
    {
      extensions: [
        StarterKit.configure({
          heading: { levels: [2, 3] },
          code: false,
          codeBlock: false,
          horizontalRule: false,
          strike: false,
          underline: false,
          link: {
            openOnClick: false,
            autolink: true,
            defaultProtocol: 'https',
            protocols: [...ALLOWED_LINK_PROTOCOLS],
            isAllowedUri: (url) => isAllowedLinkHref(url),
            HTMLAttributes: { target: '_blank', rel: 'noopener noreferrer' },
          },
        }),
        Placeholder.configure({ placeholder: placeholder ?? '' }),
      ],
      content: sanitizeRichHtml(value),
      editorProps: { attributes: labelledBy ? { 'aria-labelledby': labelledBy, role: 'textbox', 'aria-multiline': 'true' } : {} },
      onUpdate: ({ editor: current }) => onChangeRef.current(sanitizeRichHtml(current.getHTML())),
    },
    [],
  );

  // A value set from outside (a reset form, loaded data) replaces the content without echoing back.
  useEffect(() => {
    if (!editor || editor.isDestroyed) return;
    const clean = sanitizeRichHtml(value);
    if (clean !== sanitizeRichHtml(editor.getHTML())) editor.commands.setContent(clean, { emitUpdate: false });
  }, [editor, value]);

  if (!editor) return null;
  return (
    <div>
      <Toolbar editor={editor} />
      <EditorContent editor={editor} />
    </div>
  );
}

function Toolbar({ editor }: { editor: Editor }) {
  const t = useTranslate();
  const [linkDraft, setLinkDraft] = useState<string | null>(null);
  const state = useEditorState({
    editor,
    selector: ({ editor: e }) => ({
      bold: e.isActive('bold'),
      italic: e.isActive('italic'),
      link: e.isActive('link'),
      bullet: e.isActive('bulletList'),
      ordered: e.isActive('orderedList'),
      quote: e.isActive('blockquote'),
      heading: e.isActive('heading', { level: 2 }) ? '2' : e.isActive('heading', { level: 3 }) ? '3' : 'p',
      canUndo: e.can().undo(),
      canRedo: e.can().redo(),
    }),
  });
  const chain = () => editor.chain().focus();
  const applyLink = () => {
    const href = linkDraft === null ? null : normalizeLinkHref(linkDraft);
    if (href) chain().extendMarkRange('link').setLink({ href }).run();
    else if (linkDraft !== null && linkDraft.trim() === '') chain().extendMarkRange('link').unsetLink().run();
    setLinkDraft(null);
  };
  return (
    <>
      <div className="velmar-rte-toolbar" role="toolbar">
        <ToolButton label={t('rte.undo', 'Отменить')} disabled={!state.canUndo} onClick={() => chain().undo().run()}>
          <Undo2 />
        </ToolButton>
        <ToolButton label={t('rte.redo', 'Повторить')} disabled={!state.canRedo} onClick={() => chain().redo().run()}>
          <Redo2 />
        </ToolButton>
        <span className="velmar-rte-separator" />
        <select
          aria-label={t('rte.heading', 'Стиль текста')}
          value={state.heading}
          onChange={(event) => {
            const level = event.target.value;
            if (level === 'p') chain().setParagraph().run();
            else chain().setHeading({ level: Number(level) as 2 | 3 }).run();
          }}
          className="h-7 rounded-md border-0 bg-transparent px-1.5 text-[13px] text-fg hover:bg-inset"
        >
          <option value="p">{t('rte.paragraph', 'Абзац')}</option>
          <option value="2">{t('rte.heading2', 'Заголовок')}</option>
          <option value="3">{t('rte.heading3', 'Подзаголовок')}</option>
        </select>
        <span className="velmar-rte-separator" />
        <ToolButton label={t('rte.bold', 'Жирный')} active={state.bold} onClick={() => chain().toggleBold().run()}>
          <Bold />
        </ToolButton>
        <ToolButton label={t('rte.italic', 'Курсив')} active={state.italic} onClick={() => chain().toggleItalic().run()}>
          <Italic />
        </ToolButton>
        <ToolButton
          label={t('rte.link', 'Ссылка')}
          active={state.link}
          onClick={() => setLinkDraft(linkDraft === null ? ((editor.getAttributes('link').href as string | undefined) ?? '') : null)}
        >
          <Link2 />
        </ToolButton>
        <span className="velmar-rte-separator" />
        <ToolButton label={t('rte.bulletList', 'Маркированный список')} active={state.bullet} onClick={() => chain().toggleBulletList().run()}>
          <List />
        </ToolButton>
        <ToolButton label={t('rte.orderedList', 'Нумерованный список')} active={state.ordered} onClick={() => chain().toggleOrderedList().run()}>
          <ListOrdered />
        </ToolButton>
        <span className="velmar-rte-separator" />
        <ToolButton label={t('rte.blockquote', 'Цитата')} active={state.quote} onClick={() => chain().toggleBlockquote().run()}>
          <TextQuote />
        </ToolButton>
      </div>
      {linkDraft !== null && (
        <div className="flex items-center gap-2 border-b border-[var(--input-border)] bg-subtle px-2 py-1.5">
          <input
            autoFocus
            value={linkDraft}
            placeholder="https://"
            aria-label={t('rte.link', 'Ссылка')}
            onChange={(event) => setLinkDraft(event.target.value)}
            onKeyDown={(event) => {
              if (event.key === 'Enter') {
                event.preventDefault();
                applyLink();
              }
            }}
            className="h-7 min-w-0 flex-1 rounded-md border border-[var(--input-border)] bg-[var(--input-bg)] px-2 text-[13px] text-fg outline-none focus:border-[var(--input-focus-border)]"
          />
          <button type="button" onClick={applyLink} className="h-7 rounded-md bg-primary px-2.5 text-[12px] font-medium text-on-primary">
            {t('rte.apply', 'Применить')}
          </button>
        </div>
      )}
    </>
  );
}

function ToolButton({
  label,
  active = false,
  disabled = false,
  onClick,
  children,
}: {
  label: string;
  active?: boolean;
  disabled?: boolean;
  onClick: () => void;
  children: ReactNode;
}) {
  return (
    <button
      type="button"
      title={label}
      aria-label={label}
      aria-pressed={active}
      disabled={disabled}
      onMouseDown={(event) => event.preventDefault()}
      onClick={onClick}
      className="flex size-7 items-center justify-center rounded-md text-fg-secondary disabled:opacity-40 [&_svg]:size-4"
    >
      {children}
    </button>
  );
}
