import { describe, expect, it } from 'vitest';
import { apiClient } from '@/account/api/apiClient';
import { getApiErrorMessage } from '@/account/api/errors';
import type { FakeSyncServer } from '../../../tests/fake-sync-server/server';
import { signInAs, withFakeSyncServer } from '../../../tests/fake-sync-server/clientSession';
import {
  changeMemberRole,
  createTeamMember,
  deleteTeamRole,
  listPermissionGroups,
  listTeamMembers,
  listTeamRoles,
  saveTeamRole,
  setMemberActive,
} from './team';

let server: FakeSyncServer;
let accountNo = 0;
withFakeSyncServer((started) => (server = started));

function newOwner(): { email: string; businessId: string } {
  const email = `team${++accountNo}@example.test`;
  const { businessId } = server.createAccount({ email, password: 'secret123', name: 'Olga' });
  signInAs(server, email);
  return { email, businessId };
}

const refusal = (promise: Promise<unknown>) => promise.then(() => 'accepted', (error: unknown) => getApiErrorMessage(error, 'failed'));
const roleId = async (systemKey: string) => (await listTeamRoles()).find((r) => r.systemKey === systemKey)!.id;

describe('members and roles on the server', () => {
  it('a new member gets the chosen role, shows in the list and signs in with the temporary password', async () => {
    newOwner();
    await createTeamMember({ name: ' Ivan ', email: ' ivan1@example.test ', password: 'temporary1', roleId: await roleId('cashier'), warehouseId: '' });
    expect(server.requestsTo('/members', 'POST')[0].body).toEqual({ name: 'Ivan', email: 'ivan1@example.test', password: 'temporary1', roleId: 'role-cashier' });
    const members = await listTeamMembers();
    expect(members.map((m) => [m.user.name, m.roleId, m.isSelf, m.isActive])).toEqual([
      ['Olga', 'role-owner', true, true],
      ['Ivan', 'role-cashier', false, true],
    ]);
    const cashier = (await apiClient.post('/auth/login', { email: 'ivan1@example.test', password: 'temporary1' })).data as { role: string; permissions: string[] };
    expect(cashier.role).toBe('cashier');
    expect(cashier.permissions).toContain('pos.view');
    expect((await listTeamRoles()).find((r) => r.systemKey === 'cashier')!.memberCount).toBe(1);
  });

  it.each([
    ['every bad field at once, joined', { name: 'I', email: 'no-at', password: 'short' }, 'name must be longer than or equal to 2 characters, email must be an email, password must be longer than or equal to 8 characters'],
    ['a taken e-mail', { name: 'Olga two', email: 'taken@example.test', password: 'temporary1' }, 'A user with this email already exists'],
    ['the owner role', { name: 'Second owner', email: 'owner2@example.test', password: 'temporary1', roleId: 'role-owner' }, 'The owner role cannot be assigned'],
  ])('the server refuses a member with %s', async (_case, fields, message) => {
    newOwner();
    server.createAccount({ email: 'taken@example.test', password: 'secret123' });
    const before = (await listTeamMembers()).length;
    expect(await refusal(createTeamMember({ roleId: 'role-cashier', warehouseId: '', ...fields }))).toBe(message);
    expect(await listTeamMembers()).toHaveLength(before);
  });

  it('refuses changing oneself and the owner; a deactivated member cannot sign in until activated again', async () => {
    const { email } = newOwner();
    const self = (await listTeamMembers())[0];
    expect(await refusal(changeMemberRole(self.id, 'role-cashier'))).toBe('You cannot change your own membership');
    expect(await refusal(setMemberActive(self.id, false))).toBe('You cannot change your own membership');

    await createTeamMember({ name: 'Petr', email: `petr${accountNo}@example.test`, password: 'temporary1', roleId: 'role-manager', warehouseId: '' });
    const petr = (await listTeamMembers()).find((m) => m.user.name === 'Petr')!;
    await setMemberActive(petr.id, false);
    expect((await listTeamMembers()).find((m) => m.id === petr.id)!.isActive).toBe(false);
    expect(await refusal(apiClient.post('/auth/login', { email: `petr${accountNo}@example.test`, password: 'temporary1' }))).toBe('This account has been deactivated');
    await setMemberActive(petr.id, true);
    expect(await refusal(apiClient.post('/auth/login', { email: `petr${accountNo}@example.test`, password: 'temporary1' }))).toBe('accepted');

    // The manager may manage members but not change the owner.
    signInAs(server, `petr${accountNo}@example.test`);
    const owner = (await listTeamMembers()).find((m) => m.user.email === email)!;
    expect(await refusal(setMemberActive(owner.id, false))).toBe('The owner cannot be changed');
    expect(await refusal(listPermissionGroups())).toBe('Forbidden');
  });

  it('roles: create, edit, refusals of system roles, delete only when unassigned', async () => {
    newOwner();
    const groups = await listPermissionGroups();
    expect(groups.map((g) => g.key)).toEqual(expect.arrayContaining(['admin', 'pos', 'stock', 'billiard']));
    await saveTeamRole(null, ' Senior cashier ', ['pos.view', 'pos.refund']);
    expect(await refusal(saveTeamRole(null, 'senior cashier', []))).toBe('A role with this name already exists');
    expect(await refusal(saveTeamRole(null, 'Bad', ['pos.view', 'nope.x']))).toBe('Unknown permission: nope.x');

    const roles = await listTeamRoles();
    const senior = roles.find((r) => r.name === 'Senior cashier')!;
    expect(senior).toMatchObject({ isSystem: false, systemKey: '', permissions: ['pos.view', 'pos.refund'], memberCount: 0 });
    await saveTeamRole(senior, 'Head cashier', ['pos.refund']);
    expect((await listTeamRoles()).find((r) => r.id === senior.id)).toMatchObject({ name: 'Head cashier', permissions: ['pos.refund'] });

    const cashier = roles.find((r) => r.systemKey === 'cashier')!;
    await saveTeamRole(cashier, 'ignored', ['pos.view']);
    expect(server.requestsTo(`/roles/${cashier.id}`, 'PATCH')[0].body).toEqual({ permissions: ['pos.view'] });
    expect(await refusal(saveTeamRole(roles.find((r) => r.systemKey === 'owner')!, '', []))).toBe('The owner role cannot be changed');
    expect(await refusal(deleteTeamRole(cashier.id))).toBe('System roles cannot be deleted');

    await createTeamMember({ name: 'Anna', email: `anna${accountNo}@example.test`, password: 'temporary1', roleId: senior.id, warehouseId: '' });
    expect(await refusal(deleteTeamRole(senior.id))).toBe('The role is assigned to members');
    const anna = (await listTeamMembers()).find((m) => m.user.name === 'Anna')!;
    await changeMemberRole(anna.id, cashier.id);
    await deleteTeamRole(senior.id);
    expect((await listTeamRoles()).some((r) => r.id === senior.id)).toBe(false);
  });

  it('a list in another shape is a failure, not an empty list', async () => {
    newOwner();
    server.fault({ path: '/members', status: 200, body: { members: [] }, times: 1 });
    await expect(listTeamMembers()).rejects.toThrow('Unexpected server answer');
  });
});
