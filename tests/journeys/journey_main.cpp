// The journeys' runner: the whole root view against the sample back-end in this process, with
// the settings pointed at it, temporary XDG folders and credentials kept in memory.

#include "austria_state_border.h"
#include "calendar_samples.h"
#include "austrian_location_autocomplete.h"
#include "exam_computer_peer.h"
#include "exam_question_result_data.h"
#include "fake_backend.h"
#include "fixture_dates.h"
#include "logbook_pdf_renderer.h"
#include "form_parts.h"
#include "fresh_user_folders.h"
#include "sample_logbook.h"
#include "sample_state.h"
#include "handoff_phone.h"
#include "lesson_samples.h"
#include "help_article_links.h"
#include "help_notifier.h"
#include "journey_checks.h"
#include "identity_toolkit_client.h"
#include "intl_localizations.h"
#include "intl_setup.h"
#include "logbook_tracking_install.h"
#include "qt_position_source.h"
#include "memory_credential_protector.h"
#include "models/runtime/date_time.h"
#include "persistent_preference_backend.h"
#include "qml_warning_rule.h"
#include "qr_test_tools.h"
#include "preference_keys.h"
#include "preferred_locale.h"
#include "provider/auth/firebase_auth_provider.h"
#include "provider/api/api_provider.h"
#include "provider/exam.h"
#include "provider/public_learning.h"
#include "provider/learning/learning_engine.h"
#include "exam_services.h"
#include "question_screen_request.h"
#include "run_task.h"
#include "signature_pad_stand_in.h"
#include "signopad.h"
#include "utils/config/env.h"
#include "utils/config/flavor.h"
#include "utils/launch/clipboard.h"
#include "utils/launch/save_file_dialog.h"
#include "utils/launch/url_launcher.h"
#include "utils/networking/api_endpoint.h"
#include "utils/themes/theme.h"
#include "view_settling.h"

#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QFileInfo>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QQuickStyle>
#include <QStandardPaths>
#include <QProcess>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <libical/ical.h>

#include <csignal>
#include <functional>
#include <unistd.h>

namespace {

// A sample load under the sanitizers on a machine busy with the rest of the suite can take well
// over the ten seconds a unit test's task gets.
constexpr std::chrono::seconds kSampleLoadLimit{60};

// Takes every link instead of the system, which a journey must not reach.
class RecordingLauncher : public morvik::UrlLauncher {
 public:
  explicit RecordingLauncher(QStringList& opened) : opened_(opened) {}
  bool openUrl(const QUrl& url) override {
    opened_ << url.toString(QUrl::FullyEncoded);
    return true;
  }

 private:
  QStringList& opened_;
};

// Takes what the app copies instead of the system's clipboard.
class RecordingClipboard : public morvik::Clipboard {
 public:
  explicit RecordingClipboard(QStringList& copied) : copied_(copied) {}
  void setText(const QString& text) override { copied_ << text; }

 private:
  QStringList& copied_;
};

// Answers every save-as dialog with a file of that name in its folder.
class RecordingSaveDialog : public morvik::SaveFileDialog {
 public:
  explicit RecordingSaveDialog(QString folder) : folder_(std::move(folder)) {}
  QCoro::Task<std::optional<QString>> askSavePlace(QString suggestedName, QString mimeType) override {
    asked << suggestedName + u' ' + mimeType;
    co_return folder_ + u'/' + suggestedName;
  }
  QStringList asked;

 private:
  QString folder_;
};

QCoro::Task<> loadStoreLearner() {
  morvik::ApiProvider& store = morvik::ApiProvider::instance();
  co_await store.getV2Languages();
  co_await store.getV2Student();
  co_await store.getV2StudentQuestionCatalogs();
  co_await store.getV2StudentQuestionProgress();
  co_await store.questionCalculator().updateQuestionAnswers();
}

QCoro::Task<> loadStoreStaff() {
  morvik::ApiProvider& store = morvik::ApiProvider::instance();
  co_await store.getUser();
  co_await store.getUserCourses();
  co_await store.getEmployeeColleagues();
}

// The key the journeys' QR texts are scrambled with, in place of the build's.
const QString kQrTestKey = QStringLiteral("journey-key-0123456789-ABCDEFGHIJKLMNOPQRSTUVWXYZ-abcdefghij");

// What the journeys ask of the test set-up.
class Journey : public QObject {
  Q_OBJECT

 public:
  Journey(morvik::test::FakeBackend* backend, morvik::test::HandoffPhone* phone) : backend_(backend), phone_(phone) {
    clock_.start();
    connect(backend_, &morvik::test::FakeBackend::requestReceived, this,
            [this](const morvik::test::RecordedRequest& request) {
              received_.append(QVariantMap{{u"method"_qs, QString::fromLatin1(request.method)},
                                           {u"path"_qs, request.path},
                                           {u"body"_qs, QJsonDocument::fromJson(request.body).toVariant()},
                                           {u"query"_qs, request.query.toString(QUrl::FullyDecoded)},
                                           {u"at"_qs, clock_.elapsed()}});
            });
  }

  // The requests of this method and path received so far, each {body, query, at} (at: milliseconds
  // since the start), in the order they came.
  Q_INVOKABLE QVariantList requests(const QString& method, const QString& path) const {
    QVariantList matching;
    for (const QVariant& request : received_) {
      const QVariantMap fields = request.toMap();
      if (fields[u"method"_qs] == method && fields[u"path"_qs] == path) matching.append(fields);
    }
    return matching;
  }
  // From now on the back-end answers these requests with the fixture file after a delay.
  Q_INVOKABLE void delayAnswers(const QString& method, const QString& path, const QString& fixture, int delayMs) {
    QFile file(QStringLiteral(JOURNEY_FIXTURES_DIR "/") + fixture);
    file.open(QIODevice::ReadOnly);
    answerLater(method.toLatin1(), path, file.readAll(), delayMs);
  }

  // From now on the back-end answers the learner's education after a delay: the story's, with
  // item `index` of `list` gone (the school has cancelled a lesson, say).
  Q_INVOKABLE void delayEducationWithout(const QString& list, int index, int delayMs) {
    QJsonObject education =
        QJsonDocument::fromJson(morvik::test::readStoryFixture(QStringLiteral(JOURNEY_FIXTURES_DIR "/student_education.json")))
            .object();
    QJsonArray items = education.value(list).toArray();
    items.removeAt(index);
    education.insert(list, items);
    answerLater("GET", u"/v2/student/education"_qs, QJsonDocument(education).toJson(QJsonDocument::Compact), delayMs);
  }

  // Stores the API token as a ticket sign-in would, and returns when it is stored.
  Q_INVOKABLE void signInWithToken(const QString& token) {
    morvik::test::runTask(morvik::storage::Preferences::authToken().set(token));
  }
  Q_INVOKABLE bool hasStoredToken() {
    const auto token = morvik::test::runTask(morvik::storage::Preferences::authToken().value());
    return token && !token->isEmpty();
  }
  // Nobody signed in: no token stored, no account-service user.
  Q_INVOKABLE void clearSignIn() {
    morvik::test::runTask(morvik::storage::Preferences::authToken().remove());
    morvik::test::runTask(morvik::FirebaseAuthProvider::instance().signOut());
  }
  // The system's preferred languages as the app reads them ("hr-HR", …); empty: the system's.
  Q_INVOKABLE void preferLanguages(const QStringList& languages) {
    morvik::SystemLocales::setUiLanguages(languages.isEmpty() ? std::nullopt : std::optional(languages));
  }
  // The bodies of the requests the sample back-end received with this method and path.
  Q_INVOKABLE QStringList requestBodies(const QString& method, const QString& path) const {
    QStringList bodies;
    for (const morvik::test::RecordedRequest& request : backend_->requests())
      if (request.method == method.toLatin1() && request.path == path) bodies << QString::fromUtf8(request.body);
    return bodies;
  }

  // Waits until the item's window has come to rest (nothing loading, no animation running), as
  // a step's picture is taken then; false when it did not.
  Q_INVOKABLE bool settle(QQuickItem* item) const { return item && morvik::test::waitUntilSettled(item->window()); }

  // Loads the sample learner, her catalogue and her progress into the store, as the start
  // decision does; false on a failure.
  Q_INVOKABLE bool loadLearner() {
    try {
      morvik::test::runTask(loadStoreLearner(), kSampleLoadLimit);
      return true;
    } catch (const std::exception& failure) {
      qWarning("loading the learner failed: %s", failure.what());
      return false;
    }
  }

  // The account as a learner's alone (no user, so no employee): the store forgets what the start
  // loaded, the user the sample account has among it, then the learner loads as in loadLearner().
  Q_INVOKABLE bool loadLearnerAlone() {
    try {
      morvik::test::runTask(morvik::ApiProvider::instance().resetLearnerState());
    } catch (const std::exception& failure) {
      qWarning("forgetting the start's loads failed: %s", failure.what());
      return false;
    }
    return loadLearner();
  }

  // The main questions of an exam, and whether each additional question stands behind its main.
  Q_INVOKABLE int mainQuestions(const QVariant& questions) const {
    const auto& index = morvik::ApiProvider::instance().questionCalculator().index();
    int mains = 0;
    for (const morvik::V2ExamQuestion& q : questions.value<morvik::ExamQuestionList>())
      mains += index.additionalQuestionIds.contains(q.question->id) ? 0 : 1;
    return mains;
  }
  Q_INVOKABLE bool additionalQuestionsBehindTheirMain(const QVariant& questions) const {
    const auto& index = morvik::ApiProvider::instance().questionCalculator().index();
    const auto list = questions.value<morvik::ExamQuestionList>();
    for (size_t i = 0; i < list.size(); ++i) {
      if (!index.additionalQuestionIds.contains(list[i].question->id)) continue;
      if (i == 0 || list[i - 1].question->additionalQuestionID != list[i].question->id) return false;
    }
    return true;
  }

  // Whether an exam shows this main question with an additional one right behind it.
  Q_INVOKABLE bool hasAdditionalQuestion(qint64 questionId) const {
    const auto& calculator = morvik::ApiProvider::instance().questionCalculator();
    const V2Question* question = calculator.index().questionById(questionId);
    return question && !calculator.index().additionalQuestionIds.contains(questionId) &&
           calculator.getAdditionalQuestion(*question) != nullptr;
  }

  // A finished exam of these questions that passes whatever the draw: only the first answer wrong.
  Q_INVOKABLE QVariant resultOf(const QVariant& questions) const {
    morvik::ExamQuestionResultData data;
    data.questions = questions.value<morvik::ExamQuestionList>();
    for (size_t i = 0; i < data.questions.size(); ++i)
      data.answers.push_back(i == 0 ? morvik::AnswerState::wrong : morvik::AnswerState::correct);
    return QVariant::fromValue(data);
  }

  // The ids of a topic's questions, as a practice entry hands them to the question screen.
  Q_INVOKABLE QVariantList topicQuestionIds(qint64 topicId) const {
    QVariantList ids;
    for (const V2Question* question :
         morvik::ApiProvider::instance().questionCalculator().getTopicQuestionsByTopicId(topicId))
      ids.append(question->id);
    return ids;
  }
  // Opens a simulated exam of one exam model, drawn as the exam selection draws it.
  Q_INVOKABLE bool openSimulatedExam(qint64 examModelId) const {
    morvik::ExamServices& services = morvik::appExamServices();
    const auto found = services.index().examModelsById.find(examModelId);
    if (found == services.index().examModelsById.end()) return false;
    morvik::ExamQuestionList questions = services.draw(*found->second);
    if (questions.empty()) return false;
    services.openQuestionScreen({.mode = morvik::QuestionScreenMode::nuvraExam,
                                 .questions = std::move(questions),
                                 .examModels = {found->second},
                                 .learningSessionType = QStringLiteral("simulated_exam")});
    return true;
  }
  // The JSON bodies the sample back-end received for a method and a path prefix, in order.
  Q_INVOKABLE QVariantList requestJson(const QString& method, const QString& pathPrefix) const {
    QVariantList bodies;
    if (!backend_) return bodies;
    for (const morvik::test::RecordedRequest& request : backend_->requests())
      if (request.method == method.toLatin1() && request.path.startsWith(pathPrefix))
        bodies.append(QJsonDocument::fromJson(request.body).toVariant());
    return bodies;
  }
  // Loads the help as the root view's start effect does (the runner hands over none).
  Q_INVOKABLE void loadHelp() const {
    morvik::test::runTask(morvik::HelpNotifier::instance().loadConfig(QStringLiteral("de")));
    morvik::linkHelpArticles();
  }
  Q_INVOKABLE void clearRequests() const {
    if (backend_) backend_->clearRequests();
  }
  // The signed-in account as an employee's: its user record (with the employee), its courses
  // and its colleagues, as the start decision loads them; false on a failure.
  Q_INVOKABLE bool loadStaff() {
    try {
      morvik::test::runTask(loadStoreStaff(), kSampleLoadLimit);
      return true;
    } catch (const std::exception& failure) {
      qWarning("loading the staff failed: %s", failure.what());
      return false;
    }
  }
  // The part names of each multipart request of this method and path, in the order they came.
  Q_INVOKABLE QVariantList formParts(const QString& method, const QString& path) const {
    QVariantList requests;
    for (const morvik::test::RecordedRequest& request : backend_->requests())
      if (request.method == method.toLatin1() && request.path == path)
        requests.append(morvik::test::partNames(morvik::test::formParts(request)));
    return requests;
  }
  // The "body" part of each multipart request of this method and path, read as JSON.
  Q_INVOKABLE QVariantList formBodies(const QString& method, const QString& path) const {
    QVariantList bodies;
    for (const morvik::test::RecordedRequest& request : backend_->requests())
      if (request.method == method.toLatin1() && request.path == path)
        for (const morvik::test::FormPart& part : morvik::test::formParts(request))
          if (part.name == u"body") bodies.append(QJsonDocument::fromJson(part.data).toVariant());
    return bodies;
  }
  // Ends this process at once, as a crash or a kill does: nothing is saved or closed.
  Q_INVOKABLE void endAbruptly() const { ::kill(::getpid(), SIGKILL); }
  // The learner's education, which the start decision would load.
  Q_INVOKABLE void loadEducation() const {
    morvik::test::runTask(morvik::ApiProvider::instance().getV2StudentEducation(), kSampleLoadLimit);
  }
  // From now on links are recorded, not opened; launched() lists them in order.
  Q_INVOKABLE void recordLaunches() { morvik::setUrlLauncher(std::make_unique<RecordingLauncher>(launched_)); }
  Q_INVOKABLE QStringList launched() const { return launched_; }
  // From now on what the app copies is recorded, not put on the system's clipboard; copied()
  // lists it in order.
  Q_INVOKABLE void recordClipboard() { morvik::setClipboard(std::make_unique<RecordingClipboard>(copied_)); }
  Q_INVOKABLE QStringList copied() const { return copied_; }
  // The body of a GET of this address, as a calendar program would fetch it: { status, type, text }.
  Q_INVOKABLE QVariantMap fetchText(const QString& address) const {
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(QUrl(address)));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QVariantMap fetched{{u"status"_qs, reply->attribute(QNetworkRequest::HttpStatusCodeAttribute)},
                              {u"type"_qs, reply->header(QNetworkRequest::ContentTypeHeader)},
                              {u"text"_qs, QString::fromUtf8(reply->readAll())}};
    reply->deleteLater();
    return fetched;
  }
  // An iCalendar text as libical reads it: { errors (after its restriction check), summaries of
  // the events in order }.
  Q_INVOKABLE QVariantMap readCalendar(const QString& text) const {
    icalcomponent* calendar = icalparser_parse_string(text.toUtf8().constData());
    if (!calendar) return {{u"errors"_qs, -1}, {u"summaries"_qs, QStringList()}};
    icalrestriction_check(calendar);
    QStringList summaries;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
      summaries << QString::fromUtf8(icalcomponent_get_summary(event));
    const int errors = icalcomponent_count_errors(calendar);
    icalcomponent_free(calendar);
    return {{u"errors"_qs, errors}, {u"summaries"_qs, summaries}};
  }
  // From now on the save-as dialog is answered with a file in a temporary folder; savesAsked()
  // lists "name type" per dialog, savedBytes(name) what that file holds.
  Q_INVOKABLE void recordSaves() {
    saveDialog_ = std::make_unique<RecordingSaveDialog>(saves_.path());
    morvik::setSaveFileDialog(saveDialog_.get());
  }
  Q_INVOKABLE QStringList savesAsked() const { return saveDialog_ ? saveDialog_->asked : QStringList(); }
  // The text of a saved PDF file (pdftotext -layout), empty when there is none.
  Q_INVOKABLE QString pdfText(const QString& name) const {
    QProcess process;
    process.start(u"pdftotext"_qs, {u"-layout"_qs, saves_.filePath(name), u"-"_qs});
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
  }
  // The sample learner's logbook, which the logbook tab shows; false on a failure.
  Q_INVOKABLE bool loadLogbook() const {
    try {
      morvik::test::runTask(morvik::ApiProvider::instance().getV2StudentLogbook(), kSampleLoadLimit);
      return true;
    } catch (const std::exception& failure) {
      qWarning("loading the logbook failed: %s", failure.what());
      return false;
    }
  }
  Q_INVOKABLE qint64 savedBytes(const QString& name) const {
    return QFileInfo::exists(saves_.filePath(name)) ? QFileInfo(saves_.filePath(name)).size() : -1;
  }
  // The learner's learning resources, which the start decision would load; false on a failure.
  Q_INVOKABLE bool loadLearningResources() const {
    try {
      morvik::test::runTask(morvik::ApiProvider::instance().getV2StudentLearningResources(), kSampleLoadLimit);
      return true;
    } catch (const std::exception& failure) {
      qWarning("loading the learning resources failed: %s", failure.what());
      return false;
    }
  }

  // Places the exam marker in the data home and reads the station's state, as the start-up
  // does before the root view is shown; false on a failure.
  Q_INVOKABLE bool enterExamMode() const {
    QDir().mkpath(morvik::Exam::applicationSupportFolder());
    QFile marker(morvik::Exam::markerPath());
    if (!marker.open(QIODevice::WriteOnly)) return false;
    marker.close();
    morvik::test::runTask(morvik::Exam::initialize(), kSampleLoadLimit);
    return morvik::Exam::activated();
  }
  // The sample back-end's log of the exam-computer channel ("authenticated <token>", …).
  Q_INVOKABLE QStringList examComputerLog() const { return examComputer()->log(); }
  // The school's side asks the stations to reload their planned exams.
  Q_INVOKABLE void refreshExamComputers() const { examComputer()->refresh(); }
  // Loads the app's settings as the start does, with the journeys' QR key written into a copy
  // of them: a release build reads the settings file alone, not the environment.
  Q_INVOKABLE bool loadSettings() const {
    QFile appSettings(QStringLiteral(JOURNEY_APP_DIR "/.env"));
    QFile settings(settings_.filePath(QStringLiteral(".env")));
    if (!appSettings.open(QIODevice::ReadOnly) || !settings.open(QIODevice::WriteOnly)) return false;
    settings.write(appSettings.readAll() + "\nQR_CODEC_KEY=" + kQrTestKey.toLatin1() + '\n');
    settings.close();
    morvik::Env::instance().load(morvik::AssetBundle(settings_.path()));
    return true;
  }
  // Today as the program reads it ("dd.MM.yyyy").
  Q_INVOKABLE QString today() const { return DateTime::now().date().toString(u"dd.MM.yyyy"); }
  // A ticket link of the product's web address, as the driving school prints it.
  Q_INVOKABLE QString ticketLink(const QString& code) const {
    return morvik::Env::instance().webAddress() + u"/dl?c="_qs + code;
  }
  // The stand-in signature pad on a free port, trusted by the pad client; a signing on it
  // streams a stroke of pen points and the image follows a confirm after 50 ms.
  Q_INVOKABLE bool startSignaturePad() {
    pad_ = std::make_unique<morvik::test::SignaturePadStandIn>(QStringLiteral(JOURNEY_FIXTURES_DIR));
    if (pad_->start() == 0) return false;
    QList<QPointF> stroke;
    for (int i = 0; i <= 40; ++i) stroke.append(QPointF(80 + i * 10, 360 + 40 * std::sin(i / 4.0)));
    pad_->setStartPoints(stroke);
    const QUrl address = pad_->url();
    const auto authority = QSslCertificate::fromPath(morvik::test::SignaturePadStandIn::caFile(QStringLiteral(JOURNEY_FIXTURES_DIR)));
    morvik::net::Signopad::setInstanceSettings([address, authority] { return morvik::net::SignopadSettings{address, authority}; });
    return true;
  }
  // Closes the pad's connections and stops it: the next search finds no service.
  Q_INVOKABLE void stopSignaturePad() { pad_.reset(); }
  // The pad's own confirm, cancel or retry ("TOKEN_CMD_SIGNATURE_CONFIRM", …).
  Q_INVOKABLE void pressPadButton(const QString& command) { pad_->pressButton(command); }
  Q_INVOKABLE QStringList padLog() const { return pad_ ? pad_->log() : QStringList(); }

  // From now on the scanner's camera shows this text as a QR code in the middle of its frame.
  Q_INVOKABLE void showInCamera(const QString& text) const {
    const QImage frame = morvik::test::frameWithCode({1280, 720}, text, {640, 360});
    morvik::setCameraServiceFactory([frame] { return std::make_unique<morvik::test::FrameCamera>(frame); });
  }
  // The text of the QR code in the saved picture, or "" without one.
  Q_INVOKABLE QString readQrCode(const QString& picture) const {
    return morvik::test::readQrCode(QImage(picture)).value_or(QString());
  }
  // The handoff token in a handoff QR text, read back with the journeys' key; "" when it is none.
  Q_INVOKABLE QString handoffTokenOf(const QString& qrText) const {
    return morvik::test::unscrambleQrText(qrText, u"NUVRA_"_qs, u"_HANDOFF"_qs, kQrTestKey).value_or(QString());
  }
  // The tokens the phone's server side issued so far, the latest last, and its open connections.
  Q_INVOKABLE QStringList handoffTokens() const { return phone_->tokens(); }
  Q_INVOKABLE int handoffConnections() const { return phone_->openConnections(); }
  Q_INVOKABLE QString backendUrl() const { return backend_->baseUrl().toString(); }
  // From now on a drive's recording replays this sample drive (tests/support/fixtures/nmea/) at
  // that many fixes a second.
  Q_INVOKABLE void replayDrive(const QString& name, double fixesPerSecond) const {
    morvik::installLogbookTracking(
        morvik::AssetBundle(QStringLiteral(JOURNEY_APP_DIR)),
        morvik::makeNmeaReplayPositionSource(QStringLiteral(JOURNEY_FIXTURES_DIR "/nmea/") + name, fixesPerSecond));
  }
  // The station becomes a public one, as its marker makes it at start.
  Q_INVOKABLE bool enterPublicStation() const {
    QDir().mkpath(morvik::Exam::applicationSupportFolder());
    QFile marker(morvik::PublicLearning::markerPath());
    if (!marker.open(QIODevice::WriteOnly)) return false;
    marker.close();
    morvik::test::runTask(morvik::PublicLearning::initialize(), kSampleLoadLimit);
    return morvik::PublicLearning::active();
  }
  // The public station's watchdog looks once at the clock this many minutes from now.
  Q_INVOKABLE void idleFor(int minutes) const {
    const DateTime later = DateTime::fromMicrosecondsSinceEpoch(
        DateTime::now().microsecondsSinceEpoch() + qint64(minutes) * 60'000'000, false);
    morvik::test::runTask(morvik::PublicLearning::tick(later), kSampleLoadLimit);
  }
  // Every file under the user's cache folder, by its path there.
  Q_INVOKABLE QStringList cacheHome() const {
    const QDir home(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    QStringList files;
    QDirIterator entries(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext()) files << home.relativeFilePath(entries.next());
    files.sort();
    return files;
  }
  // The texts shown in the window that are German source texts of the tables with another text in
  // the current language: what the user would read in German.
  Q_INVOKABLE QStringList germanTextsShown(QQuickItem* item) const {
    QStringList found;
    if (!item || !item->window()) return found;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
      if (!at->isVisible() || at->opacity() <= 0) return;
      for (const char* property : {"text", "placeholderText"}) {
        const QVariant value = at->property(property);
        if (value.typeId() != QMetaType::QString) continue;
        const QString text = value.toString();
        if (!text.isEmpty() && IntlLocalizations::contains(text) && IntlLocalizations::i18n(text) != text &&
            !found.contains(text))
          found << text;
      }
      for (QQuickItem* child : at->childItems()) walk(child);
    };
    // The window's root holds the pages and the overlay with the dialogs and snack bars.
    walk(item->window()->contentItem()->parentItem() ? item->window()->contentItem()->parentItem()
                                                     : item->window()->contentItem());
    return found;
  }
  // As a new start of the program: the store forgets the learner and the language is the
  // system's again; the preferences and the back-end stay.
  Q_INVOKABLE void startAgain() const {
    morvik::test::runTask(morvik::ApiProvider::instance().resetLearnerState());
    IntlLocalizations::setPossibleLocaleBySystem();
  }
  // Maps made from now on draw the sample back-end's tiles.
  Q_INVOKABLE void useSampleTiles() const {
    morvik::Env::instance().setValue(u"MAP_TILE_URL"_qs, backend_->baseUrl().toString() + u"tiles/{z}/{x}/{y}.png"_qs);
  }

 private:
  // From now on the back-end answers these requests with the JSON body after a delay.
  void answerLater(const QByteArray& method, const QString& path, QByteArray body, int delayMs) {
    morvik::test::ScriptedResponse response;
    response.body = std::move(body);
    response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    response.delay = std::chrono::milliseconds(delayMs);
    backend_->addRoute(method, path, response);
  }

  morvik::test::ExamComputerPeer* examComputer() const {
    return backend_->findChild<morvik::test::ExamComputerPeer*>();
  }

  morvik::test::FakeBackend* backend_;
  morvik::test::HandoffPhone* phone_;
  QElapsedTimer clock_;
  QVariantList received_;
  QStringList launched_;
  QStringList copied_;
  QTemporaryDir saves_;
  QTemporaryDir settings_;
  std::unique_ptr<RecordingSaveDialog> saveDialog_;
  std::unique_ptr<morvik::test::SignaturePadStandIn> pad_;
};

class Setup : public QObject {
  Q_OBJECT

  QTemporaryDir folders_;
  // A journey in two processes names the home they share (MORVIK_JOURNEY_HOME); else each has its own.
  QString home() const {
    const QString shared = qEnvironmentVariable("MORVIK_JOURNEY_HOME");
    return shared.isEmpty() ? folders_.path() : shared;
  }
  // Each journey starts from the fixtures: its writes live as long as its back-end.
  morvik::test::SampleStore store_;
  morvik::test::FakeBackend backend_;
  morvik::test::HandoffPhone* phone_ = nullptr;

 public slots:
  void applicationAvailable() {
    morvik::test::QmlWarningLog::install();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    morvik::test::useFreshUserFolders(home());
    morvik::test::runAtStoryMoment();
    backend_.loadFixtures(QStringLiteral(JOURNEY_FIXTURES_DIR "/routes.json"));
    backend_.start();
    phone_ = morvik::test::addSampleHandoffPhone(backend_, QStringLiteral(JOURNEY_FIXTURES_DIR));
    morvik::test::addSampleExamComputer(backend_, QStringLiteral(JOURNEY_FIXTURES_DIR));
    morvik::test::addSampleState(backend_, store_, QStringLiteral(JOURNEY_FIXTURES_DIR));
    morvik::test::addSampleLogbookPdfs(backend_);
    morvik::test::addSampleCalendars(backend_, QStringLiteral(JOURNEY_FIXTURES_DIR));
    morvik::test::addSampleLessonHandlers(backend_, QStringLiteral(JOURNEY_FIXTURES_DIR), store_);
    morvik::test::addSampleLogbook(backend_, store_);
    QString base = backend_.baseUrl().toString();
    base.chop(1);
    morvik::net::setApiEndpoint(base);
    morvik::net::setIdentityServiceSettings({QUrl(base + u"/identity/v1/"_qs), QUrl(base + u"/securetoken/v1/"_qs),
                                             u"sample-key"_qs});
    morvik::F::setAppFlavor(morvik::Flavor::nuvra);
    morvik::HelpNotifier::useAssets(morvik::AssetBundle(QStringLiteral(JOURNEY_APP_DIR)));
    // The drive recorder and the shipped border, as the start installs them.
    morvik::installLogbookTracking(morvik::AssetBundle(QStringLiteral(JOURNEY_APP_DIR)));
    morvik::geodata::AustrianBorder::use(std::make_shared<morvik::geodata::AustriaStateBorder>([] {
      return morvik::AssetBundle(QStringLiteral(JOURNEY_APP_DIR))
          .read(QString::fromLatin1(morvik::geodata::AustriaStateBorder::kAsset));
    }));
    morvik::geodata::AustrianLocationAutocomplete::useSource(
        [] { return morvik::AssetBundle(QStringLiteral(JOURNEY_APP_DIR)).read(u"assets/austria-locations.txt.gz"_qs); });
    morvik::storage::installPreferenceStore(std::make_unique<morvik::storage::PreferenceStore>(
        std::make_shared<morvik::storage::PersistentPreferenceBackend>(QDir(home()).filePath(u"preferences.json"_qs),
                                                                         std::make_shared<morvik::test::MemoryCredentialProtector>())));
  }
  void qmlEngineAvailable(QQmlEngine* engine) {
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    initLocalization(*engine);
    qmlRegisterSingletonInstance("Journey", 1, 0, "Journey", new Journey(&backend_, phone_));
    qmlRegisterSingletonInstance("Checks", 1, 0, "Checks", new morvik::test::JourneyChecks(engine));
    // A step's picture waits for the theme's fade to the chosen look.
    morvik::test::alsoWaitFor(morvik::Theme::instance());
  }
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(journeys, Setup)

#include "journey_main.moc"
