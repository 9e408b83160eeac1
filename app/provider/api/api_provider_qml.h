#pragma once
// The process's store as QML sees it: the few read-only values that many screens share, each
// with its own change signal. Screens' own state lives in their controllers.

#include "api_provider.h"
#include "widgets/nuvra/action_controller.h"

#include <QtQml/qqml.h>
#include <QObject>
#include <QStringList>
#include <QUrl>

class QQmlEngine;
class QJSEngine;

namespace morvik {

// Makes the base known to the QML tooling, so a view may connect to the store's signals.
struct ActionControllerForeign {
  Q_GADGET
  QML_FOREIGN(morvik::ActionController)
  QML_ANONYMOUS
};

class ApiProviderQml : public morvik::ActionController {  // qualified for the QML type registrar
  Q_OBJECT
  QML_NAMED_ELEMENT(ApiProvider)
  QML_SINGLETON

  Q_PROPERTY(bool hasLearner READ hasLearner NOTIFY learnerChanged)
  Q_PROPERTY(QString learnerName READ learnerName NOTIFY learnerChanged)
  Q_PROPERTY(QUrl learnerPicture READ learnerPicture NOTIFY learnerChanged)
  Q_PROPERTY(QString schoolName READ schoolName NOTIFY schoolChanged)
  Q_PROPERTY(QUrl schoolLogo READ schoolLogo NOTIFY schoolChanged)
  // The paths of the features the learner's school offers to this user.
  Q_PROPERTY(QStringList enabledFeatures READ enabledFeatures NOTIFY enabledFeaturesChanged)
  Q_PROPERTY(QString languageId READ languageId NOTIFY languageIdChanged)
  Q_PROPERTY(bool employee READ employee NOTIFY employeeChanged)
  Q_PROPERTY(bool educationLoading READ educationLoading NOTIFY educationLoadingChanged)

 public:
  explicit ApiProviderQml(ApiProvider& store, QObject* parent = nullptr);
  static ApiProviderQml* create(QQmlEngine*, QJSEngine*);

  bool hasLearner() const { return values_.hasLearner; }
  QString learnerName() const { return values_.learnerName; }
  QUrl learnerPicture() const { return values_.learnerPicture; }
  QString schoolName() const { return values_.schoolName; }
  QUrl schoolLogo() const { return values_.schoolLogo; }
  QStringList enabledFeatures() const { return values_.enabledFeatures; }
  QString languageId() const { return values_.languageId; }
  bool employee() const { return values_.employee; }
  bool educationLoading() const { return values_.educationLoading; }

  Q_INVOKABLE bool isFeatureEnabled(const QString& path) const { return values_.enabledFeatures.contains(path); }
  // Loads the learner again; a failure goes out through failed(), `busy` meanwhile.
  Q_INVOKABLE void reloadLearner();

 signals:
  // The store told of a change (any of it).
  void changed();
  void learnerChanged();
  void schoolChanged();
  void enabledFeaturesChanged();
  void languageIdChanged();
  void employeeChanged();
  void educationLoadingChanged();

 private:
  struct Values {
    bool hasLearner = false;
    QString learnerName;
    QUrl learnerPicture;
    QString schoolName;
    QUrl schoolLogo;
    QStringList enabledFeatures;
    QString languageId;
    bool employee = false;
    bool educationLoading = true;
  };
  Values read() const;
  void update();

  ApiProvider& store_;
  Values values_;
};

}  // namespace morvik
