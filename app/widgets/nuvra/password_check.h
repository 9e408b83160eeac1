#pragma once
// The password dialog's check against the station's verifier, off the UI thread; busy while
// it runs. wrong is set only by a submit, never while typing. Without a verifier (the exam
// computer never loaded here, or its verifier not readable) every entry is refused, and
// verifierMissing says why.

#include "password_prompt.h"

#include <QtQml/qqml.h>
#include <QObject>

class QQmlEngine;
class QJSEngine;

namespace morvik {

struct PasswordPromptForeign {
  Q_GADGET
  QML_FOREIGN(morvik::PasswordPrompt)
  QML_NAMED_ELEMENT(PasswordPrompt)
  QML_SINGLETON

 public:
  static PasswordPrompt* create(QQmlEngine*, QJSEngine*);
};

class PasswordCheck : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
  Q_PROPERTY(bool wrong READ wrong NOTIFY wrongChanged)
  Q_PROPERTY(bool verifierMissing READ verifierMissing NOTIFY wrongChanged)

 public:
  using QObject::QObject;

  bool busy() const { return busy_; }
  bool wrong() const { return wrong_; }
  bool verifierMissing() const;

  // Checks the text; passed() when it is right, else wrong becomes true.
  Q_INVOKABLE void submit(const QString& text);

 signals:
  void busyChanged();
  void wrongChanged();
  void passed();

 private:
  void setBusy(bool busy);
  void setWrong(bool wrong);

  bool busy_ = false;
  bool wrong_ = false;
};

}  // namespace morvik
