#pragma once
// The edition and its white label for QML: the title, the banner picture and the width
// breakpoints of the page layouts.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QUrl>

class QQmlEngine;
class QJSEngine;

namespace morvik {

class ApiProvider;

class Edition : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QUrl bannerSource READ bannerSource CONSTANT)
  Q_PROPERTY(bool bannerIsProductLogo READ bannerIsProductLogo CONSTANT)
  // The logo of the learner's own driving school; follows the server-state store.
  Q_PROPERTY(QUrl learnerSchoolLogo READ learnerSchoolLogo WRITE setLearnerSchoolLogo NOTIFY learnerSchoolLogoChanged)
  Q_PROPERTY(bool hasLearnerSchoolLogo READ hasLearnerSchoolLogo NOTIFY learnerSchoolLogoChanged)
  Q_PROPERTY(qreal optimalMaxScreenWidth READ optimalMaxScreenWidth CONSTANT)

 public:
  static Edition* instance();
  static Edition* create(QQmlEngine*, QJSEngine*);

  QString title() const;
  QUrl bannerSource() const;
  bool bannerIsProductLogo() const;
  QUrl learnerSchoolLogo() const { return learnerSchoolLogo_; }
  void setLearnerSchoolLogo(const QUrl& url);
  bool hasLearnerSchoolLogo() const { return !learnerSchoolLogo_.isEmpty(); }
  // Takes the logo of the learner's school from the store: set when it loads, cleared when the
  // learner goes. The process's edition follows the process's store.
  void followStore(const ApiProvider& store);
  qreal optimalMaxScreenWidth() const;

  Q_INVOKABLE bool isALittleWiderScreen(qreal windowWidth) const;
  Q_INVOKABLE bool isWideScreen(qreal windowWidth) const;

 signals:
  void learnerSchoolLogoChanged();

 private:
  using QObject::QObject;
  QUrl learnerSchoolLogo_;
};

}  // namespace morvik
