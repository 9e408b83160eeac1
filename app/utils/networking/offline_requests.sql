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
  queuedAt INTEGER NOT NULL          -- milliseconds since the epoch
);

-- name: insert
INSERT INTO offline_requests (id, method, path, headers, queryParameters, data, retryCount, account, queuedAt)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, 0, ?7, ?8);

-- name: select_all
SELECT id, method, path, headers, queryParameters, data, retryCount, account, queuedAt
FROM offline_requests ORDER BY rowid;

-- name: count_all
SELECT COUNT(*) FROM offline_requests;

-- name: delete_one
DELETE FROM offline_requests WHERE id = ?1;

-- name: delete_superseded
DELETE FROM offline_requests WHERE method = ?1 AND path = ?2 AND account = ?3 AND id <> ?4;

-- name: set_retry_count
UPDATE offline_requests SET retryCount = ?2 WHERE id = ?1;

-- name: delete_account
DELETE FROM offline_requests WHERE account = ?1;

-- name: delete_all
DELETE FROM offline_requests;
