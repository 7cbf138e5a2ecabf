// Members, roles and the permission catalogue: everything lives on the server, nothing locally.
import { membersApi, rolesApi } from '@/account/api/endpoints';
import type { NewTeamMember, PermissionGroup, TeamMember, TeamRole } from '../types';

type Fields = Record<string, unknown>;

const isObject = (value: unknown): value is Fields => typeof value === 'object' && value !== null;
const textOf = (value: unknown): string => (typeof value === 'string' ? value : '');

// A list answer in any other shape (a portal's page, an object) is a failure, not an empty list.
function listOf<T>(answer: unknown, read: (item: Fields) => T): T[] {
  if (!Array.isArray(answer) || !answer.every(isObject)) throw new Error('Unexpected server answer');
  return answer.map(read);
}

function toMember(item: Fields): TeamMember {
  const user = isObject(item.user) ? item.user : {};
  return {
    id: textOf(item.id),
    user: { name: textOf(user.name), email: textOf(user.email) },
    roleId: typeof item.roleId === 'string' && item.roleId !== '' ? item.roleId : null,
    isActive: item.isActive !== false,
    isSelf: item.isSelf === true,
    warehouseName: typeof item.warehouseName === 'string' && item.warehouseName !== '' ? item.warehouseName : null,
  };
}

function toRole(item: Fields): TeamRole {
  return {
    id: textOf(item.id),
    name: textOf(item.name),
    systemKey: textOf(item.systemKey),
    isSystem: item.isSystem === true,
    permissions: Array.isArray(item.permissions) ? item.permissions.filter((key): key is string => typeof key === 'string') : [],
    memberCount: typeof item.memberCount === 'number' && Number.isFinite(item.memberCount) ? item.memberCount : 0,
  };
}

function toGroup(item: Fields): PermissionGroup {
  const permissions = Array.isArray(item.permissions) ? item.permissions.filter(isObject) : [];
  return {
    key: textOf(item.key),
    label: textOf(item.label),
    permissions: permissions.map((p) => ({ key: textOf(p.key), label: textOf(p.label) })).filter((p) => p.key !== ''),
  };
}

export async function listTeamMembers(): Promise<TeamMember[]> {
  return listOf((await membersApi.list()).data, toMember);
}

export async function listTeamRoles(): Promise<TeamRole[]> {
  return listOf((await rolesApi.list()).data, toRole);
}

export async function listPermissionGroups(): Promise<PermissionGroup[]> {
  return listOf((await rolesApi.permissions()).data, toGroup);
}

// Name and e-mail trimmed, the password as typed, the warehouse only when one is chosen.
export async function createTeamMember(member: NewTeamMember): Promise<void> {
  await membersApi.create({
    name: member.name.trim(),
    email: member.email.trim(),
    password: member.password,
    roleId: member.roleId,
    ...(member.warehouseId ? { warehouseId: member.warehouseId } : {}),
  });
}

export async function changeMemberRole(memberId: string, roleId: string): Promise<void> {
  await membersApi.update(memberId, { roleId });
}

export async function setMemberActive(memberId: string, isActive: boolean): Promise<void> {
  await membersApi.update(memberId, { isActive });
}

// A system role keeps its name: only its permissions are sent.
export async function saveTeamRole(role: TeamRole | null, name: string, permissions: string[]): Promise<void> {
  if (!role) {
    await rolesApi.create(name.trim(), permissions);
    return;
  }
  await rolesApi.update(role.id, role.isSystem ? { permissions } : { name: name.trim(), permissions });
}

export async function deleteTeamRole(roleId: string): Promise<void> {
  await rolesApi.remove(roleId);
}
