#pragma once
// Behind "Kalender exportieren": the learner's subscription link, followed as the store changes,
// copied to the clipboard, and the three help pages handed to the launcher.

#include "calendar_subscription.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace morvik {

class ApiProvider;

class CalendarExportController : public QObject {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(bool hasStudent READ hasStudent NOTIFY changed)
  Q_PROPERTY(QString link READ link NOTIFY changed)
  // The help links' dark blue, the same in both themes.
  Q_PROPERTY(QColor helpLinkColor READ helpLinkColor CONSTANT)

 public:
  explicit CalendarExportController(QObject* parent = nullptr);
  CalendarExportController(ApiProvider& store, std::function<QString()> apiEndpoint, CalendarHelpPages help,
                           QObject* parent = nullptr);

  bool hasStudent() const { return hasStudent_; }
  // The link is a sign-in code: shown and copied, never logged.
  QString link() const { return link_; }
  static QColor helpLinkColor() { return QColor::fromRgb(0x0D47A1); }

  Q_INVOKABLE void copyLink() const;
  // "google", "apple" or "outlook"; whether the page opened is not looked at.
  Q_INVOKABLE void openHelp(const QString& vendor) const;

 signals:
  void changed();

 private:
  void update();

  ApiProvider& store_;
  std::function<QString()> apiEndpoint_;
  CalendarHelpPages help_;
  bool hasStudent_ = false;
  QString link_;
};

}  // namespace morvik
