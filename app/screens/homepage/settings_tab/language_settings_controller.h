#pragma once
// The page "Sprache" and its compact form: the exam languages and the translations as two list
// models, the moped warning (decided once), and the two changes, which share one `busy` guard.

#include "provider/api/api_provider.h"
#include "widgets/nuvra/action_controller.h"
#include "widgets/nuvra/rows_list_model.h"

#include <QQmlParserStatus>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class LanguageRowsModel : public RowsListModel {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  enum Role { IdRole = Qt::UserRole + 1, EmojiRole, TitleRole, SubtitleRole, SelectedRole };
  struct Row {
    QString id;  // empty: "Keine Übersetzung anzeigen"
    QString emoji;
    QString title;
    QString subtitle;
    bool selected = false;
    friend bool operator==(const Row&, const Row&) = default;
  };

  using RowsListModel::RowsListModel;
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  void setRows(std::vector<Row> rows);
  const std::vector<Row>& rows() const { return rows_; }

 private:
  std::vector<Row> rows_;
};

class LanguageSettingsController : public ActionController, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT

  // "student is null", "language is null", or empty.
  Q_PROPERTY(QString error READ error NOTIFY changed)
  Q_PROPERTY(morvik::LanguageRowsModel* examLanguages READ examLanguages CONSTANT)
  Q_PROPERTY(morvik::LanguageRowsModel* translations READ translations CONSTANT)
  Q_PROPERTY(bool mopedWarning READ mopedWarning NOTIFY mopedWarningChanged)

 public:
  explicit LanguageSettingsController(QObject* parent = nullptr);
  explicit LanguageSettingsController(ApiProvider& store, QObject* parent = nullptr);

  void classBegin() override {}
  void componentComplete() override;

  QString error() const;
  LanguageRowsModel* examLanguages() { return &examLanguages_; }
  LanguageRowsModel* translations() { return &translations_; }
  bool mopedWarning() const { return mopedWarning_; }

  // The exam language; the translation the page showed stays.
  Q_INVOKABLE void changeLanguage(const QString& id);
  // The translation (empty: none); the learner's stored exam language stays.
  Q_INVOKABLE void changeSecondaryLanguage(const QString& id);

 signals:
  void changed();
  void mopedWarningChanged();
  void snackbarRequested(const QString& text);

 private:
  void update();
  void send(V2StudentLanguagePatch body);
  static QCoro::Task<> sendPatch(QPointer<LanguageSettingsController> self, ApiProvider* store,
                                 V2StudentLanguagePatch body);

  ApiProvider& store_;
  LanguageRowsModel examLanguages_;
  LanguageRowsModel translations_;
  bool mopedWarning_ = false;
  bool sending_ = false;
  // The translation as the page last showed it.
  std::optional<QString> shownSecondary_;
};

}  // namespace morvik
