// Switches a table's lamp through the desktop shell; in a browser, or without a driver, nothing is sent.
import { invoke, isDesktopApp } from '@/app/native/bridge';
import type { BilliardLightDriver } from '../types';
import { commandConfig } from '../rules/lightConfig';

export const lightsSwitchHere = (): boolean => isDesktopApp();

export async function toggleTableLight(
  driver: BilliardLightDriver | null,
  config: string | null,
  on: boolean,
  secretKey: string | null = null,
): Promise<void> {
  if (!driver || !isDesktopApp()) return;
  await invoke('billiard_toggle_light', { driver, config: commandConfig(driver, config, secretKey), on });
}
