import type { AxiosRequestConfig } from 'axios';

// An answer past this size, counted after decompression, fails as a request.
export const API_ANSWER_LIMIT_BYTES = 128 * 1024 * 1024;

// Every server answer is read as a stream and dropped past the limit (a gzip bomb or an answer that never
// ends), and the time-out covers the whole exchange, body included.
export const BOUNDED_ANSWER: Pick<AxiosRequestConfig, 'adapter' | 'maxContentLength'> = {
  adapter: 'fetch',
  maxContentLength: API_ANSWER_LIMIT_BYTES,
};
