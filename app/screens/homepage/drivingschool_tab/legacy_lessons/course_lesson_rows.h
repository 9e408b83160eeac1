#pragma once
// The rows of the course lesson page's two lists: the attendance ticks and the signers.

#include "rows_list_model.h"

#include <QString>
#include <QVariantMap>

#include <vector>

namespace morvik::lessons {

struct AttendanceRow {
  QString studentId;
  QString title;
  QString subtitle;
  QString avatarName;
  QString avatarPicture;
  bool present = false;
  bool operator==(const AttendanceRow&) const = default;
};

class AttendanceModel : public RowsListModel {
  Q_OBJECT

 public:
  enum Role { StudentIdRole = Qt::UserRole + 1, TitleRole, SubtitleRole, AvatarNameRole, AvatarPictureRole, PresentRole };
  using RowsListModel::RowsListModel;
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  void setRows(std::vector<AttendanceRow> rows) { replaceRows(rows_, std::move(rows)); }
  const std::vector<AttendanceRow>& rows() const { return rows_; }

 private:
  std::vector<AttendanceRow> rows_;
};

// One signer of a lesson page: a learner, or a teacher of a driving lesson.
struct SignerRow {
  QString signerId;
  QString firstname;
  QString surname;
  // { id, address } of the stored signature; empty without one.
  QVariantMap image;
  bool selected = false;
  bool operator==(const SignerRow&) const = default;
};

class SignerModel : public RowsListModel {
  Q_OBJECT

 public:
  enum Role { SignerIdRole = Qt::UserRole + 1, FirstnameRole, SurnameRole, ImageRole, SelectedRole };
  using RowsListModel::RowsListModel;
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  void setRows(std::vector<SignerRow> rows) { replaceRows(rows_, std::move(rows)); }
  const std::vector<SignerRow>& rows() const { return rows_; }

 private:
  std::vector<SignerRow> rows_;
};

}  // namespace morvik::lessons
