export default {
  'format.relative.justNow': 'только что',
  'format.relative.minAgo': '{count} мин назад',
  'format.relative.hoursAgo': '{count} ч назад',
};
