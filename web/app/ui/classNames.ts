import clsx, { type ClassValue } from 'clsx';

// Texts, lists and objects of name -> flag joined into one class text, falsy entries left out.
export function classNames(...parts: ClassValue[]): string {
  return clsx(...parts);
}
