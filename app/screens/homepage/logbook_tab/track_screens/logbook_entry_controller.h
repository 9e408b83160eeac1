#pragma once
// The drive editor: the form of one drive (new when `entry` is empty), its lock when an
// inspection trip came after it, the pickers, the recording, saving with its milestones,
// deleting and the prompt before leaving with changes. From its first change until it is saved
// or discarded, the drive is kept on disk, and an editor opened on a kept drive goes on with it.

#include "drive_draft.h"
#include "drive_recorder.h"
#include "drive_route_model.h"
#include "entry_screen_navigation.h"
#include "logbook_choices_model.h"
#include "logbook_entry_form.h"
#include "logbook_write_failures.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace morvik {

class ApiProvider;

// The leave prompt's answer: "Speichern", "Verwerfen", or its own cancel.
enum class LeaveChoice { save, discard, stay };

// Carries the answer of one leave prompt to the way out that waits for it.
class LeaveAnswer : public QObject {
  Q_OBJECT
 signals:
  void answered(morvik::LeaveChoice choice);
};

class LogbookEntryController : public QObject {
  Q_OBJECT
  QML_ELEMENT

  // The drive's id; empty for a new drive. Set once, before the screen shows.
  Q_PROPERTY(QString entry READ entry WRITE setEntry NOTIFY changed)
  // A kept drive's file to go on with (its drive, its form and its recording); set once, before
  // the screen shows.
  Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY changed)
  // "logbook is null", "student is null", "entry is null", or empty.
  Q_PROPERTY(QString error READ error NOTIFY changed)
  Q_PROPERTY(bool isNew READ isNew NOTIFY changed)
  Q_PROPERTY(bool locked READ locked NOTIFY changed)
  Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY changed)
  Q_PROPERTY(bool saving READ saving NOTIFY changed)
  Q_PROPERTY(QString carId READ carId NOTIFY changed)
  Q_PROPERTY(QString companionId READ companionId NOTIFY changed)
  Q_PROPERTY(morvik::LogbookChoicesModel* cars READ cars CONSTANT)
  Q_PROPERTY(morvik::LogbookChoicesModel* companions READ companions CONSTANT)
  Q_PROPERTY(morvik::LogbookChoicesModel* weatherConditions READ weatherConditions CONSTANT)
  Q_PROPERTY(morvik::LogbookChoicesModel* roadConditions READ roadConditions CONSTANT)
  Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
  Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
  // The date-time in local time, for the pickers.
  Q_PROPERTY(QDateTime dateTime READ dateTime NOTIFY changed)
  Q_PROPERTY(QString startText READ startText NOTIFY changed)
  Q_PROPERTY(QString distanceText READ distanceText NOTIFY changed)
  Q_PROPERTY(QString endText READ endText NOTIFY changed)
  Q_PROPERTY(QStringList waypoints READ waypoints NOTIFY changed)
  Q_PROPERTY(QStringList weatherKeys READ weatherKeys NOTIFY changed)
  Q_PROPERTY(QStringList roadKeys READ roadKeys NOTIFY changed)
  Q_PROPERTY(QString studentSignatureUrl READ studentSignatureUrl NOTIFY changed)
  Q_PROPERTY(QString companionSignatureUrl READ companionSignatureUrl NOTIFY changed)
  // The PNG drawn since the editor opened; null while there is none.
  Q_PROPERTY(QVariant studentSignature READ studentSignature NOTIFY changed)
  Q_PROPERTY(QVariant companionSignature READ companionSignature NOTIFY changed)
  Q_PROPERTY(QString studentSignatureTitle READ studentSignatureTitle NOTIFY changed)
  Q_PROPERTY(QString companionSignatureTitle READ companionSignatureTitle NOTIFY changed)
  // Field name ("car", "date", …) to its message after the last save attempt; empty text: marked only.
  Q_PROPERTY(QVariantMap fieldErrors READ fieldErrors NOTIFY changed)
  Q_PROPERTY(bool hasDataPoints READ hasDataPoints NOTIFY changed)
  // The route for the map (the recording, or the stored drive's points), as it grows.
  Q_PROPERTY(morvik::DriveRouteModel* route READ routeModel CONSTANT)
  Q_PROPERTY(bool hasRoute READ hasRoute NOTIFY hasRouteChanged)
  // The recorder's, each with its own notice: a recording changes nothing else while it runs.
  // "initial", "loading", "tracking", "stopped"
  Q_PROPERTY(QString trackState READ trackState NOTIFY trackStateChanged)
  Q_PROPERTY(QString trackedDistance READ trackedDistance NOTIFY trackedDistanceChanged)
  Q_PROPERTY(bool recordedDistanceTaken READ recordedDistanceTaken NOTIFY changed)

 public:
  explicit LogbookEntryController(QObject* parent = nullptr);
  LogbookEntryController(ApiProvider& store, std::shared_ptr<DriveRecorder> recorder, QObject* parent = nullptr);
  ~LogbookEntryController() override;

  QString entry() const { return entryId_; }
  void setEntry(const QString& entryId);
  QString draft() const { return kept_ ? kept_->path : draft_ ? draft_->path() : QString(); }
  void setDraft(const QString& path);
  QString error() const { return error_; }
  bool isNew() const { return entryId_.isEmpty(); }
  bool locked() const;
  bool hasChanges() const { return changed_; }
  bool saving() const { return saving_; }
  QString carId() const { return form_.carId.value_or(QString()); }
  QString companionId() const { return form_.companionId.value_or(QString()); }
  LogbookChoicesModel* cars() { return &cars_; }
  LogbookChoicesModel* companions() { return &companions_; }
  LogbookChoicesModel* weatherConditions() { return &weather_; }
  LogbookChoicesModel* roadConditions() { return &road_; }
  QString dateText() const { return dateText_; }
  QString timeText() const { return timeText_; }
  QDateTime dateTime() const { return form_.dateTime.toQDateTime(); }
  QString startText() const { return form_.startText; }
  QString distanceText() const { return form_.distanceText; }
  QString endText() const { return form_.endText; }
  QStringList waypoints() const { return form_.waypoints; }
  QStringList weatherKeys() const { return form_.weatherKeys; }
  QStringList roadKeys() const { return form_.roadKeys; }
  QString studentSignatureUrl() const { return studentSignatureUrl_; }
  QString companionSignatureUrl() const { return companionSignatureUrl_; }
  QVariant studentSignature() const { return signatureValue(form_.newStudentSignature); }
  QVariant companionSignature() const { return signatureValue(form_.newCompanionSignature); }
  QString studentSignatureTitle() const;
  QString companionSignatureTitle() const;
  QVariantMap fieldErrors() const { return fieldErrors_; }
  bool hasDataPoints() const { return hasDataPoints_; }
  DriveRouteModel* routeModel() { return &routeModel_; }
  bool hasRoute() const { return !route().empty(); }
  QString trackState() const;
  QString trackedDistance() const;
  bool recordedDistanceTaken() const { return recordedDistanceTaken_; }
  const LogbookEntryForm& form() const { return form_; }

  // Where the editor sits; the view hands over its navigator.
  void useNavigation(std::unique_ptr<EntryScreenNavigation> navigation);
  Q_INVOKABLE void attach(QObject* navigator, int routeId);

  Q_INVOKABLE void chooseCar(const QString& carId);
  Q_INVOKABLE void chooseCompanion(const QString& companionId);
  Q_INVOKABLE void startKilometerChanged(const QString& text);
  Q_INVOKABLE void distanceChanged(const QString& text);
  Q_INVOKABLE void endKilometerChanged(const QString& text);
  Q_INVOKABLE void setWaypoints(const QStringList& waypoints);
  // A chip tapped: its key is added after those chosen before, or taken out.
  Q_INVOKABLE void toggleWeatherKey(const QString& key);
  Q_INVOKABLE void toggleRoadKey(const QString& key);
  Q_INVOKABLE void setStudentSignature(const QByteArray& png);
  Q_INVOKABLE void setCompanionSignature(const QByteArray& png);
  // The pickers: a picked day keeps the time, a picked time keeps the day (seconds 0); closing
  // a picker, picked or not, marks a change.
  Q_INVOKABLE void pickDate(int year, int month, int day);
  Q_INVOKABLE void pickTime(int hour, int minute);
  Q_INVOKABLE void pickerClosed();
  Q_INVOKABLE void trackButtonPressed();
  Q_INVOKABLE void save();
  // After the delete prompt's "Eintrag löschen": closes, then deletes.
  Q_INVOKABLE void deleteEntry();
  // The leave prompt closed: "save", "discard", or anything else to stay.
  Q_INVOKABLE void answerLeave(const QString& choice);
  // Whether the editor may go (the guard of its route): at once without changes, else after the
  // leave prompt: "Verwerfen" lets it go, "Speichern" once the drive is saved, the prompt's
  // cancel keeps it.
  static QCoro::Task<bool> mayLeave(QPointer<LogbookEntryController> self);
  // Ten milliseconds after the screen shows: the lock banner, if any.
  Q_INVOKABLE void showLockBanner();

 signals:
  // The form, the lock or the store's records changed.
  void changed();
  void trackStateChanged();
  void trackedDistanceChanged();
  void hasRouteChanged();
  // A banner dialog (picture asset, title, text), shown as given.
  void banner(const QString& image, const QString& title, const QString& text);
  // A failed save (failureForQml's form); the view adds the handler of status 423.
  void failed(const QVariantMap& failure);
  // A way out with changes: the view shows the leave prompt, which says so while a recording runs,
  // and hands its answer to answerLeave().
  void leaveRequested(bool recording);

 private:
  static QVariant signatureValue(const std::optional<QByteArray>& png) { return png ? QVariant(*png) : QVariant(); }
  void rebuild();
  void markChanged();
  // The form as it is now into the kept drive, which the first change makes.
  void keepDraft();
  void discardDraft();
  // The waypoints the recorder told: to the map and the kept drive.
  void takeRecordingGrowth();
  // After a failed save, a field whose error is mended loses it.
  void refreshFieldErrors();
  // The recording's distance and places into the form, as its end does.
  void takeRecording();
  void kilometersEdited(KilometerField field, const QString& text);
  void updateControllers();
  void popScreen();
  // The loaded route while there is one, else the recording.
  const LogbookWaypoints& route() const;
  void followRecorder();
  void showRoute();
  QCoro::Task<> loadRoute(QString entryId);
  QCoro::Task<> stopTracking();
  static QCoro::Task<> startRecording(std::shared_ptr<DriveRecorder> recorder, DriveRecorder::StopAction stop);
  // The recorder's way to end the recording itself, while the editor is there.
  static QCoro::Task<> stopFor(QPointer<LogbookEntryController> self);
  // `asked`: the first, the middle (of three or more) and the last waypoint, in this order.
  QCoro::Task<> takePlaceNames(std::vector<LogbookWaypoint> asked, int waypointEdits);
  // Validates and saves; true once the drive is saved and the editor closing.
  QCoro::Task<bool> trySave();
  static QCoro::Task<bool> runSave(QPointer<LogbookEntryController> self);

  ApiProvider& store_;
  std::shared_ptr<DriveRecorder> recorder_;
  std::unique_ptr<EntryScreenNavigation> navigation_;
  std::shared_ptr<LeaveAnswer> leaveAnswer_;
  std::optional<DriveDraft> kept_;  // until the editor opens with it
  std::unique_ptr<DriveDraftFile> draft_;
  QString learnerId_;
  QString entryId_;
  bool opened_ = false;
  QString error_;
  LogbookEntryForm form_;
  bool olderThanTrip_ = false;
  bool changed_ = false;
  bool saving_ = false;
  bool leaving_ = false;
  bool hasDataPoints_ = false;
  bool recordedDistanceTaken_ = false;
  int waypointEdits_ = 0;
  std::optional<LogbookWaypoints> loadedRoute_;
  QString dateText_;
  QString timeText_;
  QString studentSignatureUrl_;
  QString companionSignatureUrl_;
  QString learnerFirstname_;
  QVariantMap fieldErrors_;
  LogbookChoicesModel cars_;
  LogbookChoicesModel companions_;
  LogbookChoicesModel weather_;
  LogbookChoicesModel road_;
  DriveRouteModel routeModel_;
  bool hadRoute_ = false;
};

}  // namespace morvik
