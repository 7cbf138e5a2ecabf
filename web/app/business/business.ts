import type { BusinessRecord } from '@/db/business';

// The business this installation works for: the same record the businesses table holds.
export type Business = BusinessRecord;
