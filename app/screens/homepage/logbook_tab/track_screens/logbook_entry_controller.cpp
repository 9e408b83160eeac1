/*
 * Runs one drive's editor between the store, the recorder, the map and the kept file. It opens
 * once, when rebuild() finds the records it needs; later runs only renew the choices, the error
 * and the learner's name. An edit changes form_ and is announced by markChanged(), which also
 * writes the file. Recorder signals feed the map and the same file, and a stop puts distance and
 * places into the form. Saving validates, sends, drops the file and pops the navigator. Coroutines
 * that touch the editor after an await do so through a QPointer.
 */
#include "logbook_entry_controller.h"

#include "models/logbook/v2_logbook_extension.h"
#include "provider/api/api_provider.h"
#include "utils/navigation/desktop_navigator_provider.h"
#include "widgets/nuvra/request_failure_report.h"

#include "intl_localizations.h"
#include "logbook_tab_model.h"
#include "ordered_choices.h"
#include "models/v2_image.h"
#include "models/v2_logbook_entry_road_condition.h"
#include "models/v2_logbook_entry_weather_condition.h"
#include "models/v2_logbook_entry_data_point.h"
#include "models/v2_student.h"

#include <QCoroSignal>
#include <QLoggingCategory>
#include <QPointF>
#include <QPointer>

#include <cmath>
#include <utility>

namespace morvik {

namespace {

Q_LOGGING_CATEGORY(logbookEntry, "morvik.logbook.entry")

const QString kStopBanner = u"assets/banner/banner_4_stop_police.webp"_qs;

// The German texts are UTF-8 in the source, hence fromUtf8; params fill places such as {person}.
QString editorText(const char* text, const QVariantMap& params = {}) {
  return IntlLocalizations::i18n(QString::fromUtf8(text), params);
}

// These names are the keys of fieldErrors. The last field leaves the switch and is returned below
// it, so every path returns a value without a default case, and a compiler can still point out a
// field added without a name.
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
  // The navigator may be null from the start or be deleted later; without it each method does
  // nothing.
  NavigatorEntryNavigation(Navigator* navigator, int routeId) : navigator_(navigator), routeId_(routeId) {}

  void guardLeave(std::function<QCoro::Task<bool>()> mayLeave) override {
    if (navigator_) navigator_->setLeaveGuard(routeId_, std::move(mayLeave));
  }
  void popToFirst() override {
    if (!navigator_) return;
    // The guard is emptied first, or this removal would itself ask mayLeave() once more.
    navigator_->setLeaveGuard(routeId_, {});
    navigator_->popUntilFirst();
  }
  void popOne() override {
    if (!navigator_) return;
    navigator_->setLeaveGuard(routeId_, {});
    // Only the editor's own route is popped; if another one lies on top of it, the navigator stays
    // as it is.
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
  followRecorder();
  // A recording never outlives the editor that started it; nor does its result.
  recorder_->reset();
  // Queued, so that `entry` and `draft`, which the view sets after the constructor returns, are
  // there when the editor opens.
  QMetaObject::invokeMethod(this, &LogbookEntryController::rebuild, Qt::QueuedConnection);
}

LogbookEntryController::~LogbookEntryController() {
  // Something else removed the editor: the way out that waits for the prompt changes nothing more.
  if (const std::shared_ptr<LeaveAnswer> answer = std::exchange(leaveAnswer_, {}))
    emit answer->answered(LeaveChoice::stay);
  // Unsaved, the drive stays kept with all of its recording; the recorder's reset is no part of it.
  if (draft_) draft_->writeRoute(recorder_->result());
  // Dropped before the recorder's reset: the stateChanged handler would otherwise note in the file
  // that no recording runs, and the next editor would not take over the one that was interrupted.
  draft_.reset();
  recorder_->reset();
}

void LogbookEntryController::followRecorder() {
  DriveRecorder* recorder = recorder_.get();
  connect(recorder, &DriveRecorder::stateChanged, this, [this] {
    // The file notes whether a recording runs, so that an editor opened on it later can tell an
    // interrupted recording from a finished one.
    if (draft_) draft_->writeRecording(recorder_->state() == LogbookTrackingState::tracking);
    emit trackStateChanged();
  });
  // The recorder tells what one turn of the event loop recorded at once.
  connect(recorder, &DriveRecorder::waypointsAppended, this, &LogbookEntryController::takeRecordingGrowth);
  connect(recorder, &DriveRecorder::resultReset, this, [this] {
    // After a reset the list has not just grown at its end, so grew() would not do and the model
    // is given the list anew. A stored drive's loaded points stay on the map.
    if (!loadedRoute_) routeModel_.show(&recorder_->result().waypoints);
    emit trackedDistanceChanged();
    showRoute();
  });
  routeModel_.show(&recorder->result().waypoints);
}

void LogbookEntryController::takeRecordingGrowth() {
  // Once stored points are loaded they are the route, and recorded ones reach neither the map nor
  // the kept drive.
  if (loadedRoute_) return;
  routeModel_.grew();
  if (draft_) draft_->writeRoute(recorder_->result());
  emit trackedDistanceChanged();
  showRoute();
}

void LogbookEntryController::showRoute() {
  // Only the step between empty and not empty counts: the first point emits the signal, the second
  // does not.
  if (hasRoute() == hadRoute_) return;
  hadRoute_ = hasRoute();
  emit hasRouteChanged();
}

void LogbookEntryController::setEntry(const QString& entryId) {
  // An open editor keeps its drive, and a kept drive read before wins over this id. setDraft() in
  // turn replaces an id set earlier, so the two properties may come in either order.
  if (opened_ || kept_ || entryId == entryId_) return;
  entryId_ = entryId;
  emit changed();
}

void LogbookEntryController::setDraft(const QString& path) {
  if (opened_ || path.isEmpty()) return;
  kept_ = drive_drafts::read(path);
  // An unreadable file leaves kept_ empty; the editor then opens on the drive that `entry` names,
  // or on a new one.
  if (!kept_) {
    qCWarning(logbookEntry) << "the kept drive cannot be read:" << path;
    return;
  }
  entryId_ = kept_->entryId;
  emit changed();
}

void LogbookEntryController::keepDraft() {
  // Nothing is written before the editor has opened, when form_ holds no drive yet, nor while it
  // leaves, when a file just discarded would be created again.
  if (!opened_ || leaving_) return;
  if (!draft_) draft_ = DriveDraftFile::create(drive_drafts::folder(), learnerId_, entryId_);
  // Without a file the change stays in memory only, and the next change tries again to create one.
  if (!draft_) return;
  draft_->writeForm(form_);
  if (!loadedRoute_) draft_->writeRoute(recorder_->result());
}

void LogbookEntryController::discardDraft() {
  if (draft_) draft_->remove();
  draft_.reset();
}

void LogbookEntryController::useNavigation(std::unique_ptr<EntryScreenNavigation> navigation) {
  navigation_ = std::move(navigation);
  navigation_->guardLeave([self = QPointer<LogbookEntryController>(this)] { return mayLeave(self); });
}

// Static and with a QPointer, as the guard can be asked when the editor is already gone. Such an
// editor, one without changes and one already on its way out are let go without a prompt.
QCoro::Task<bool> LogbookEntryController::mayLeave(QPointer<LogbookEntryController> self) {
  if (!self || !self->changed_ || self->leaving_) co_return true;
  // One prompt at a time: a second way out while it is open stays where it is.
  if (self->leaveAnswer_) co_return false;
  auto answer = std::make_shared<LeaveAnswer>();
  self->leaveAnswer_ = answer;
  emit self->leaveRequested(self->recorder_->state() == LogbookTrackingState::tracking);
  // The local `answer` keeps the object alive over the wait, even if the editor is deleted
  // meanwhile and gives up its own share.
  const LeaveChoice choice = co_await qCoro(answer.get(), &LeaveAnswer::answered);
  if (!self) co_return true;
  self->leaveAnswer_.reset();
  switch (choice) {
    case LeaveChoice::discard:
      self->discardDraft();
      // From here on the guard answers at once, and keepDraft() makes no new file.
      self->leaving_ = true;
      co_return true;
    case LeaveChoice::save:
      // True only after a successful save; a wrong field, a drive that is too long or a failed
      // request keeps the editor open.
      co_return co_await self->trySave();
    case LeaveChoice::stay:
      break;
  }
  co_return false;
}

void LogbookEntryController::answerLeave(const QString& choice) {
  if (!leaveAnswer_) return;
  emit leaveAnswer_->answered(choice == u"save"_qs      ? LeaveChoice::save
                              : choice == u"discard"_qs ? LeaveChoice::discard
                                                        : LeaveChoice::stay);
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
  // A drive older than an inspection trip stays locked while there is no logbook to say otherwise.
  // The answer also depends on the present time, so it can change without the store changing.
  return olderThanTrip_ && !(logbook && lockedEntriesUnlocked(*logbook, DateTime::now()));
}

// Runs at each change of the store. The block that opens the editor is passed only once, so later
// data from the store never replaces what the learner has entered.
void LogbookEntryController::rebuild() {
  const auto& logbook = store_.logbook();
  const auto& student = store_.student();
  error_ = !logbook ? u"logbook is null"_qs : !student ? u"student is null"_qs : QString();
  const V2LogbookEntry* entry = nullptr;
  if (error_.isEmpty() && !entryId_.isEmpty()) {
    // `entry` points into the store's own list and is used within this run only.
    const auto found = std::ranges::find_if(logbook->entries, [&](const auto& item) { return item.id == entryId_; });
    if (found != logbook->entries.end()) entry = &*found;
    else if (!opened_) error_ = u"entry is null"_qs;
  }
  // An editor not yet opened shows the error and tries again at the store's next change. An open
  // one goes on, so its form survives when the drive or the logbook vanishes from the store.
  if (!error_.isEmpty() && !opened_) {
    emit changed();
    return;
  }
  // The choices first: a kept drive's recording taken over below already tells the view.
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
  if (!opened_ && error_.isEmpty()) {
    // Set before the rest, because takeRecording() below ends in keepDraft(), which writes nothing
    // for an unopened editor.
    opened_ = true;
    learnerId_ = student->id;
    // A kept form goes before the stored drive, as it holds the newer edits.
    form_ = kept_ ? kept_->form : LogbookEntryForm::open(*logbook, entry, DateTime::now());
    if (entry) {
      olderThanTrip_ = olderThanAnInspectionTrip(*logbook, *entry);
      hasDataPoints_ = entry->hasDataPoints;
      // The pictures depend on the form too: a kept form whose kilometres were changed has given
      // up the companion's stored signature and must not show it again.
      if (entry->signatureStudent && form_.storedStudentSignature) studentSignatureUrl_ = entry->signatureStudent->url;
      if (entry->signatureCompanion && form_.storedCompanionSignature)
        companionSignatureUrl_ = entry->signatureCompanion->url;
      loadRoute(entryId_);
    }
    updateControllers();
    if (kept_) {
      // The kept drive goes on where it was left: its recording stopped, taken over if it ran.
      changed_ = true;
      // Restored while draft_ is still empty, so that signals of the recorder write nothing to the
      // file. A stored drive gets its points from loadRoute() instead.
      if (isNew()) recorder_->restore(kept_->route);
      draft_ = DriveDraftFile::resume(*kept_);
      const bool wasRecording = kept_->recording && !kept_->route.waypoints.empty();
      kept_.reset();
      // The mark is cleared at once, or the next opening would take over the same recording again
      // and replace the distance.
      if (draft_) draft_->writeRecording(false);
      if (wasRecording) takeRecording();
    }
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
  // With equal first names both titles would read the same, so the roles are named instead. For
  // the learner Anna, a companion Ben gives "Unterschrift Anna" and "Unterschrift Ben"; a
  // companion Anna gives "Unterschrift Bewerber" and "Unterschrift Begleiter". The label is tested
  // too, so that two empty names do not count as equal when no companion is chosen.
  if (!companion.isEmpty() && companionFirstname == learnerFirstname_) return editorText("Unterschrift Bewerber");
  return editorText("Unterschrift {person}", QVariantMap{{u"person"_qs, learnerFirstname_}});
}

// Falls back to the role while no companion is chosen, and when the first name is the learner's
// own.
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

QString LogbookEntryController::trackedDistance() const { return recordedKilometers(recorder_->result().distance); }

const LogbookWaypoints& LogbookEntryController::route() const {
  // The map shows this list and runSave() sends it.
  return loadedRoute_ ? *loadedRoute_ : recorder_->result().waypoints;
}

// With changed_ set, mayLeave() asks before the editor goes. The signal comes last, so that the
// view reads the renewed marks and the path of a file just made.
void LogbookEntryController::markChanged() {
  changed_ = true;
  refreshFieldErrors();
  keepDraft();
  emit changed();
}

void LogbookEntryController::refreshFieldErrors() {
  if (fieldErrors_.isEmpty()) return;
  QVariantMap still;
  // Marks can only become fewer here: with "car" and "end" marked, choosing a car leaves "end". A
  // field that becomes wrong now is marked at the next save attempt, not before.
  for (const LogbookEntryFieldError& error : form_.validate(DateTime::now()))
    if (fieldErrors_.contains(fieldName(error.field))) still.insert(fieldName(error.field), error.text);
  fieldErrors_ = still;
}

void LogbookEntryController::chooseCar(const QString& carId) {
  // An empty id means that nothing is chosen and is held as nullopt, not as an empty text.
  form_.carId = carId.isEmpty() ? std::nullopt : std::optional(carId);
  markChanged();
}

void LogbookEntryController::chooseCompanion(const QString& companionId) {
  form_.companionId = companionId.isEmpty() ? std::nullopt : std::optional(companionId);
  markChanged();
}

// A recorded distance comes through here as well, by way of distanceChanged(), so on a stored
// drive it also takes away the companion's signature.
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
  // Lets takePlaceNames() see whether the list was edited while it waited for the names.
  ++waypointEdits_;
  markChanged();
}

void LogbookEntryController::toggleWeatherKey(const QString& key) {
  form_.weatherKeys = toggledChoice(form_.weatherKeys, key);
  markChanged();
}

void LogbookEntryController::toggleRoadKey(const QString& key) {
  form_.roadKeys = toggledChoice(form_.roadKeys, key);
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
  // When the parts give no date-time, the old one stays. The shown texts and the change mark
  // follow in pickerClosed().
  if (auto picked = DateTime::fromParts(year, month, day, was.hour(), was.minute(), 0, 0, false)) form_.dateTime = *picked;
}

void LogbookEntryController::pickTime(int hour, int minute) {
  const DateTime& was = form_.dateTime;
  if (auto picked = DateTime::fromParts(was.year(), was.month(), was.day(), hour, minute, 0, 0, false))
    form_.dateTime = *picked;
}

void LogbookEntryController::pickerClosed() {
  // The texts come first, since markChanged() emits the signal on which the view reads them.
  updateControllers();
  markChanged();
}

void LogbookEntryController::updateControllers() {
  const DateTime& at = form_.dateTime;
  // Day, month, hour and minute are padded to two digits: 3 July at 8:05 gives "03.07." before the
  // year, and "08:05".
  dateText_ = QStringLiteral("%1.%2.%3").arg(at.day(), 2, 10, QChar(u'0')).arg(at.month(), 2, 10, QChar(u'0')).arg(at.year());
  timeText_ = QStringLiteral("%1:%2").arg(at.hour(), 2, 10, QChar(u'0')).arg(at.minute(), 2, 10, QChar(u'0'));
}

QCoro::Task<> LogbookEntryController::loadRoute(QString entryId) {
  QPointer<LogbookEntryController> self(this);
  ApiProvider& store = store_;
  try {
    List<V2LogbookEntryDataPoint> points = co_await store.getV2StudentLogbookEntryDataPoints(entryId);
    if (!self) co_return;
    LogbookWaypoints route;
    for (const auto& point : points) route.push_back({point.start, point.latitude, point.longitude, std::nullopt, point.timestamp});
    // From here route() returns these points instead of the recording. The model keeps the address
    // of the list, so it must be in its final place before show(); no other code sets
    // loadedRoute_.
    self->loadedRoute_ = std::move(route);
    self->routeModel_.show(&*self->loadedRoute_);
    self->showRoute();
  } catch (const std::exception& failure) {
    if (self) emit self->failed(failureForQml(failure));
  }
}

void LogbookEntryController::trackButtonPressed() {
  // Comes before the recorder starts: it creates the kept file, so the handlers of the recorder's
  // signals find one to write the first points to.
  markChanged();
  switch (recorder_->state()) {
    case LogbookTrackingState::initial:
    case LogbookTrackingState::stopped: {
      // The new run has not put its distance into the form yet.
      recordedDistanceTaken_ = false;
      // The stop action is made here, outside the coroutine: GCC 12 destroys a lambda made in an
      // expression that holds a co_await twice.
      startRecording(recorder_, [self = QPointer<LogbookEntryController>(this)] { return stopFor(self); });
      break;
    }
    case LogbookTrackingState::tracking: stopTracking(); break;
    // A press while the recorder is still loading counts as a change but neither starts nor stops
    // anything.
    case LogbookTrackingState::loading: break;
  }
}

QCoro::Task<> LogbookEntryController::startRecording(std::shared_ptr<DriveRecorder> recorder,
                                                     DriveRecorder::StopAction stop) {
  // Holds its own share of the recorder and no editor, which may be gone before the start is
  // through. The exception ends here, as the caller drops the task.
  try {
    QCoro::Task<bool> started = recorder->startTracking(std::move(stop));
    co_await std::move(started);
  } catch (const std::exception& failure) {
    qCWarning(logbookEntry) << "the recording did not start:" << failure.what();
  }
}

QCoro::Task<> LogbookEntryController::stopFor(QPointer<LogbookEntryController> self) {
  // A recording that the recorder ends itself goes the same way as one ended by the button, so
  // distance and places reach the form in both cases.
  if (self) co_await self->stopTracking();
}

QCoro::Task<> LogbookEntryController::stopTracking() {
  QPointer<LogbookEntryController> self(this);
  std::shared_ptr<DriveRecorder> recorder = recorder_;
  // The local share keeps the recorder alive if the editor is deleted during the wait; the form is
  // touched afterwards only if the editor is still there.
  co_await recorder->stopTracking();
  if (self) self->takeRecording();
}

void LogbookEntryController::takeRecording() {
  const LogbookTrackingResult& result = recorder_->result();
  const QString distance = roundedKilometers(result.distance);
  distanceChanged(distance);
  // Set once more, so that the form shows exactly the rounded text, whatever editKilometers() made
  // of it. This happens after markChanged() wrote the file, hence the second keepDraft() below.
  form_.distanceText = distance;
  const auto& points = result.waypoints;
  if (!points.empty()) {
    // Of five points those at 0, 2 and 4 are asked for, of two just both ends. A single point
    // stands in the list twice, and takePlaceNames() drops the repeated name.
    std::vector<LogbookWaypoint> asked = {points.front()};
    if (points.size() >= 3) asked.push_back(points[points.size() / 2]);
    asked.push_back(points.back());
    // The names arrive later; until then the form keeps its former waypoints. The count of edits
    // is handed over as it stands now.
    takePlaceNames(std::move(asked), waypointEdits_);
  }
  recordedDistanceTaken_ = true;
  keepDraft();
  emit changed();
}

QCoro::Task<> LogbookEntryController::takePlaceNames(std::vector<LogbookWaypoint> asked, int waypointEdits) {
  QPointer<LogbookEntryController> self(this);
  std::shared_ptr<DriveRecorder> recorder = recorder_;
  QStringList names;
  try {
    // First, last, then middle are asked for; the route reads first, middle, last.
    std::vector<std::optional<QString>> found(asked.size());
    found.front() = co_await recorder->localizedName(asked.front());
    found.back() = co_await recorder->localizedName(asked.back());
    // With three points asked for, index 1 is the middle one; `found` has the same order as
    // `asked`.
    if (asked.size() == 3) found[1] = co_await recorder->localizedName(asked[1]);
    for (const auto& name : found) {
      if (!name || name->trimmed().isEmpty()) continue;
      // Only neighbours are compared: A, A, B becomes A, B, while the round trip A, B, A keeps all
      // three.
      if (names.isEmpty() || names.back() != *name) names << *name;
    }
  } catch (const std::exception& failure) {
    qCWarning(logbookEntry) << "a place name of the recording was not found:" << failure.what();
    co_return;
  }
  // What the learner typed since the stop stays.
  if (!self || self->waypointEdits_ != waypointEdits) co_return;
  // Written directly, as setWaypoints() would count as an edit by the learner. takeRecording() has
  // already marked the change.
  self->form_.waypoints = names;
  self->keepDraft();
  emit self->changed();
}

// The task is dropped but runs on; its outcome reaches the view through the signals.
void LogbookEntryController::save() { trySave(); }

QCoro::Task<bool> LogbookEntryController::trySave() {
  if (saving_) co_return false;
  const DateTime now = DateTime::now();
  const std::vector<LogbookEntryFieldError> errors = form_.validate(now);
  // Each attempt starts with no marks and tells the view even when no error is found, so old marks
  // disappear.
  fieldErrors_.clear();
  QStringList texts;
  for (const auto& error : errors) {
    fieldErrors_.insert(fieldName(error.field), error.text);
    // Two fields with the same message are both marked, but the banner says it once.
    if (!texts.contains(error.text)) texts << error.text;
  }
  emit changed();
  if (!errors.empty()) {
    emit banner(kStopBanner, editorText("Eingaben fehlen oder sind unzureichend"), texts.join(u'\n'));
    co_return false;
  }
  // Exactly 500 still passes: from 1000 to 1500 is saved, from 1000 to 1501 is refused.
  if (readKilometers(form_.endText) - readKilometers(form_.startText) > 500) {
    emit banner(kStopBanner, editorText("Keine Fahrten über 500km"),
                editorText("Du darfst keine Fahrten über 500km fahren bzw. speichern. Bitte halte diesbezüglich noch einmal mit deiner Fahrschule Rücksprache."));
    co_return false;
  }
  QCoro::Task<bool> saved = runSave(this);
  co_return co_await std::move(saved);
}

QCoro::Task<bool> LogbookEntryController::runSave(QPointer<LogbookEntryController> self) {
  ApiProvider& store = self->store_;
  // Until this is false again, trySave() turns down a second attempt, so one press too many does
  // not send the drive twice.
  self->saving_ = true;
  emit self->changed();
  const LogbookEntryForm& form = self->form_;
  // All that is needed during and after the request is copied now, because the editor and its form
  // can be gone by then.
  const V2LogbookEntryPut body = form.body(self->route());
  const double length = form.length();
  const bool creating = self->isNew();
  const QString entryId = self->entryId_;
  const auto companionSignature = form.newCompanionSignature;
  const auto studentSignature = form.newStudentSignature;
  try {
    if (creating)
      co_await store.postV2StudentLogbookEntryWithSignatures(body, companionSignature, studentSignature);
    else
      co_await store.patchV2StudentLogbookEntryWithSignatures(entryId, body, companionSignature, studentSignature);
  } catch (const std::exception& failure) {
    if (!self) co_return false;
    // The save can be tried again. changed_ and the kept file are left as they are, so nothing
    // entered is lost.
    self->saving_ = false;
    emit self->failed(failureForQml(failure));
    emit self->changed();
    co_return false;
  }
  // The drive is stored even though its editor has gone, so the answer is still true.
  if (!self) co_return true;
  self->changed_ = false;
  // The file goes before the pop: an editor destroyed with draft_ set writes its route there and
  // leaves the drive kept, although it is saved.
  self->discardDraft();
  self->popScreen();
  if (creating) {
    const double current = store.logbook() ? LogbookCalcs::distanceInCurrentLogbook(*store.logbook()) : 0.0;
    const QString milestone = milestoneAfterNewDrive(current, length);
    if (milestone == u"finished"_qs) {
      // Pushed after the pop, so the page opens above the first route and is not taken away
      // together with the editor.
      if (self->navigation_) self->navigation_->push(u"FinishedListScreen"_qs);
    } else if (milestone == u"almostThere"_qs) {
      emit self->banner(u"assets/banner/banner_8_rocket.webp"_qs, editorText("Fast geschafft"),
                        editorText("Dir fehlen nicht mehr viele Kilometer. Wenn du möchtest kannst du dich mit deiner Fahrschule schonmal in Verbindung setzen um einen Termin auszumachen, sofern du bis dorthin die 1000 Kilometer schaffst."));
    } else if (milestone == u"contactSchool"_qs) {
      emit self->banner(kStopBanner, editorText("Fahrschule kontaktiert?"),
                        editorText("Bitte kontaktiere deine Fahrschule, um mit deiner Ausbildung fortzufahren – du hast die 1000 Kilometer bereits erreicht und damit genug für die Ausbildung gesammelt. Natürlich kannst du in der Zwischenzeit weiterhin fahren und dabei freiwillig mit deinen Begleitern zusätzliche Kilometer sammeln."));
    }
  }
  self->saving_ = false;
  emit self->changed();
  co_return true;
}

void LogbookEntryController::popScreen() {
  if (leaving_) return;
  // Set before the pop, so that the guard lets the editor go and a second call does nothing.
  leaving_ = true;
  if (navigation_) navigation_->popToFirst();
}

void LogbookEntryController::deleteEntry() {
  if (isNew() || locked()) return;
  // The delete prompt has been answered already; this keeps the leave prompt from following it.
  leaving_ = true;
  // Only the editor is popped here, while a saved drive takes the navigator back to its first
  // route.
  if (navigation_) navigation_->popOne();
  // The store takes the drive out at once and puts it back when the back-end keeps it.
  [](ApiProvider* store, QString entryId) -> QCoro::Task<> {
    // The store and the id are parameters, not captures: parameters live on in the coroutine,
    // while captures would die with the lambda at the end of the statement.
    try {
      co_await store->deleteV2StudentLogbookEntry(entryId);
    } catch (const std::exception& failure) {
      // Told through the shared object, since the editor that asked for the deletion is already
      // closing.
      emit LogbookWriteFailures::instance().failed(failureForQml(failure));
    }
  }(&store_, entryId_);
}

void LogbookEntryController::showLockBanner() {
  // Three cases: no banner for a drive without a later inspection trip, the lock while it holds,
  // and a notice when the school has lifted it for a time.
  if (!olderThanTrip_) return;
  if (locked())
    emit banner(u"assets/banner/banner_31_locked.webp"_qs, editorText("Eintrag gesperrt"),
                editorText("Dieser Eintrag lässt sich nicht mehr bearbeiten, da eine Perfektionsfahrt schon gemacht wurde. Wende dich an deine Fahrschule."));
  else
    emit banner(u"assets/banner/banner_32_unlocked.webp"_qs, editorText("Eintrag temporär entsperrt"),
                editorText("Dieser Eintrag lässt sich normalerweise nicht mehr bearbeiten, aber deine Fahrschule hat diese Sperre vorübergehend aufgehoben."));
}

}  // namespace morvik

#include "moc_logbook_entry_controller.cpp"
