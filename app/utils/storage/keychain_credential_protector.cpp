/*
 * Each operation builds one QtKeychain job, runs it through finish and then sorts the outcome: no
 * answer in time, entry not found, another error, or success. The job stays alive until its error
 * and text have been read, because the unique_ptr in the calling coroutine owns it.
 */
#include "keychain_credential_protector.h"

#include <qt6keychain/keychain.h>
#include <QCoroSignal>

#include <memory>

namespace morvik::storage {

namespace {

// Frees the job through the event loop, since the coroutine may resume while the job is still
// emitting finished.
struct JobDeleter {
  void operator()(QKeychain::Job* job) const { job->deleteLater(); }
};

// Runs the job; false when it did not finish within the limit.
QCoro::Task<bool> finish(QKeychain::Job& job, std::chrono::milliseconds limit) {
  // Left on, the job would delete itself after finishing, while the caller still reads its result
  // and owns it.
  job.setAutoDelete(false);
  // Without a keyring the job fails instead of storing the secret as plain text.
  job.setInsecureFallback(false);
  job.start();
  // The awaited value is empty when the limit passes before the signal comes.
  const auto finished = co_await qCoro(&job, &QKeychain::Job::finished, limit);
  co_return finished.has_value();
}

CredentialStoreError failureOf(const QKeychain::Job& job, const char* operation) {
  // OtherError counts as a missing backend too, so callers see backendMissing() as true for both.
  const bool missing = job.error() == QKeychain::NoBackendAvailable || job.error() == QKeychain::OtherError;
  return CredentialStoreError(std::string("keyring ") + operation + " failed: " + job.errorString().toStdString(),
                              missing);
}

}  // namespace

KeychainCredentialProtector::KeychainCredentialProtector(QString service, std::chrono::milliseconds limit)
    : service_(std::move(service)), limit_(limit) {}

QCoro::Task<std::optional<QString>> KeychainCredentialProtector::read(const QString& key) {
  std::unique_ptr<QKeychain::ReadPasswordJob, JobDeleter> job(new QKeychain::ReadPasswordJob(service_));
  job->setKey(key);
  // A timeout keeps backendMissing() false, unlike the errors sorted by failureOf.
  if (!co_await finish(*job, limit_)) throw CredentialStoreError("keyring did not answer");
  if (job->error() == QKeychain::EntryNotFound) co_return std::nullopt;
  if (job->error() != QKeychain::NoError) throw failureOf(*job, "read");
  co_return job->textData();
}

QCoro::Task<> KeychainCredentialProtector::write(const QString& key, const QString& secret) {
  std::unique_ptr<QKeychain::WritePasswordJob, JobDeleter> job(new QKeychain::WritePasswordJob(service_));
  job->setKey(key);
  job->setTextData(secret);
  if (!co_await finish(*job, limit_)) throw CredentialStoreError("keyring did not answer");
  if (job->error() != QKeychain::NoError) throw failureOf(*job, "write");
}

QCoro::Task<> KeychainCredentialProtector::remove(const QString& key) {
  std::unique_ptr<QKeychain::DeletePasswordJob, JobDeleter> job(new QKeychain::DeletePasswordJob(service_));
  job->setKey(key);
  if (!co_await finish(*job, limit_)) throw CredentialStoreError("keyring did not answer");
  // An entry that is already gone counts as removed.
  if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound) throw failureOf(*job, "remove");
}

}  // namespace morvik::storage
