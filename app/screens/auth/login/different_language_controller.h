#pragma once
// The language choice after a ticket sign-in: a wider column for the moped exam model, whose
// catalogue offers more languages; decided once per screen.

#include "models/v2_exam_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace morvik {

class DifferentLanguageController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int contentWidth READ contentWidth CONSTANT)

 public:
  explicit DifferentLanguageController(QObject* parent = nullptr);

  int contentWidth() const { return contentWidth_; }
  // 800 with the moped exam model (id 55), else 450.
  static int contentWidthFor(const std::vector<V2ExamModel*>& examModels);

 private:
  int contentWidth_;
};

}  // namespace morvik
