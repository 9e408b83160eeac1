#pragma once
// The settings list: its rows (a model over the store, rebuilt when the store changes), the
// header's name and picture, the version footer, and the rows' own actions (the contact mail,
// the privacy page, the sign-out). Pages and dialogs are the view's.

#include "provider/api/api_provider.h"
#include "widgets/nuvra/action_controller.h"

#include <QAbstractListModel>
#include <QQmlParserStatus>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class SettingsRowModel : public QAbstractListModel {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  enum Role { KeyRole = Qt::UserRole + 1, LabelRole, IconRole, OnCardRole };

  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(keys_.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  // Resets only when the rows differ.
  void setKeys(const QStringList& keys);
  const QStringList& keys() const { return keys_; }

 private:
  QStringList keys_;
};

class SettingsOptionsController : public ActionController, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT

  // "student is null", "language is null", or empty while the list can be shown.
  Q_PROPERTY(QString error READ error NOTIFY changed)
  Q_PROPERTY(morvik::SettingsRowModel* rows READ rows CONSTANT)
  Q_PROPERTY(QString name READ name NOTIFY changed)
  Q_PROPERTY(QUrl picture READ picture NOTIFY changed)
  // The school's display name (the white label's in-app name when it has one).
  Q_PROPERTY(QString schoolName READ schoolName NOTIFY changed)
  Q_PROPERTY(QString footer READ footer NOTIFY footerChanged)
  // The writes waiting in the offline queue, online or not; the sign-out warns of them.
  Q_PROPERTY(int pendingWrites READ pendingWrites NOTIFY pendingWritesChanged)
  // The days after which a write that could not be sent is given up.
  Q_PROPERTY(int pendingWritesLimitDays READ pendingWritesLimitDays CONSTANT)

 public:
  explicit SettingsOptionsController(QObject* parent = nullptr);
  explicit SettingsOptionsController(ApiProvider& store, QObject* parent = nullptr);

  void classBegin() override {}
  void componentComplete() override { fillFooter(); }

  QString error() const;
  SettingsRowModel* rows() { return &rows_; }
  QString name() const;
  QUrl picture() const;
  QString schoolName() const;
  QString footer() const { return footer_; }
  int pendingWrites() const;
  int pendingWritesLimitDays() const;

  // Once per list: the package's version and build, and the school's own name.
  Q_INVOKABLE void fillFooter();
  // "Kontakt zu Nuvra": the mail program; when none takes the link, the address is copied.
  Q_INVOKABLE void contact();
  // "Datenschutz": the privacy page in the browser; a failure is a warning in the log.
  Q_INVOKABLE void openPrivacy();
  // "Bestätigen" in the sign-out confirmation ("Trotzdem abmelden" while writes wait).
  Q_INVOKABLE void logout();
  // "Warten" in the sign-out warning: the learner stays and the waiting writes are sent now.
  Q_INVOKABLE void sendPendingWrites();

 signals:
  void changed();
  void footerChanged();
  void pendingWritesChanged();
  void snackbarRequested(const QString& text);

 private:
  void update();

  ApiProvider& store_;
  SettingsRowModel rows_;
  QString footer_;
  bool footerFilled_ = false;
};

}  // namespace morvik
