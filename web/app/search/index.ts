export { searchEverything } from './searchEverything';
export { SEARCH_RESULT_TYPES, type SearchResult, type SearchResultType } from './searchResultTypes';
export { CommandPalette } from './CommandPalette';
