#pragma once
// A signal a test emits to let a suspended fake go on.

#include <QObject>

namespace morvik::test {

class ReleaseSignal : public QObject {
  Q_OBJECT

 signals:
  void released();
};

}  // namespace morvik::test
