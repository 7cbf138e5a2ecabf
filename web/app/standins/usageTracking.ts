// Thin stand-in until usage telemetry lands: records nothing beyond the opening event's intent.
export function startUsageTracking(): void {
  // "app_opened" is recorded here once usage telemetry exists.
}
