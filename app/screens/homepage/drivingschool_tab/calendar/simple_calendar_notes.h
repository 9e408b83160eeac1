#pragma once
// What the compact calendar takes from the store besides its entries: the learner's
// cancellation conditions for driving lessons, shown above it, and whether the school shows
// lesson places, which decides whether the cards name them.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class ApiProvider;

class SimpleCalendarNotes : public QObject {
  Q_OBJECT
  QML_ELEMENT

  // Empty: no card.
  Q_PROPERTY(QString cancellationConditions READ cancellationConditions NOTIFY changed)
  Q_PROPERTY(bool showLocation READ showLocation NOTIFY changed)

 public:
  explicit SimpleCalendarNotes(QObject* parent = nullptr);
  explicit SimpleCalendarNotes(ApiProvider& store, QObject* parent = nullptr);

  QString cancellationConditions() const;
  bool showLocation() const;

 signals:
  void changed();

 private:
  ApiProvider& store_;
};

}  // namespace morvik
