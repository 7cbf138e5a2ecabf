export default {
  'format.relative.justNow': 'just now',
  'format.relative.minAgo': '{count} min ago',
  'format.relative.hoursAgo': '{count} h ago',
};
