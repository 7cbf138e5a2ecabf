// Exact money: amounts as scaled integers, rounded half upward at two decimals.
export { divideRounded, fromMinor, MINOR_PLACES, roundMoney, toMinor, toScaled } from './exactDecimal';
export { clampDiscountPct, discountMinor, linesTotal, lineTotal, lineTotalMinor, lineTotalMinorSql, subtractMoney, sumMoney } from './lineTotals';
export { QTY_PLACES, roundQuantity } from './quantities';
export { AMOUNT_MAX, inThousandths, isAmount, isQuantity, QTY_MAX, QTY_STEP } from './numberLimits';
export { acceptedTypedNumber, typedNumberProblem, type NumberLimits, type TypedNumberProblem } from './typedNumberProblem';
