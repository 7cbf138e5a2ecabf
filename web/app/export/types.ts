export type CellValue = string | number | null | undefined;
export type TableRows = readonly (readonly CellValue[])[];
