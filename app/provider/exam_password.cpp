#include "exam_password.h"

#include "on_demand_library.h"

#include <QCoroFuture>
#include <QtConcurrent>

#include <sodium.h>

#include <stdexcept>

namespace morvik::exam_password {

namespace {

// libsodium's functions, looked up when a password is first typed, and initialised.
struct Sodium {
  decltype(sodium_memzero)* memzero;
  decltype(crypto_pwhash_str)* pwhash_str;
  decltype(crypto_pwhash_str_verify)* pwhash_str_verify;
};

const Sodium& sodium() {
  static const Sodium functions = [] {
    const OnDemandLibrary library("libsodium.so.23");
    if (library.function<decltype(sodium_init)>("sodium_init")() < 0)
      throw std::runtime_error("libsodium could not be initialised");
    return Sodium{library.function<decltype(sodium_memzero)>("sodium_memzero"),
                  library.function<decltype(crypto_pwhash_str)>("crypto_pwhash_str"),
                  library.function<decltype(crypto_pwhash_str_verify)>("crypto_pwhash_str_verify")};
  }();
  return functions;
}

// The password's bytes live only in this buffer, wiped before it is freed.
class SecretBytes {
 public:
  explicit SecretBytes(QString& text) : bytes_(text.toUtf8()) {
    if (!text.isEmpty()) sodium().memzero(text.data(), size_t(text.size()) * sizeof(QChar));
    text.clear();
  }
  // Bytes to wipe came from a text the constructor wiped, so the library is there.
  ~SecretBytes() {
    if (!bytes_.isEmpty()) sodium().memzero(bytes_.data(), size_t(bytes_.size()));
  }
  SecretBytes(const SecretBytes&) = delete;
  SecretBytes& operator=(const SecretBytes&) = delete;

  const char* data() const { return bytes_.constData(); }
  unsigned long long size() const { return static_cast<unsigned long long>(bytes_.size()); }

 private:
  QByteArray bytes_;
};

QString hashed(const std::shared_ptr<SecretBytes>& password) {
  char out[crypto_pwhash_STRBYTES];
  if (sodium().pwhash_str(out, password->data(), password->size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw std::runtime_error("the password hash ran out of memory");
  return QString::fromLatin1(out);
}

bool verified(const QByteArray& verifier, const std::shared_ptr<SecretBytes>& typed) {
  return sodium().pwhash_str_verify(verifier.constData(), typed->data(), typed->size()) == 0;
}

}  // namespace

// The futures are named: a temporary lambda inside the awaited expression is destroyed twice
// by this compiler's coroutines.
QCoro::Task<QString> makeVerifier(QString password) {
  auto secret = std::make_shared<SecretBytes>(password);
  QFuture<QString> hashing = QtConcurrent::run([secret] { return hashed(secret); });
  secret.reset();
  co_return co_await hashing;
}

QCoro::Task<bool> matches(QString verifier, QString typed) {
  auto secret = std::make_shared<SecretBytes>(typed);
  const QByteArray stored = verifier.toLatin1();
  QFuture<bool> checking = QtConcurrent::run([secret, stored] { return verified(stored, secret); });
  secret.reset();
  co_return co_await checking;
}

bool isVerifier(const QString& stored) {
  return stored.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX)) &&
         stored.size() < qsizetype(crypto_pwhash_STRBYTES);
}

}  // namespace morvik::exam_password
