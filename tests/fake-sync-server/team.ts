import { randomUUID } from 'node:crypto';

// The server's permission catalogue: groups in the order the role editor shows them.
export const PERMISSION_CATALOG: ReadonlyArray<{ key: string; label: string; permissions: ReadonlyArray<{ key: string; label: string }> }> = [
  { key: 'dashboard', label: 'Dashboard', permissions: [{ key: 'dashboard.view', label: 'View dashboard' }] },
  {
    key: 'products',
    label: 'Products',
    permissions: [
      { key: 'products.view', label: 'View products' },
      { key: 'products.edit', label: 'Edit products' },
      { key: 'products.delete', label: 'Delete products' },
    ],
  },
  {
    key: 'warehouses',
    label: 'Warehouses',
    permissions: [
      { key: 'warehouses.view', label: 'View warehouses' },
      { key: 'warehouses.edit', label: 'Edit warehouses' },
      { key: 'warehouses.archive', label: 'Archive warehouses' },
    ],
  },
  {
    key: 'stock',
    label: 'Stock',
    permissions: [
      { key: 'stock.view', label: 'View stock' },
      { key: 'stock.create', label: 'Create documents' },
      { key: 'stock.delete', label: 'Delete documents' },
    ],
  },
  {
    key: 'inventory',
    label: 'Inventory',
    permissions: [
      { key: 'inventory.view', label: 'View counts' },
      { key: 'inventory.manage', label: 'Run counts' },
    ],
  },
  {
    key: 'counterparties',
    label: 'Counterparties',
    permissions: [
      { key: 'counterparties.view', label: 'View counterparties' },
      { key: 'counterparties.edit', label: 'Edit counterparties' },
    ],
  },
  { key: 'reports', label: 'Reports', permissions: [{ key: 'reports.view', label: 'View reports' }] },
  {
    key: 'finance',
    label: 'Finance',
    permissions: [
      { key: 'finance.view', label: 'View finance' },
      { key: 'finance.edit', label: 'Edit finance' },
    ],
  },
  {
    key: 'crm',
    label: 'CRM',
    permissions: [
      { key: 'crm.view', label: 'View clients' },
      { key: 'crm.edit', label: 'Edit clients' },
    ],
  },
  {
    key: 'supplier',
    label: 'Supply',
    permissions: [
      { key: 'supplier.view', label: 'View contracts' },
      { key: 'supplier.manage', label: 'Manage contracts' },
    ],
  },
  {
    key: 'pos',
    label: 'Point of sale',
    permissions: [
      { key: 'pos.view', label: 'Use the till' },
      { key: 'pos.shift.open', label: 'Open shifts' },
      { key: 'pos.shift.close_own', label: 'Close own shift' },
      { key: 'pos.shift.close_any', label: 'Close any shift' },
      { key: 'pos.refund', label: 'Refunds' },
    ],
  },
  {
    key: 'cargo',
    label: 'Cargo',
    permissions: [
      { key: 'cargo.view', label: 'View orders' },
      { key: 'cargo.manage', label: 'Manage orders' },
    ],
  },
  { key: 'expiry', label: 'Expiry', permissions: [{ key: 'expiry.view', label: 'View expiry' }] },
  {
    key: 'billiard',
    label: 'Billiard',
    permissions: [
      { key: 'billiard.view', label: 'View tables' },
      { key: 'billiard.manage', label: 'Manage tables' },
    ],
  },
  {
    key: 'admin',
    label: 'Administration',
    permissions: [
      { key: 'settings.manage', label: 'Business settings' },
      { key: 'modules.manage', label: 'Modules' },
      { key: 'users.manage', label: 'Members' },
      { key: 'roles.manage', label: 'Roles' },
    ],
  },
];

const KNOWN_PERMISSIONS = new Set(PERMISSION_CATALOG.flatMap((group) => group.permissions.map((p) => p.key)));

const SYSTEM_ROLES: ReadonlyArray<{ systemKey: string; name: string; permissions: string[] }> = [
  { systemKey: 'owner', name: 'Owner', permissions: [...KNOWN_PERMISSIONS] },
  {
    systemKey: 'manager',
    name: 'Manager',
    permissions: [...KNOWN_PERMISSIONS].filter((key) => !['roles.manage', 'modules.manage', 'settings.manage'].includes(key)),
  },
  { systemKey: 'cashier', name: 'Cashier', permissions: ['dashboard.view', 'products.view', 'pos.view', 'pos.shift.open', 'pos.shift.close_own'] },
  {
    systemKey: 'warehouse',
    name: 'Warehouse',
    permissions: ['products.view', 'warehouses.view', 'stock.view', 'stock.create', 'inventory.view', 'inventory.manage'],
  },
];

export interface FakeRole {
  id: string;
  name: string;
  systemKey: string | null;
  isSystem: boolean;
  permissions: string[];
}

export interface FakeMembership {
  userId: string;
  roleId: string;
  isActive: boolean;
  warehouseId: string | null;
}

// A refusal the server answers with: status and message (a list for several field checks).
export class TeamRefusal extends Error {
  constructor(
    readonly status: number,
    readonly messages: string | string[],
  ) {
    super(Array.isArray(messages) ? messages.join(', ') : messages);
  }
}

const text = (value: unknown): string => (typeof value === 'string' ? value : '');

// One business's roles and memberships, with the checks a server makes before it changes them.
export class Team {
  readonly roles: FakeRole[] = SYSTEM_ROLES.map((role) => ({
    id: `role-${role.systemKey}`,
    name: role.name,
    systemKey: role.systemKey,
    isSystem: true,
    permissions: [...role.permissions],
  }));
  readonly memberships: FakeMembership[] = [];

  // The role by its system key or its id.
  join(userId: string, roleKey: string, warehouseId: string | null = null): FakeMembership {
    const role = this.roles.find((r) => r.systemKey === roleKey || r.id === roleKey);
    if (!role) throw new Error(`no role ${roleKey}`);
    const membership = { userId, roleId: role.id, isActive: true, warehouseId };
    this.memberships.push(membership);
    return membership;
  }

  membershipOf(userId: string): FakeMembership | undefined {
    return this.memberships.find((m) => m.userId === userId);
  }

  roleOf(userId: string): FakeRole | undefined {
    const membership = this.membershipOf(userId);
    return membership ? this.roles.find((r) => r.id === membership.roleId) : undefined;
  }

  // What a session of the user carries: the role's key (its system key, else its name) and its permissions.
  sessionRole(userId: string): { role: string | null; permissions: string[] } {
    const role = this.roleOf(userId);
    if (!role) return { role: null, permissions: [] };
    return { role: role.systemKey ?? role.name, permissions: role.systemKey === 'owner' ? [] : [...role.permissions] };
  }

  grants(userId: string, permission: string): boolean {
    const role = this.roleOf(userId);
    return role !== undefined && (role.systemKey === 'owner' || role.permissions.includes(permission));
  }

  require(userId: string, ...anyOf: string[]): void {
    if (!anyOf.some((permission) => this.grants(userId, permission))) throw new TeamRefusal(403, 'Forbidden');
  }

  roleList(): Array<FakeRole & { memberCount: number }> {
    return this.roles.map((role) => ({ ...role, memberCount: this.memberships.filter((m) => m.roleId === role.id).length }));
  }

  checkNewMember(body: Record<string, unknown>): { name: string; email: string; password: string; role: FakeRole } {
    const name = text(body.name).trim();
    const email = text(body.email).trim().toLowerCase();
    const password = text(body.password);
    const problems: string[] = [];
    if (name.length < 2) problems.push('name must be longer than or equal to 2 characters');
    if (!email.includes('@')) problems.push('email must be an email');
    if (password.length < 8) problems.push('password must be longer than or equal to 8 characters');
    if (problems.length > 0) throw new TeamRefusal(400, problems);
    return { name, email, password, role: this.assignableRole(body.roleId) };
  }

  private assignableRole(roleId: unknown): FakeRole {
    const role = this.roles.find((r) => r.id === roleId);
    if (!role) throw new TeamRefusal(400, 'Role not found');
    if (role.systemKey === 'owner') throw new TeamRefusal(403, 'The owner role cannot be assigned');
    return role;
  }

  changeMember(actingUserId: string, userId: string, body: Record<string, unknown>): FakeMembership {
    const membership = this.membershipOf(userId);
    if (!membership) throw new TeamRefusal(404, 'Member not found');
    if (userId === actingUserId) throw new TeamRefusal(403, 'You cannot change your own membership');
    if (this.roleOf(userId)?.systemKey === 'owner') throw new TeamRefusal(403, 'The owner cannot be changed');
    if ('roleId' in body) membership.roleId = this.assignableRole(body.roleId).id;
    if ('isActive' in body) {
      if (typeof body.isActive !== 'boolean') throw new TeamRefusal(400, 'isActive must be a boolean value');
      membership.isActive = body.isActive;
    }
    return membership;
  }

  private checkPermissions(permissions: unknown): string[] {
    if (!Array.isArray(permissions)) throw new TeamRefusal(400, 'permissions must be an array');
    const unknown = permissions.filter((key) => typeof key !== 'string' || !KNOWN_PERMISSIONS.has(key));
    if (unknown.length > 0) throw new TeamRefusal(400, unknown.map((key) => `Unknown permission: ${String(key)}`));
    return [...new Set(permissions as string[])];
  }

  private checkName(name: unknown, exceptId?: string): string {
    const trimmed = text(name).trim();
    if (trimmed.length < 2) throw new TeamRefusal(400, 'name must be longer than or equal to 2 characters');
    if (this.roles.some((r) => r.id !== exceptId && r.name.toLowerCase() === trimmed.toLowerCase())) {
      throw new TeamRefusal(409, 'A role with this name already exists');
    }
    return trimmed;
  }

  createRole(body: Record<string, unknown>): FakeRole {
    const role: FakeRole = {
      id: randomUUID(),
      name: this.checkName(body.name),
      systemKey: null,
      isSystem: false,
      permissions: this.checkPermissions(body.permissions ?? []),
    };
    this.roles.push(role);
    return role;
  }

  updateRole(id: string, body: Record<string, unknown>): FakeRole {
    const role = this.roles.find((r) => r.id === id);
    if (!role) throw new TeamRefusal(404, 'Role not found');
    if (role.systemKey === 'owner') throw new TeamRefusal(403, 'The owner role cannot be changed');
    if ('name' in body && role.isSystem) throw new TeamRefusal(400, 'System roles cannot be renamed');
    const name = 'name' in body ? this.checkName(body.name, role.id) : role.name;
    const permissions = 'permissions' in body ? this.checkPermissions(body.permissions) : role.permissions;
    role.name = name;
    role.permissions = permissions;
    return role;
  }

  deleteRole(id: string): void {
    const index = this.roles.findIndex((r) => r.id === id);
    if (index < 0) throw new TeamRefusal(404, 'Role not found');
    if (this.roles[index].isSystem) throw new TeamRefusal(400, 'System roles cannot be deleted');
    if (this.memberships.some((m) => m.roleId === id)) throw new TeamRefusal(409, 'The role is assigned to members');
    this.roles.splice(index, 1);
  }

  leave(userId: string): void {
    const index = this.memberships.findIndex((m) => m.userId === userId);
    if (index >= 0) this.memberships.splice(index, 1);
  }
}
