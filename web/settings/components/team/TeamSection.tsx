import { Tabs } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { useTeamSection } from '../../hooks/team/useTeamSection';
import { SettingsCard } from '../SettingsCard';
import { MemberList } from './MemberList';
import { RoleList } from './RoleList';

export function TeamSection() {
  const t = useTranslate();
  const team = useTeamSection();
  if (team.tabs.length === 0) return null;
  return (
    <SettingsCard id="team" title={t('team.title', 'Team')} description={t('team.subtitle', 'Users and their roles')}>
      {team.tabs.length > 1 && (
        <Tabs
          tabs={team.tabs.map((key) => ({ key, label: key === 'users' ? t('team.tab.users', 'Users') : t('team.tab.roles', 'Roles') }))}
          activeKey={team.tab}
          onChange={(key) => team.choose(key === 'roles' ? 'roles' : 'users')}
          className="self-start"
        />
      )}
      {team.tab === 'users' ? <MemberList roles={team.roles.data ?? []} warehouses={team.warehouses} /> : <RoleList />}
    </SettingsCard>
  );
}
