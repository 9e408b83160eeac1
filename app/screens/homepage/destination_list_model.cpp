/*
 * Keeps the list of destinations as a flat Qt model and serves it by role to delegates and as a
 * map to callers of get. A new list goes through setDestinations, which walks it once and edits
 * the stored rows one step at a time, with rowOf finding where a key now sits. Each edit is
 * announced to the views as it happens, so model and views agree after every step.
 */
#include "destination_list_model.h"

namespace morvik {

int DestinationListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(destinations_.size());
}

QVariant DestinationListModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const Destination& destination = destinations_[size_t(index.row())];
  switch (role) {
    case KeyRole:
      return destination.key;
    case Qt::DisplayRole:
    case LabelRole:
      return destination.label;
    case LabelTranslatedRole:
      return destination.labelTranslated;
    case IconRole:
      return destination.icon;
    case IconPathRole:
      return destination.iconPath;
    case PageRole:
      return destination.page;
    case ArgumentsRole:
      return destination.arguments;
    case DividerAfterRole:
      return destination.dividerAfter;
    default:
      return {};
  }
}

QHash<int, QByteArray> DestinationListModel::roleNames() const {
  return {{KeyRole, "key"},   {LabelRole, "label"},         {LabelTranslatedRole, "labelTranslated"},
          {IconRole, "icon"}, {IconPathRole, "iconPath"}, {PageRole, "page"},           {ArgumentsRole, "arguments"},
          {DividerAfterRole, "dividerAfter"}};
}

QVariantMap DestinationListModel::get(int row) const {
  if (row < 0 || row >= count()) return {};
  const Destination& destination = destinations_[size_t(row)];
  return {{u"key"_qs, destination.key},
          {u"label"_qs, destination.label},
          {u"labelTranslated"_qs, destination.labelTranslated},
          {u"icon"_qs, destination.icon},
          {u"page"_qs, destination.page},
          {u"arguments"_qs, destination.arguments}};
}

// The search starts at `from`, so setDestinations never matches a row it has already settled; -1
// means the key is not found from there on.
int DestinationListModel::rowOf(const QString& key, int from) const {
  for (int row = from; row < count(); ++row)
    if (destinations_[size_t(row)].key == key) return row;
  return -1;
}

void DestinationListModel::setDestinations(std::vector<Destination> destinations) {
  const int countBefore = count();
  int row = 0;
  // Rows before `row` already match the new list. With a, b, c stored and a, c, d wanted, b is
  // removed when c is found at 2, then d is inserted at 2. A key that moves up drops the rows it
  // passes, and those are inserted afresh if wanted later.
  for (Destination& wanted : destinations) {
    const int found = rowOf(wanted.key, row);
    if (found > row) {
      // The rows in between are gone.
      beginRemoveRows({}, row, found - 1);
      destinations_.erase(destinations_.begin() + row, destinations_.begin() + found);
      endRemoveRows();
    }
    if (found < 0) {
      beginInsertRows({}, row, row);
      destinations_.insert(destinations_.begin() + row, std::move(wanted));
      endInsertRows();
    } else if (!(destinations_[size_t(row)] == wanted)) {
      destinations_[size_t(row)] = std::move(wanted);
      emit dataChanged(index(row), index(row));
    }
    ++row;
  }
  if (row < count()) {
    beginRemoveRows({}, row, count() - 1);
    destinations_.erase(destinations_.begin() + row, destinations_.end());
    endRemoveRows();
  }
  // Replacing one row by another leaves the count as it was and emits nothing here.
  if (count() != countBefore) emit countChanged();
}

}  // namespace morvik

#include "moc_destination_list_model.cpp"
