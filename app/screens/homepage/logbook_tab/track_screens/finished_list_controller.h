#pragma once
// Behind the 1000-km page: the school's ways of contact, in the page's order, and their links.
// A mail nobody opens copies the address instead.

#include "driving_school_info_controller.h"
#include "utils/config/maker_contact.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class FinishedListController : public QObject {
  Q_OBJECT
  QML_ELEMENT

  // Rows "phone", "messaging" and "mail", each only with the school's value.
  Q_PROPERTY(QAbstractItemModel* contactRows READ contactRows CONSTANT)
  // The light theme's primary colour, whichever theme is shown.
  Q_PROPERTY(QColor symbolColor READ symbolColor NOTIFY changed)
  Q_PROPERTY(QUrl brandFont READ brandFont CONSTANT)

 public:
  explicit FinishedListController(QObject* parent = nullptr);
  FinishedListController(ApiProvider& store, ContactLinkHosts hosts, QObject* parent = nullptr);

  QAbstractItemModel* contactRows() { return &contactRows_; }
  const ContactRowsModel& rows() const { return contactRows_; }
  QColor symbolColor() const;
  static QUrl brandFont() { return DrivingSchoolInfoController::brandFont(); }

  Q_INVOKABLE void open(const QString& key);

 signals:
  void changed();
  void snackbarRequested(const QString& text);

 private:
  void update();
  void sendMail();

  ApiProvider& store_;
  ContactLinkHosts hosts_;
  ContactCard card_;
  ContactRowsModel contactRows_;
};

}  // namespace morvik
