#pragma once
// The page of one curriculum: its title, and the list of its course lessons (every one, the
// reserved ones marked) over a view made for the page from the current education view.

#include "education_calendar_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace morvik {

class CurriculumScreenController : public QObject {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(int curriculumId READ curriculumId WRITE setCurriculumId NOTIFY changed)
  Q_PROPERTY(QString error READ error NOTIFY changed)
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(bool hasLessons READ hasLessons NOTIFY changed)
  Q_PROPERTY(morvik::EducationCalendarModel* calendar READ calendar CONSTANT)

 public:
  explicit CurriculumScreenController(QObject* parent = nullptr);
  explicit CurriculumScreenController(ApiProvider& store, QObject* parent = nullptr);
  ~CurriculumScreenController() override;

  int curriculumId() const { return int(curriculumId_); }
  void setCurriculumId(int id);
  QString error() const { return error_; }
  QString title() const { return title_; }
  bool hasLessons() const { return hasLessons_; }
  EducationCalendarModel* calendar() { return &calendar_; }

 signals:
  void changed();

 private:
  void update();

  ApiProvider& store_;
  qint64 curriculumId_ = -1;
  QString title_;
  QString error_;
  bool hasLessons_ = false;
  // The page's own view, made anew on every update; the model points into it.
  std::unique_ptr<V2StudentEducation> view_;
  quint64 viewRevision_ = 0;
  EducationCalendarModel calendar_;
};

}  // namespace morvik
