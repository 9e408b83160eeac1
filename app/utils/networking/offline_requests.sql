-- The offline request queue in "offline_requests.db". Each statement follows its "-- name:" line.

-- name: schema
CREATE TABLE IF NOT EXISTS offline_requests (
  id TEXT PRIMARY KEY NOT NULL,      -- the request's "X-Request-ID"
  method TEXT NOT NULL,
  path TEXT NOT NULL,                -- full URL without the query
  headers TEXT NOT NULL,             -- JSON object, without credentials
  queryParameters TEXT NOT NULL,     -- JSON object; credential parameters kept as null
  data TEXT NOT NULL,                -- JSON text of the body, "null" for none
  retryCount INTEGER NOT NULL DEFAULT 0,
  account TEXT NOT NULL,             -- fingerprint of the credential, "" for none
  queuedAt INTEGER NOT NULL,         -- milliseconds since the epoch
  lastAttemptAt INTEGER NOT NULL DEFAULT 0,  -- of the last sending again; 0: not sent again yet
  notBefore INTEGER NOT NULL DEFAULT 0       -- not sent again before then (the back-off)
);
-- Writes that will never arrive, kept until the learner has seen and discarded them.
CREATE TABLE IF NOT EXISTS undelivered_writes (
  id TEXT PRIMARY KEY NOT NULL,      -- the write's "X-Request-ID"
  method TEXT NOT NULL,
  path TEXT NOT NULL,
  account TEXT NOT NULL,
  queuedAt INTEGER NOT NULL,
  reason TEXT NOT NULL,              -- UndeliveredWrite::Reason by name
  status INTEGER NOT NULL DEFAULT 0  -- the server's refusal, 0 for none
);

-- name: columns
SELECT name FROM pragma_table_info('offline_requests');

-- name: add_attempt_columns
ALTER TABLE offline_requests ADD COLUMN lastAttemptAt INTEGER NOT NULL DEFAULT 0;
ALTER TABLE offline_requests ADD COLUMN notBefore INTEGER NOT NULL DEFAULT 0;

-- name: insert
INSERT INTO offline_requests (id, method, path, headers, queryParameters, data, retryCount, account, queuedAt)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, 0, ?7, ?8);

-- name: select_all
SELECT id, method, path, headers, queryParameters, data, retryCount, account, queuedAt, lastAttemptAt, notBefore
FROM offline_requests ORDER BY rowid;

-- name: select_one
SELECT id, method, path, headers, queryParameters, data, retryCount, account, queuedAt, lastAttemptAt, notBefore
FROM offline_requests WHERE id = ?1;

-- name: count_all
SELECT COUNT(*) FROM offline_requests;

-- name: delete_one
DELETE FROM offline_requests WHERE id = ?1;

-- name: replace_data
UPDATE offline_requests SET data = ?2 WHERE id = ?1;

-- The rows queued before ?4; none when ?4 is no longer queued, as its place is unknown.
-- name: delete_superseded
DELETE FROM offline_requests WHERE method = ?1 AND path = ?2 AND account = ?3 AND id <> ?4
  AND rowid < (SELECT rowid FROM offline_requests WHERE id = ?4);

-- name: delete_path
DELETE FROM offline_requests WHERE method = ?1 AND path = ?2 AND account = ?3;

-- name: record_attempt
UPDATE offline_requests SET retryCount = ?2, lastAttemptAt = ?3, notBefore = ?4 WHERE id = ?1;

-- name: insert_undelivered
INSERT OR REPLACE INTO undelivered_writes (id, method, path, account, queuedAt, reason, status)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7);

-- name: select_undelivered
SELECT id, method, path, account, queuedAt, reason, status FROM undelivered_writes ORDER BY rowid;

-- name: delete_undelivered
DELETE FROM undelivered_writes WHERE id = ?1;

-- name: delete_account
DELETE FROM offline_requests WHERE account = ?1;

-- name: delete_account_undelivered
DELETE FROM undelivered_writes WHERE account = ?1;

-- name: delete_all
DELETE FROM offline_requests;
DELETE FROM undelivered_writes;
