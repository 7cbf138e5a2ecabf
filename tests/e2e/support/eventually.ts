// Polls an assertion for the end-to-end tests, whose pages and servers settle in their own time.

// Retries the check until it passes or the time is up; then its last failure stands.
export async function eventually(check: () => Promise<void>, timeoutMs = 20_000): Promise<void> {
  const end = Date.now() + timeoutMs;
  for (;;) {
    try {
      return await check();
    } catch (error) {
      if (Date.now() > end) throw error;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
}
