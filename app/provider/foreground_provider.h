#pragma once
// A state holder without state: whoever learns that the app came back to the foreground calls
// notify(), and the views watching it rebuild.

#include <QObject>

namespace morvik {

class ForegroundProvider : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  void notify() { emit changed(); }

 signals:
  void changed();
};

ForegroundProvider& foregroundProvider();

}  // namespace morvik
