#pragma once
// The process's response cache, offline queue and replay, and what sign-out and public
// learning use to forget an account's cached answers and queued writes.

#include "connectivity.h"
#include "offline_queue_flusher.h"
#include "response_cache_store.h"

#include <QCoroTask>
#include <QObject>

#include <memory>

namespace morvik::net {

// The process's connectivity facility, shared by the replay and the root view's start effects,
// which trigger the flushes (10 s after start and on every regained connection).
std::shared_ptr<Connectivity> processConnectivity();
// Until this has run the device counts as connected and tells no change (see SystemConnectivity).
void loadConnectivityBackend();

// The cache's own folder under the user's cache location.
QString responseCacheFolder();
// The process's cache store, created on first use.
std::shared_ptr<ResponseCacheStore> processResponseCache();

// Completes when every queued write of the current account read at its start was handled.
QCoro::Task<> flushOfflineQueue();
// At sign-out: completes once no replay runs any more; none starts until resumed.
QCoro::Task<> suspendOfflineQueueFlush();
void resumeOfflineQueueFlush();

// Where the process's replays report what became of each write (the store mirrors it).
class OfflineReplayOutcomes : public QObject {
  Q_OBJECT
 signals:
  void replayed(const morvik::net::ReplayOutcome& outcome);
};
OfflineReplayOutcomes& processReplayOutcomes();

// The learner has seen that the write will never arrive.
QCoro::Task<> discardUndeliveredWrite(QString id);

// The fingerprint of the credential the process's requests carry now.
QCoro::Task<QString> currentAccountFingerprint();
// At sign-out, before the credential goes: the account's cached answers and queued writes.
QCoro::Task<> forgetAccount(QString fingerprint);
// When public learning starts: everything any account left behind.
QCoro::Task<> forgetAllAccounts();

}  // namespace morvik::net
