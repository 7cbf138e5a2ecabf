// A reminder is overdue while open and due before today's local date; the list's count uses the same rule.
export function isReminderOverdue(reminder: { isDone: boolean; dueDate: string }, today: string): boolean {
  return !reminder.isDone && reminder.dueDate < today;
}
