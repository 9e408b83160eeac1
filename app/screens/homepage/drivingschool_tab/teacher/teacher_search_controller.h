#pragma once
// Behind "Personen suchen": the colleagues from the store filtered by the query, and the
// school's students from the server, a request per change of the query and page by page as
// the list nears its end. Only active people are listed.

#include "people_search.h"
#include "widgets/nuvra/rows_list_model.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class PeopleListModel : public RowsListModel {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  enum Role { IdRole = Qt::UserRole + 1, NameRole, PictureRole };
  using RowsListModel::RowsListModel;
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  void setRows(std::vector<PersonRow> rows) { replaceRows(rows_, std::move(rows)); }
  const std::vector<PersonRow>& rows() const { return rows_; }

 private:
  std::vector<PersonRow> rows_;
};

class TeacherSearchController : public QObject {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
  Q_PROPERTY(bool loading READ loading NOTIFY changed)
  // Whether any colleague or student matched (active or not): the section headings follow them.
  Q_PROPERTY(bool hasColleagues READ hasColleagues NOTIFY changed)
  Q_PROPERTY(bool hasStudents READ hasStudents NOTIFY changed)
  Q_PROPERTY(morvik::PeopleListModel* colleagues READ colleagues CONSTANT)
  Q_PROPERTY(morvik::PeopleListModel* students READ students CONSTANT)

 public:
  explicit TeacherSearchController(QObject* parent = nullptr);

  QString query() const { return pages_.query(); }
  void setQuery(const QString& query);
  bool loading() const { return pages_.loading(); }
  bool hasColleagues() const { return !matchingColleagues_.empty(); }
  bool hasStudents() const { return !pages_.students().empty(); }
  PeopleListModel* colleagues() { return &colleagues_; }
  PeopleListModel* students() { return &students_; }

  // The first show: every colleague and the newest students.
  Q_INVOKABLE void start();
  // The list nears its end: the next page, unless one is loading or paging ended.
  Q_INVOKABLE void loadMore();

 signals:
  void changed();

 private:
  void search(int ticket);
  QCoro::Task<> request(int ticket, int offset, QString query);
  void show();

  StudentPages pages_;
  std::vector<PersonRow> matchingColleagues_;
  PeopleListModel colleagues_;
  PeopleListModel students_;
  bool started_ = false;
};

}  // namespace morvik
