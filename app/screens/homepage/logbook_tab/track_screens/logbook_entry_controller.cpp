#include "logbook_entry_controller.h"

#include "models/logbook/v2_logbook_extension.h"
#include "provider/api/api_provider.h"
#include "utils/navigation/desktop_navigator_provider.h"
#include "widgets/nuvra/request_failure_report.h"

#include "intl_localizations.h"
#include "logbook_tab_model.h"
#include "models/v2_image.h"
#include "models/v2_logbook_entry_road_condition.h"
#include "models/v2_logbook_entry_weather_condition.h"
#include "models/v2_logbook_entry_data_point.h"
#include "models/v2_student.h"

#include <QLoggingCategory>
#include <QPointF>
#include <QPointer>

#include <cmath>
#include <utility>

namespace morvik {

namespace {

Q_LOGGING_CATEGORY(logbookEntry, "morvik.logbook.entry")

const QString kStopBanner = u"assets/banner/banner_4_stop_police.webp"_qs;

QString editorText(const char* text, const QVariantMap& params = {}) {
  return IntlLocalizations::i18n(QString::fromUtf8(text), params);
}

QString fieldName(LogbookEntryField field) {
  switch (field) {
    case LogbookEntryField::car: return u"car"_qs;
    case LogbookEntryField::date: return u"date"_qs;
    case LogbookEntryField::time: return u"time"_qs;
    case LogbookEntryField::start: return u"start"_qs;
    case LogbookEntryField::distance: return u"distance"_qs;
    case LogbookEntryField::end: return u"end"_qs;
    case LogbookEntryField::waypoints: return u"waypoints"_qs;
    case LogbookEntryField::weather: return u"weather"_qs;
    case LogbookEntryField::road: return u"road"_qs;
    case LogbookEntryField::studentSignature: return u"studentSignature"_qs;
    case LogbookEntryField::companionSignature: break;
  }
  return u"companionSignature"_qs;
}

// Every condition is offered; a key without a symbol of its own gets the generic one, so that a
// drive holding it can still be saved. The back-end names them in German.
template <class Condition>
std::vector<LogbookChoice> offered(const std::vector<Condition>& conditions) {
  std::vector<LogbookChoice> choices;
  for (const Condition& condition : conditions)
    choices.push_back({condition.type, IntlLocalizations::i18nKnown(condition.designation)});
  return choices;
}

// The navigator that holds the editor.
class NavigatorEntryNavigation : public EntryScreenNavigation {
 public:
  NavigatorEntryNavigation(Navigator* navigator, int routeId) : navigator_(navigator), routeId_(routeId) {}

  void guardBack(std::function<bool()> guarded, std::function<void()> onBack) override {
    if (!navigator_) return;
    navigator_->setBackGuard(routeId_, [guarded = std::move(guarded), onBack = std::move(onBack)] {
      if (!guarded()) return false;
      onBack();
      return true;
    });
  }
  void popToFirst() override {
    if (!navigator_) return;
    navigator_->setBackGuard(routeId_, {});
    while (navigator_->depth() > 1 && navigator_->pop()) {
    }
  }
  void popOne() override {
    if (!navigator_) return;
    navigator_->setBackGuard(routeId_, {});
    if (navigator_->topRouteId() == routeId_) navigator_->pop();
  }
  void push(const QString& page) override {
    if (navigator_) navigator_->push(materialPageRoute(page));
  }

 private:
  QPointer<Navigator> navigator_;
  int routeId_;
};

}  // namespace

LogbookEntryController::LogbookEntryController(QObject* parent)
    : LogbookEntryController(ApiProvider::instance(), DriveRecorder::current(), parent) {}

LogbookEntryController::LogbookEntryController(ApiProvider& store, std::shared_ptr<DriveRecorder> recorder,
                                               QObject* parent)
    : QObject(parent), store_(store), recorder_(std::move(recorder)) {
  connect(&store_, &ApiProviderBase::changed, this, &LogbookEntryController::rebuild);
  connect(recorder_.get(), &DriveRecorder::changed, this, &LogbookEntryController::changed);
  // A recording never outlives the editor that started it; nor does its result.
  recorder_->reset();
  QMetaObject::invokeMethod(this, &LogbookEntryController::rebuild, Qt::QueuedConnection);
}

LogbookEntryController::~LogbookEntryController() { recorder_->reset(); }

void LogbookEntryController::setEntry(const QString& entryId) {
  if (opened_ || entryId == entryId_) return;
  entryId_ = entryId;
  emit changed();
}

void LogbookEntryController::useNavigation(std::unique_ptr<EntryScreenNavigation> navigation) {
  navigation_ = std::move(navigation);
  navigation_->guardBack([this] { return changed_ && !leaving_; }, [this] { emit leaveRequested(); });
}

void LogbookEntryController::attach(QObject* navigator, int routeId) {
  // The nested view hands over its navigator, or the state that holds it.
  auto* held = qobject_cast<Navigator*>(navigator);
  if (auto* state = qobject_cast<DesktopNavigatorProviderState*>(navigator)) held = state->navigator();
  if (!held) qCWarning(logbookEntry) << "the editor's navigator is unknown; leaving it is not guarded";
  useNavigation(std::make_unique<NavigatorEntryNavigation>(held, routeId));
}

bool LogbookEntryController::locked() const {
  const auto& logbook = store_.logbook();
  return olderThanTrip_ && !(logbook && lockedEntriesUnlocked(*logbook, DateTime::now()));
}

void LogbookEntryController::rebuild() {
  const auto& logbook = store_.logbook();
  const auto& student = store_.student();
  error_ = !logbook ? u"logbook is null"_qs : !student ? u"student is null"_qs : QString();
  const V2LogbookEntry* entry = nullptr;
  if (error_.isEmpty() && !entryId_.isEmpty()) {
    const auto found = std::ranges::find_if(logbook->entries, [&](const auto& item) { return item.id == entryId_; });
    if (found != logbook->entries.end()) entry = &*found;
    else if (!opened_) error_ = u"entry is null"_qs;
  }
  if (!error_.isEmpty() && !opened_) {
    emit changed();
    return;
  }
  if (!opened_ && error_.isEmpty()) {
    opened_ = true;
    form_ = LogbookEntryForm::open(*logbook, entry, DateTime::now());
    if (entry) {
      olderThanTrip_ = olderThanAnInspectionTrip(*logbook, *entry);
      hasDataPoints_ = entry->hasDataPoints;
      if (entry->signatureStudent) studentSignatureUrl_ = entry->signatureStudent->url;
      if (entry->signatureCompanion) companionSignatureUrl_ = entry->signatureCompanion->url;
      loadRoute(entryId_);
    }
    updateControllers();
  }
  if (logbook) {
    std::vector<LogbookChoice> cars;
    for (const auto& car : logbook->cars) cars.push_back({car.id, LogbookCarExtension::displayName(car)});
    cars_.setChoices(std::move(cars));
    std::vector<LogbookChoice> companions;
    for (const auto& companion : logbook->companions)
      companions.push_back({companion.id, LogbookCompanionExtension::name(companion).trimmed()});
    companions_.setChoices(std::move(companions));
    weather_.setChoices(offered(logbook->entryWeatherConditions));
    road_.setChoices(offered(logbook->entryRoadConditions));
  }
  learnerFirstname_ = student ? student->firstname : QString();
  emit changed();
}

QString LogbookEntryController::studentSignatureTitle() const {
  const QString companion = companions_.labelOf(companionId());
  const auto& logbook = store_.logbook();
  QString companionFirstname;
  if (logbook)
    for (const auto& item : logbook->companions)
      if (item.id == companionId()) companionFirstname = item.firstname;
  if (!companion.isEmpty() && companionFirstname == learnerFirstname_) return editorText("Unterschrift Bewerber");
  return editorText("Unterschrift {person}", QVariantMap{{u"person"_qs, learnerFirstname_}});
}

QString LogbookEntryController::companionSignatureTitle() const {
  const auto& logbook = store_.logbook();
  if (logbook)
    for (const auto& item : logbook->companions)
      if (item.id == companionId() && item.firstname != learnerFirstname_)
        return editorText("Unterschrift {person}", QVariantMap{{u"person"_qs, item.firstname}});
  return editorText("Unterschrift Begleiter");
}

QString LogbookEntryController::trackState() const {
  switch (recorder_->state()) {
    case LogbookTrackingState::initial: return u"initial"_qs;
    case LogbookTrackingState::loading: return u"loading"_qs;
    case LogbookTrackingState::tracking: return u"tracking"_qs;
    case LogbookTrackingState::stopped: break;
  }
  return u"stopped"_qs;
}

QString LogbookEntryController::trackedDistance() const {
  return QString::number(recorder_->result().distance, 'f', 1).remove(u".0"_qs).replace(u'.', u',');
}

std::vector<LogbookWaypoint> LogbookEntryController::route() const {
  return loadedRoute_ ? *loadedRoute_ : recorder_->result().waypoints;
}

QVariantList LogbookEntryController::routeLines() const {
  QVariantList lines;
  QVariantList stretch;
  for (const LogbookWaypoint& waypoint : route()) {
    if (waypoint.start && !stretch.isEmpty()) lines.append(QVariant(std::exchange(stretch, {})));
    stretch.append(QPointF(waypoint.latitude, waypoint.longitude));
  }
  if (!stretch.isEmpty()) lines.append(QVariant(stretch));
  return lines;
}

void LogbookEntryController::markChanged() {
  changed_ = true;
  emit changed();
}

void LogbookEntryController::chooseCar(const QString& carId) {
  form_.carId = carId.isEmpty() ? std::nullopt : std::optional(carId);
  markChanged();
}

void LogbookEntryController::chooseCompanion(const QString& companionId) {
  form_.companionId = companionId.isEmpty() ? std::nullopt : std::optional(companionId);
  markChanged();
}

void LogbookEntryController::kilometersEdited(KilometerField field, const QString& text) {
  if (!isNew()) {
    // The companion has to sign the changed drive again.
    form_.storedCompanionSignature = false;
    form_.newCompanionSignature.reset();
    companionSignatureUrl_.clear();
  }
  form_.editKilometers(field, text, DateTime::now());
  markChanged();
}

void LogbookEntryController::startKilometerChanged(const QString& text) {
  kilometersEdited(KilometerField::start, text);
}
void LogbookEntryController::distanceChanged(const QString& text) { kilometersEdited(KilometerField::distance, text); }
void LogbookEntryController::endKilometerChanged(const QString& text) { kilometersEdited(KilometerField::end, text); }

void LogbookEntryController::setWaypoints(const QStringList& waypoints) {
  form_.waypoints = waypoints;
  ++waypointEdits_;
  markChanged();
}

void LogbookEntryController::setWeatherKeys(const QStringList& keys) {
  form_.weatherKeys = keys;
  markChanged();
}

void LogbookEntryController::setRoadKeys(const QStringList& keys) {
  form_.roadKeys = keys;
  markChanged();
}

void LogbookEntryController::setStudentSignature(const QByteArray& png) {
  form_.newStudentSignature = png;
  markChanged();
}

void LogbookEntryController::setCompanionSignature(const QByteArray& png) {
  form_.newCompanionSignature = png;
  markChanged();
}

void LogbookEntryController::pickDate(int year, int month, int day) {
  const DateTime& was = form_.dateTime;
  if (auto picked = DateTime::fromParts(year, month, day, was.hour(), was.minute(), 0, 0, false)) form_.dateTime = *picked;
}

void LogbookEntryController::pickTime(int hour, int minute) {
  const DateTime& was = form_.dateTime;
  if (auto picked = DateTime::fromParts(was.year(), was.month(), was.day(), hour, minute, 0, 0, false))
    form_.dateTime = *picked;
}

void LogbookEntryController::pickerClosed() {
  updateControllers();
  markChanged();
}

void LogbookEntryController::updateControllers() {
  const DateTime& at = form_.dateTime;
  dateText_ = QStringLiteral("%1.%2.%3").arg(at.day(), 2, 10, QChar(u'0')).arg(at.month(), 2, 10, QChar(u'0')).arg(at.year());
  timeText_ = QStringLiteral("%1:%2").arg(at.hour(), 2, 10, QChar(u'0')).arg(at.minute(), 2, 10, QChar(u'0'));
}

QCoro::Task<> LogbookEntryController::loadRoute(QString entryId) {
  QPointer<LogbookEntryController> self(this);
  ApiProvider& store = store_;
  try {
    List<V2LogbookEntryDataPoint> points = co_await store.getV2StudentLogbookEntryDataPoints(entryId);
    if (!self) co_return;
    std::vector<LogbookWaypoint> route;
    for (const auto& point : points) route.push_back({point.start, point.latitude, point.longitude, std::nullopt, point.timestamp});
    loadedRoute_ = std::move(route);
    emit changed();
  } catch (const std::exception& failure) {
    if (self) emit self->failed(failureForQml(failure));
  }
}

void LogbookEntryController::trackButtonPressed() {
  markChanged();
  switch (recorder_->state()) {
    case LogbookTrackingState::initial:
    case LogbookTrackingState::stopped: {
      recordedDistanceTaken_ = false;
      QPointer<LogbookEntryController> self(this);
      [](std::shared_ptr<DriveRecorder> recorder, QPointer<LogbookEntryController> self) -> QCoro::Task<> {
        try {
          co_await recorder->startTracking([self]() -> QCoro::Task<> {
            if (self) co_await self->stopTracking();
          });
        } catch (const std::exception& failure) {
          qCWarning(logbookEntry) << "the recording did not start:" << failure.what();
        }
      }(recorder_, self);
      break;
    }
    case LogbookTrackingState::tracking: stopTracking(); break;
    case LogbookTrackingState::loading: break;
  }
}

QCoro::Task<> LogbookEntryController::stopTracking() {
  QPointer<LogbookEntryController> self(this);
  std::shared_ptr<DriveRecorder> recorder = recorder_;
  co_await recorder->stopTracking();
  if (!self) co_return;
  const LogbookTrackingResult result = recorder->result();
  const QString distance = roundedKilometers(result.distance);
  distanceChanged(distance);
  form_.distanceText = distance;
  takePlaceNames(result, waypointEdits_);
  recordedDistanceTaken_ = true;
  emit changed();
}

QCoro::Task<> LogbookEntryController::takePlaceNames(LogbookTrackingResult result, int waypointEdits) {
  const auto& points = result.waypoints;
  if (points.empty()) co_return;
  QPointer<LogbookEntryController> self(this);
  std::shared_ptr<DriveRecorder> recorder = recorder_;
  std::vector<LogbookWaypoint> asked = {points.front()};
  if (points.size() >= 3) asked.push_back(points[points.size() / 2]);
  asked.push_back(points.back());
  QStringList names;
  try {
    // First, last, then middle are asked for; the route reads first, middle, last.
    std::vector<std::optional<QString>> found(asked.size());
    found.front() = co_await recorder->localizedName(asked.front());
    found.back() = co_await recorder->localizedName(asked.back());
    if (asked.size() == 3) found[1] = co_await recorder->localizedName(asked[1]);
    for (const auto& name : found) {
      if (!name || name->trimmed().isEmpty()) continue;
      if (names.isEmpty() || names.back() != *name) names << *name;
    }
  } catch (const std::exception& failure) {
    qCWarning(logbookEntry) << "a place name of the recording was not found:" << failure.what();
    co_return;
  }
  // What the learner typed since the stop stays.
  if (!self || self->waypointEdits_ != waypointEdits) co_return;
  self->form_.waypoints = names;
  emit self->changed();
}

void LogbookEntryController::save() {
  if (saving_) return;
  const DateTime now = DateTime::now();
  const std::vector<LogbookEntryFieldError> errors = form_.validate(now);
  fieldErrors_.clear();
  QStringList texts;
  for (const auto& error : errors) {
    fieldErrors_.insert(fieldName(error.field), error.text);
    if (!texts.contains(error.text)) texts << error.text;
  }
  emit changed();
  if (!errors.empty()) {
    emit banner(kStopBanner, editorText("Eingaben fehlen oder sind unzureichend"), texts.join(u'\n'));
    return;
  }
  if (readKilometers(form_.endText) - readKilometers(form_.startText) > 500) {
    emit banner(kStopBanner, editorText("Keine Fahrten über 500km"),
                editorText("Du darfst keine Fahrten über 500km fahren bzw. speichern. Bitte halte diesbezüglich noch einmal mit deiner Fahrschule Rücksprache."));
    return;
  }
  runSave();
}

QCoro::Task<> LogbookEntryController::runSave() {
  QPointer<LogbookEntryController> self(this);
  ApiProvider& store = store_;
  saving_ = true;
  emit changed();
  const V2LogbookEntryPut body = form_.body(route());
  const double length = form_.length();
  const bool creating = isNew();
  const QString entryId = entryId_;
  const auto companionSignature = form_.newCompanionSignature;
  const auto studentSignature = form_.newStudentSignature;
  try {
    if (creating)
      co_await store.postV2StudentLogbookEntryWithSignatures(body, companionSignature, studentSignature);
    else
      co_await store.patchV2StudentLogbookEntryWithSignatures(entryId, body, companionSignature, studentSignature);
  } catch (const std::exception& failure) {
    if (!self) co_return;
    self->saving_ = false;
    emit self->failed(failureForQml(failure));
    emit self->changed();
    co_return;
  }
  if (!self) co_return;
  changed_ = false;
  popScreen();
  if (creating) {
    const double current = store.logbook() ? LogbookCalcs::distanceInCurrentLogbook(*store.logbook()) : 0.0;
    const QString milestone = milestoneAfterNewDrive(current, length);
    if (milestone == u"finished"_qs) {
      if (navigation_) navigation_->push(u"FinishedListScreen"_qs);
    } else if (milestone == u"almostThere"_qs) {
      emit banner(u"assets/banner/banner_8_rocket.webp"_qs, editorText("Fast geschafft"),
                  editorText("Dir fehlen nicht mehr viele Kilometer. Wenn du möchtest kannst du dich mit deiner Fahrschule schonmal in Verbindung setzen um einen Termin auszumachen, sofern du bis dorthin die 1000 Kilometer schaffst."));
    } else if (milestone == u"contactSchool"_qs) {
      emit banner(kStopBanner, editorText("Fahrschule kontaktiert?"),
                  editorText("Bitte kontaktiere deine Fahrschule, um mit deiner Ausbildung fortzufahren – du hast die 1000 Kilometer bereits erreicht und damit genug für die Ausbildung gesammelt. Natürlich kannst du in der Zwischenzeit weiterhin fahren und dabei freiwillig mit deinen Begleitern zusätzliche Kilometer sammeln."));
    }
  }
  saving_ = false;
  emit changed();
}

void LogbookEntryController::popScreen() {
  if (leaving_) return;
  leaving_ = true;
  if (navigation_) navigation_->popToFirst();
}

void LogbookEntryController::discard() { popScreen(); }

void LogbookEntryController::deleteEntry() {
  if (isNew() || locked()) return;
  leaving_ = true;
  if (navigation_) navigation_->popOne();
  // The store takes the drive out at once and puts it back when the back-end keeps it.
  [](ApiProvider* store, QString entryId) -> QCoro::Task<> {
    try {
      co_await store->deleteV2StudentLogbookEntry(entryId);
    } catch (const std::exception& failure) {
      emit LogbookWriteFailures::instance().failed(failureForQml(failure));
    }
  }(&store_, entryId_);
}

void LogbookEntryController::showLockBanner() {
  if (!olderThanTrip_) return;
  if (locked())
    emit banner(u"assets/banner/banner_31_locked.webp"_qs, editorText("Eintrag gesperrt"),
                editorText("Dieser Eintrag lässt sich nicht mehr bearbeiten, da eine Perfektionsfahrt schon gemacht wurde. Wende dich an deine Fahrschule."));
  else
    emit banner(u"assets/banner/banner_32_unlocked.webp"_qs, editorText("Eintrag temporär entsperrt"),
                editorText("Dieser Eintrag lässt sich normalerweise nicht mehr bearbeiten, aber deine Fahrschule hat diese Sperre vorübergehend aufgehoben."));
}

}  // namespace morvik
