// Tables that belong to this installation only: never synced, backed up, cleared or wiped with a business.

// The sync outbox, oldest first by `seq`, and the rows written here that the server has not confirmed yet
// (each mark holds the seq of the row's latest queued operation); `device_state` holds what must outlive a
// crash, such as the rotated refresh token.
export const V30_SYNC_OUTBOX = `
CREATE TABLE IF NOT EXISTS sync_outbox (
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  op_id TEXT NOT NULL,
  entity TEXT NOT NULL,
  entity_id TEXT NOT NULL,
  operation TEXT NOT NULL CHECK(operation IN ('upsert', 'delete')),
  payload TEXT NOT NULL,
  client_ts TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS idx_sync_outbox_row ON sync_outbox(entity, entity_id);
CREATE TABLE IF NOT EXISTS sync_unconfirmed (
  entity TEXT NOT NULL,
  entity_id TEXT NOT NULL,
  seq INTEGER NOT NULL,
  PRIMARY KEY (entity, entity_id)
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS idx_sync_unconfirmed_seq ON sync_unconfirmed(seq);
CREATE TABLE IF NOT EXISTS device_state (
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL
)
`;
