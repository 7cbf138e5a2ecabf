// The team section's pure rules: names shown, the new member's form, the role editor's selection.
import type { NewTeamMember, PermissionGroup, TeamRole } from '../types';

export const OWNER_ROLE_KEY = 'owner';
export const MIN_TEMPORARY_PASSWORD = 8;

export const isOwnerRole = (role: TeamRole): boolean => role.systemKey === OWNER_ROLE_KEY;

type Lookup = (key: string, fallback: string) => string;

export function roleDisplayName(role: TeamRole, t: Lookup): string {
  return role.systemKey ? t(`role.sys.${role.systemKey}`, role.name) : role.name;
}

// The first role that is not the owner's, so one unnoticed click cannot hand out full control.
export function presetRoleId(roles: readonly TeamRole[]): string {
  return roles.find((role) => !isOwnerRole(role))?.id ?? '';
}

export function canCreateMember(form: NewTeamMember): boolean {
  return form.name.trim().length >= 2 && form.email.includes('@') && form.password.length >= MIN_TEMPORARY_PASSWORD && form.roleId !== '';
}

export const canSaveRoleName = (name: string): boolean => name.trim().length >= 2;

export function groupFullySelected(group: PermissionGroup, selection: readonly string[]): boolean {
  return group.permissions.every((p) => selection.includes(p.key));
}

// Keys keep the order they entered the selection; removed ones drop out.
export function togglePermission(selection: readonly string[], key: string): string[] {
  return selection.includes(key) ? selection.filter((k) => k !== key) : [...selection, key];
}

// "Select all" adds the group's missing keys in catalogue order; "unselect all" removes the group's keys.
export function toggleGroup(selection: readonly string[], group: PermissionGroup): string[] {
  const keys = group.permissions.map((p) => p.key);
  if (groupFullySelected(group, selection)) return selection.filter((k) => !keys.includes(k));
  return [...selection, ...keys.filter((k) => !selection.includes(k))];
}
