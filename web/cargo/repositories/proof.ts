import { nowIso, runInWriteScope } from '@/account/sync';
import { holdRowsOf } from './rowWrites';

const IMAGE_DATA_URL = /^data:image\/(png|jpeg|webp|gif);base64,[A-Za-z0-9+/]+=*$/;

export class CargoProofError extends Error {
  constructor() {
    super('The delivery photo is not an image');
    this.name = 'CargoProofError';
  }
}

// The photo (an image data URL, already scaled down) or null to remove it; a missing note keeps the stored one.
export async function saveCargoProof(orderId: string, photo: string | null, note?: string | null): Promise<void> {
  if (photo !== null && !IMAGE_DATA_URL.test(photo)) throw new CargoProofError();
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await tx.execute('UPDATE cargo_orders SET proof_photo = ?, delivery_note = COALESCE(?, delivery_note), updated_at = ? WHERE id = ?', [
      photo,
      note ?? null,
      nowIso(),
      orderId,
    ]);
    await holdRowsOf(tx, held, 'cargo_orders', [orderId]);
  });
}
