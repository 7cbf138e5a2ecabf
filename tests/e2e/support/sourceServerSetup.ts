// Starts the browser suite's one source server before its test files and closes it after them.
import type { TestProject } from 'vitest/node';
import { serveSource } from './sourceServer';

export default async function setup(project: TestProject): Promise<() => Promise<void>> {
  const server = await serveSource();
  project.provide('sourceUrl', server.url);
  return server.close;
}
