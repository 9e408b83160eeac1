/*
 * Exposes the attendance and signer rows to QML views, one role per field. setRows hands new rows
 * to the base class, and data() then reads them by row and role. The role enum, data() and
 * roleNames() have to change together, or a delegate finds no value under a name.
 */
#include "course_lesson_rows.h"

namespace morvik::lessons {

QVariant AttendanceModel::data(const QModelIndex& index, int role) const {
  // Rejects invalid, foreign and out-of-range indexes before the row number is used as a
  // subscript.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const AttendanceRow& row = rows_[index.row()];
  switch (role) {
    case StudentIdRole: return row.studentId;
    case TitleRole: return row.title;
    case SubtitleRole: return row.subtitle;
    case AvatarNameRole: return row.avatarName;
    case AvatarPictureRole: return row.avatarPicture;
    case PresentRole: return row.present;
  }
  return {};
}

QHash<int, QByteArray> AttendanceModel::roleNames() const {
  return {{StudentIdRole, "studentId"}, {TitleRole, "title"}, {SubtitleRole, "subtitle"},
          {AvatarNameRole, "avatarName"}, {AvatarPictureRole, "avatarPicture"}, {PresentRole, "present"}};
}

QVariant SignerModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const SignerRow& row = rows_[index.row()];
  switch (role) {
    case SignerIdRole: return row.signerId;
    case FirstnameRole: return row.firstname;
    case SurnameRole: return row.surname;
    // An empty map would reach QML as an object, which counts as true; an invalid variant tests as
    // false.
    case ImageRole: return row.image.isEmpty() ? QVariant() : QVariant(row.image);
    case SelectedRole: return row.selected;
  }
  return {};
}

QHash<int, QByteArray> SignerModel::roleNames() const {
  return {{SignerIdRole, "signerId"}, {FirstnameRole, "firstname"}, {SurnameRole, "surname"},
          {ImageRole, "image"}, {SelectedRole, "selected"}};
}

}  // namespace morvik::lessons

#include "moc_course_lesson_rows.cpp"
