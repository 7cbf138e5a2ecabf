export type BusinessType = 'retail' | 'wholesale' | 'pharmacy' | 'auto_parts' | 'food' | 'cafe' | 'production' | 'cargo';
