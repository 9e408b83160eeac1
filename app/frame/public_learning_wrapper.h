#pragma once
// Around the whole page on a public learning station: while active, every key press, pointer
// release and pointer movement in the window counts as the learner's activity. It only watches.

#include <QtQml/qqml.h>
#include <QPointer>
#include <QQuickItem>

namespace morvik {

class PublicLearningWrapper : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool active MEMBER active_ NOTIFY activeChanged)

 public:
  explicit PublicLearningWrapper(QQuickItem* parent = nullptr);

 signals:
  void activeChanged();
  void activity();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QQuickWindow> window_;
  bool active_ = false;
};

}  // namespace morvik
