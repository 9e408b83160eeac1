#pragma once
// Behind the contact page: the display values of the learner's school or of the maker's card,
// rebuilt whenever the store changes (the open-now indicator with them), and the page's links.
// A link nobody opens gives the launcher's message; the mail copies the address instead.

#include "contact_card.h"
#include "widgets/nuvra/rows_list_model.h"

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class ContactRowsModel : public RowsListModel {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  enum Role { KeyRole = Qt::UserRole + 1, LabelRole, ValueRole };
  struct Row {
    QString key;    // what open() takes; also the row's icon
    QString label;  // German source text, or the day range
    QString value;
    bool operator==(const Row&) const = default;
  };

  using RowsListModel::RowsListModel;
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  void setRows(std::vector<Row> rows) { replaceRows(rows_, std::move(rows)); }
  const std::vector<Row>& rows() const { return rows_; }

 private:
  std::vector<Row> rows_;
};

class DrivingSchoolInfoController : public QObject {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(bool isDeveloperCard READ isDeveloperCard WRITE setIsDeveloperCard NOTIFY changed)
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QColor accent READ accent NOTIFY changed)
  // The picture's address (empty: none); an asset of ours is read directly, a school's through
  // the picture cache.
  Q_PROPERTY(QString logo READ logo NOTIFY changed)
  Q_PROPERTY(bool logoIsAsset READ logoIsAsset NOTIFY changed)
  Q_PROPERTY(bool developerCard READ isDeveloperCard NOTIFY changed)
  Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
  Q_PROPERTY(bool hasPosition READ hasPosition NOTIFY changed)
  Q_PROPERTY(double latitude READ latitude NOTIFY changed)
  Q_PROPERTY(double longitude READ longitude NOTIFY changed)
  // The map search's link for the address text.
  Q_PROPERTY(QString mapLink READ mapLink NOTIFY changed)
  // Name, street with house number, town; empty without street or town.
  Q_PROPERTY(QStringList addressLines READ addressLines NOTIFY changed)
  // Font Awesome 4.7 (the brand glyphs) and the Snapchat picture, from the assets.
  Q_PROPERTY(QUrl brandFont READ brandFont CONSTANT)
  Q_PROPERTY(QString snapchatIcon READ snapchatIcon CONSTANT)
  Q_PROPERTY(morvik::ContactRowsModel* openingHours READ openingHours CONSTANT)
  Q_PROPERTY(morvik::ContactRowsModel* contactRows READ contactRows CONSTANT)
  Q_PROPERTY(morvik::ContactRowsModel* socialRows READ socialRows CONSTANT)
  Q_PROPERTY(bool hasSocialRows READ hasSocialRows NOTIFY changed)

 public:
  explicit DrivingSchoolInfoController(QObject* parent = nullptr);
  DrivingSchoolInfoController(ApiProvider& store, MakerContact maker, ContactLinkHosts hosts,
                              QObject* parent = nullptr);

  bool isDeveloperCard() const { return isDeveloperCard_; }
  void setIsDeveloperCard(bool developer);
  QString title() const { return card_.title; }
  QColor accent() const { return card_.accent; }
  QString logo() const { return card_.logo.toString(); }
  bool logoIsAsset() const { return card_.logo.isLocalFile(); }
  bool isOpen() const { return open_; }
  bool hasPosition() const { return card_.position.has_value(); }
  double latitude() const { return card_.position ? card_.position->first : 0; }
  double longitude() const { return card_.position ? card_.position->second : 0; }
  QString mapLink() const { return mapSearchLink(hosts_.mapSearch, card_.addressText); }
  QStringList addressLines() const { return morvik::addressLines(card_).value_or(QStringList()); }
  static QUrl brandFont();
  static QString snapchatIcon();
  ContactRowsModel* openingHours() { return &openingHours_; }
  ContactRowsModel* contactRows() { return &contactRows_; }
  ContactRowsModel* socialRows() { return &socialRows_; }
  bool hasSocialRows() const { return !socialRows_.rows().empty(); }
  const ContactCard& card() const { return card_; }

  // "phone", "messaging", "mail", "website", "facebook", "instagram", "youtube", "snapchat" or
  // "map"; nothing for a value the card lacks.
  Q_INVOKABLE void open(const QString& key);

 signals:
  void changed();
  void snackbarRequested(const QString& text);

 private:
  void update();
  void launch(const std::optional<QString>& link);
  void sendMail();

  ApiProvider& store_;
  MakerContact maker_;
  ContactLinkHosts hosts_;
  bool isDeveloperCard_ = false;
  ContactCard card_;
  bool open_ = false;
  ContactRowsModel openingHours_;
  ContactRowsModel contactRows_;
  ContactRowsModel socialRows_;
};

}  // namespace morvik
