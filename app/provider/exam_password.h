#pragma once
// The verifier of the exam computer's admin password: a salted Argon2id hash in libsodium's
// text form. The slow hash runs on a worker thread; the caller's loop stays free.

#include <QCoroTask>
#include <QString>

namespace morvik::exam_password {

// A fresh salt each time, so two verifiers of one password differ.
QCoro::Task<QString> makeVerifier(QString password);
// Constant-time check of a typed text against a verifier made by makeVerifier.
QCoro::Task<bool> matches(QString verifier, QString typed);
// Whether a stored text is a verifier (and not, say, a password kept by an older store).
bool isVerifier(const QString& stored);

}  // namespace morvik::exam_password
