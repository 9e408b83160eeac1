#pragma once
// The application's own message and failure: a title and a message, both already in the
// language that was current when it was made.

#include <QHash>
#include <QString>
#include <QVariantMap>

#include <exception>
#include <string>

namespace morvik {

class LocalizedMessage : public std::exception {
 public:
  // Looks both German source texts up now.
  static LocalizedMessage lookedUp(const QString& germanTitle, const QString& germanMessage,
                                   const QVariantMap& params = {});

  const QString& title() const { return title_; }
  const QString& message() const { return message_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  LocalizedMessage(QString title, QString message);

  QString title_;
  QString message_;
  std::string what_;
};

struct LocalizedAuthErrorMessages {
  static LocalizedMessage noMailProvided();
  static LocalizedMessage noPasswordProvided();
};

struct LocalizedErrorMessages {
  static LocalizedMessage unknownError(const QString& message);
};

struct LocalizedFirebaseErrorMessages {
  // The sign-in messages by the account service's error code, made afresh on every call.
  static QHash<QString, LocalizedMessage> login();
};

}  // namespace morvik
