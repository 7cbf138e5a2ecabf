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

export interface PermissionGroup {
  key: string;
  label: string;
  permissions: Array<{ key: string; label: string }>;
}

export interface NewTeamMember {
  name: string;
  email: string;
  password: string;
  roleId: string;
  warehouseId: string;
}
