// Records of the settings screen.

// A member of the business as the server lists it.
export interface TeamMember {
  id: string;
  user: { name: string; email: string };
  roleId: string | null;
  isActive: boolean;
  isSelf: boolean;
  warehouseName: string | null;
}

export interface TeamRole {
  id: string;
  name: string;
  // The server's built-in roles ("owner", "manager", ...); empty for the business's own.
  systemKey: string;
  isSystem: boolean;
  permissions: string[];
  memberCount: number;
}

// The permission catalogue's groups, as the server sends them.
export type { PermissionGroup } from '@/account/api/types';

export interface NewTeamMember {
  name: string;
  email: string;
  password: string;
  roleId: string;
  warehouseId: string;
}
