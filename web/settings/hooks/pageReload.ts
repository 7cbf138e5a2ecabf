// The whole page starts afresh (a type change); an object so a test can watch it.
export const pageReload = {
  reload: (): void => window.location.reload(),
};
