/*
 * Supplies QML with the learner's practice areas and with the location of a single one. The list
 * controller rebuilds its rows from the store, and area() answers from those rows, not from the
 * store. The location controller derives everything from its text in setText; open() builds the
 * link from the same text and reports a failed launch through snackbarRequested.
 */
#include "practice_areas_controller.h"

#include "practice_area_location.h"
#include "utils/config/maker_contact.h"
#include "utils/launch/external_url.h"

#include "models/v2_practice_area.h"
#include "models/v2_student_education.h"

namespace morvik {

QVariant PracticeAreasModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const Row& row = rows_[index.row()];
  switch (role) {
    case AreaIdRole:
      return row.id;
    case NameRole:
      return row.name;
    case LocationRole:
      return row.location;
    case HasBarrierRole:
      return row.hasBarrier;
  }
  return {};
}

QHash<int, QByteArray> PracticeAreasModel::roleNames() const {
  return {{AreaIdRole, "areaId"}, {NameRole, "name"}, {LocationRole, "location"}, {HasBarrierRole, "hasBarrier"}};
}

PracticeAreasController::PracticeAreasController(QObject* parent)
    : PracticeAreasController(ApiProvider::instance(), parent) {}

PracticeAreasController::PracticeAreasController(ApiProvider& store, QObject* parent)
    : QObject(parent), store_(store) {
  connect(&store_, &ApiProviderBase::changed, this, &PracticeAreasController::update);
  // The signal reports later changes only, so the first rows need this direct call.
  update();
}

void PracticeAreasController::update() {
  std::vector<PracticeAreasModel::Row> rows;
  // Without education data the rows stay empty, which clears an earlier list.
  if (store_.studentEducation())
    for (const V2PracticeArea& area : store_.studentEducation()->practiceAreas)
      rows.push_back({area.id, area.name, area.addrOrGPS, area.hasBarrier});
  areas_.setRows(std::move(rows));
  // Comes after the rows are replaced, because empty() is computed from them.
  emit changed();
}

QVariantMap PracticeAreasController::area(int row) const {
  // A row outside the present list, such as 3 of 3 areas, gives an empty map.
  if (row < 0 || row >= int(areas_.rows().size())) return {};
  const PracticeAreasModel::Row& area = areas_.rows()[row];
  return {{u"name"_qs, area.name}, {u"location"_qs, area.location}, {u"hasBarrier"_qs, area.hasBarrier}};
}

PracticeAreaLocationController::PracticeAreaLocationController(QObject* parent)
    : PracticeAreaLocationController(contactLinkHosts().mapSearch, parent) {}

PracticeAreaLocationController::PracticeAreaLocationController(QString mapSearchHost, QObject* parent)
    : QObject(parent), mapSearchHost_(std::move(mapSearchHost)) {}

void PracticeAreaLocationController::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  position_ = parseLatLng(text);
  // Qualified because the member isWebUrl() hides the free function.
  webUrl_ = morvik::isWebUrl(text);
  // One signal serves all five properties, so it follows once text, position and flag agree.
  emit changed();
}

void PracticeAreaLocationController::open() {
  const ExternalLaunch launched = launchExternalUrl(practiceAreaLink(text_, mapSearchHost_));
  if (launched.failure) emit snackbarRequested(*launched.failure);
}

}  // namespace morvik

#include "moc_practice_areas_controller.cpp"
