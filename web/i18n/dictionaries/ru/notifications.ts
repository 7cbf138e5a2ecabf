export default {
  'notifications.lowStock': 'Заканчиваются',
  'notifications.expiring': 'Истекают сроки',
  'notifications.reminders': 'Напоминания',
  'notifications.empty': 'Новых уведомлений нет',
};
