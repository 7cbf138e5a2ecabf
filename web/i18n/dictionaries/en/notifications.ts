export default {
  'notifications.lowStock': 'Low stock',
  'notifications.expiring': 'Expiring',
  'notifications.reminders': 'Reminders',
  'notifications.empty': 'No new notifications',
};
