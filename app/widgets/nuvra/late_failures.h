#pragma once
// Failures of work that outlived the page that started it (a download or a save whose page
// closed): the root view hands them to the central error dialog, so none goes unseen.

#include <QObject>
#include <QVariantMap>

#include <exception>

namespace morvik {

class LateFailures : public QObject {
  Q_OBJECT

 public:
  static LateFailures& instance();

  void report(const std::exception& failure);

 signals:
  // The failure report for DialogExtension.handle.
  void failed(const QVariantMap& failure);

 private:
  using QObject::QObject;
};

}  // namespace morvik
