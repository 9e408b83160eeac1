#pragma once
// The sign-in frame's rules and the update page's link for the views.

#include "utils/config/flavor.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqml.h>

namespace morvik {

class SignInFrame : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QUrl bannerSource READ bannerSource CONSTANT)
  Q_PROPERTY(bool bannerTinted READ bannerTinted CONSTANT)
  Q_PROPERTY(QString slogan READ slogan CONSTANT)  // German source text; empty without one
  Q_PROPERTY(bool mainEdition READ mainEdition CONSTANT)
  Q_PROPERTY(bool confirmationShowsProductLogo READ confirmationShowsProductLogo CONSTANT)
  Q_PROPERTY(QString editionTitle READ editionTitle CONSTANT)
  Q_PROPERTY(int fadeDurationMs READ fadeDurationMs CONSTANT)

 public:
  using QObject::QObject;

  QUrl bannerSource() const;
  bool bannerTinted() const;
  QString slogan() const;
  bool mainEdition() const;
  bool confirmationShowsProductLogo() const;
  QString editionTitle() const;
  int fadeDurationMs() const;

  // When part `index` starts to fade in, in ms.
  Q_INVOKABLE int delayOf(int index) const;
  Q_INVOKABLE bool isWide(double width, double height) const;
  // The product's download page in the system's browser; false when it could not be opened.
  Q_INVOKABLE bool openDownloadPage() const;
};

}  // namespace morvik
