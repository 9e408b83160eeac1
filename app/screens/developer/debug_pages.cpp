/*
 * Serves a fixed table of pages both as a list model and through lookups by position. The row, the
 * position and the index in the table are the same number, so reordering the table moves every
 * lookup with it.
 */
#include "debug_pages.h"

namespace morvik {

const std::vector<DebugPages::Page>& DebugPages::pages() {
  // Built on the first call and kept until the process ends, so the references handed out stay
  // valid.
  static const std::vector<Page> pages{
      {u"Österreich Grenze"_qs, u"M15 5.1L9 3 3 5v16l6-2.1 6 2.1 6-2V3zM15 19l-6-2.1V5l6 2.1z"_qs,
       u"BorderCheckMapWidget"_qs},
      {u"Schranken QR Code öffnen"_qs, u"M3 3h6v2H5v4H3zm12 0h6v6h-2V5h-4zM3 15h2v4h4v2H3zm16 0h2v6h-6v-2h4zM7 11h10v2H7z"_qs,
       u"GateDebugScreen"_qs},
      {u"L17 Erledigt"_qs, u"M9 16.2L4.8 12l-1.4 1.4L9 19 21 7l-1.4-1.4z"_qs, u"FinishedListScreen"_qs},
  };
  return pages;
}

DebugPages::DebugPages(QObject* parent) : RowsListModel(parent) {}

// A valid parent is a row of this flat list, and rows have no children.
int DebugPages::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(pages().size()); }

QVariant DebugPages::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const Page& page = pages()[std::size_t(index.row())];
  switch (role) {
    case TitleRole:
      return page.title;
    case IconRole:
      return page.icon;
    case ViewRole:
      return page.view;
    default:
      return {};
  }
}

QHash<int, QByteArray> DebugPages::roleNames() const {
  return {{TitleRole, "title"}, {IconRole, "iconPath"}, {ViewRole, "view"}};
}

QString DebugPages::titleAt(int position) const {
  // A position outside the table, such as -1 for no selection, gives an empty string instead of
  // reading past the vector.
  return position >= 0 && position < rowCount() ? pages()[std::size_t(position)].title : QString();
}

QString DebugPages::viewAt(int position) const {
  return position >= 0 && position < rowCount() ? pages()[std::size_t(position)].view : QString();
}

}  // namespace morvik

#include "moc_debug_pages.cpp"
