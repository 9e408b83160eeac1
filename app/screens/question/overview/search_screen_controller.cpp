/*
 * Turns a source of questions into the listing a search screen shows, along with its open cards,
 * grade cards and practice. componentComplete() takes the source and makes the first listing; a
 * new search text, sort or filter goes through relist(), which works out listed_, refreshes the
 * context and then hands the list to the model. Until listing_ exists, relist() and refresh()
 * return at once, so a text or sort set while QML builds the object waits for the first listing.
 * Model, grade cards and practice all work from listed_.
 */
#include "search_screen_controller.h"

#include "exam_question_result_data.h"
#include "learning_lists.h"
#include "store_exam_services.h"

#include "intl_localizations.h"
#include "models/core/mapped_feature.h"
#include "provider/api/api_provider.h"
#include "provider/learning/learning_engine.h"
#include "utils/navigation/app_navigator.h"
#include "utils/navigation/navigator.h"

#include <unordered_set>

namespace morvik {
namespace {

// The position of a name is cast to QuestionSort, so this order must match the enum's.
const QStringList kSortNames = {u"defaultSort"_qs,    u"progressAsc"_qs,   u"progressDesc"_qs, u"difficultyDesc"_qs,
                                u"difficultyAsc"_qs, u"questionNrDesc"_qs, u"questionNrAsc"_qs};

void learnQuestions(const std::vector<V2Question*>& questions) {
  if (questions.empty()) return;
  QuestionScreenRequest request;
  request.shuffle = false;  // mixed here already
  for (V2Question* question : questions) request.questions.push_back({question, nullptr});
  NuvraApp::context().push(questionScreenRoute(request));
}

}  // namespace

SearchScreenController::SearchScreenController(QObject* parent)
    : SearchScreenController(ApiProvider::instance(), parent) {}

SearchScreenController::SearchScreenController(ApiProvider& store, QObject* parent)
    : QObject(parent),
      store_(store),
      gradeCards_({"title", "color", "percentage", "questionCount", "regular", "first", "last"}) {
  // Connected to refresh() and not to relist(), so new progress does not rearrange the cards while
  // the user reads them.
  connect(&store_, &ApiProviderBase::changed, this, &SearchScreenController::refresh);
}

void SearchScreenController::componentComplete() {
  if (listing_) return;
  // An empty or unknown name gives -1 and leaves sort_ as it is; "difficultyDesc" gives 3. A known
  // name replaces a sort that was set earlier.
  const int initial = int(kSortNames.indexOf(initialSort_));
  if (initial >= 0) sort_ = QuestionSort(initial);
  takeSource();
  relist();
}

void SearchScreenController::takeSource() {
  const LearningEngine& engine = store_.questionCalculator();
  std::vector<V2Question*> questions;
  bool keepGivenOrder = false;
  // Result data takes precedence over source_, whatever that says.
  if (resultData_.canConvert<ExamQuestionResultData>()) {
    const auto data = resultData_.value<ExamQuestionResultData>();
    for (const V2ExamQuestion& question : data.questions) questions.push_back(question.question);
    // The exam's own order is kept beside its answers, because listedAnswers() has to match them
    // again after sorting and filtering have rearranged the list.
    resultQuestions_ = questions;
    resultCatalogue_ = data.catalogue;
    // The selections may be fewer than the answers: with three answers and two selections, the
    // third answer gets an empty list.
    for (size_t i = 0; i < data.answers.size(); ++i)
      resultAnswers_.push_back({data.answers[i], i < data.selections.size() ? data.selections[i] : QList<bool>()});
    keepGivenOrder = true;
  } else if (source_ == u"all"_qs) {
    questions = engine.index().questions;
  } else if (source_ == u"saved"_qs) {
    questions = engine.savedQuestions();
  } else {
    // Ids the index does not know are skipped, so the source can be shorter than questionIds_. A
    // source_ other than "all" and "saved" ends up here too.
    for (const QVariant& id : questionIds_)
      if (V2Question* question = engine.index().questionById(id.toLongLong())) questions.push_back(question);
  }
  listing_ = std::make_unique<QuestionListing>(engine.catalogIndex(), std::move(questions), keepGivenOrder);
}

void SearchScreenController::relist() {
  if (!listing_) return;
  const LearningEngine& engine = store_.questionCalculator();
  // Must come before refresh(), whose grade cards are worked out over listed_.
  listed_ = listing_->list(sort_, off_, engine.questionPercentages(), store_.language(), searchText_);
  refresh();
  model_.setQuestions(listed_, listedAnswers(listed_, resultQuestions_, resultAnswers_));
  emit listingChanged();
  // expandAllEnabled() compares the number of open cards with the listing's size, so a new listing
  // can change it without any card being opened.
  emit expansionChanged();
}

void SearchScreenController::refresh() {
  if (!listing_) return;
  const V2Language* language = store_.language();
  // Worked out at each refresh, so the error goes away by itself once the store has a language.
  error_ = language ? QString() : u"language is null"_qs;
  const auto& student = store_.student();
  model_.setContext({listing_->indexHandle(), language ? language->id : QString(),
                     student ? student->secondaryLanguageID : std::nullopt,
                     store_.isFeatureEnabled(MappedFeature{u"/question_view/hints", std::nullopt}), heroTagPrefix_});
  refreshGradeCards();
  emit refreshed();
}

void SearchScreenController::refreshGradeCards() {
  const auto& student = store_.student();
  // Student, driving school and algorithm may each be absent. Figures and rows are emptied
  // together, because openGradeCard() uses one row number for both.
  if (!showGradeCards_ || !student || !student->drivingSchool || !student->drivingSchool->learningAlgorithm) {
    gradeFigures_.clear();
    gradeCards_.setRows({});
    return;
  }
  const LearningEngine& engine = store_.questionCalculator();
  GradeKey key{engine.questionAnswersAmount(), listed_};
  const V2LearningAlgorithm& algorithm = *student->drivingSchool->learningAlgorithm;
  // A new card colour or light setting leaves the key unchanged, so only the rows are rebuilt,
  // from the stored figures.
  if (!(key == gradeKey_)) {
    gradeFigures_ = gradeCardsFigures(listed_, engine.questionPercentages(), engine.answeredQuestionIds(), algorithm);
    gradeKey_ = std::move(key);
  }
  gradeCards_.setRows(gradeCardRows(gradeFigures_, algorithm, {cardColor_.rgba(), light_}));
}

void SearchScreenController::setSearchText(const QString& text) {
  if (text == searchText_) return;
  searchText_ = text;
  // Cards are closed before relisting, so the new rows appear collapsed from the start.
  expanded_.clear();
  model_.setExpanded(expanded_);
  relist();
}

void SearchScreenController::setSort(int sort) {
  // The range check has to precede the cast, since QML can pass any number.
  if (sort == int(sort_) || sort < 0 || sort >= kQuestionSortCount) return;
  sort_ = QuestionSort(sort);
  expanded_.clear();
  model_.setExpanded(expanded_);
  relist();
}

QList<int> SearchScreenController::switchedOffFilters() const {
  QList<int> off;
  for (QuestionFilter filter : off_) off.append(int(filter));
  return off;
}

void SearchScreenController::setFilterOn(int filter, bool on) {
  if (filter < 0 || filter >= kQuestionFilterCount) return;
  // off_ holds what is switched off, so switching a filter on erases it. Both erase and insert
  // tell whether the set changed, and repeating the present state causes no new listing.
  const bool changed = on ? off_.erase(QuestionFilter(filter)) > 0 : off_.insert(QuestionFilter(filter)).second;
  if (changed) relist();
}

void SearchScreenController::setCardColor(const QColor& color) {
  if (color == cardColor_) return;
  cardColor_ = color;
  refreshGradeCards();
  emit inputsChanged();
}

void SearchScreenController::setLight(bool light) {
  if (light == light_) return;
  light_ = light;
  refreshGradeCards();
  emit inputsChanged();
}

QString SearchScreenController::searchHint() const {
  // The count goes in twice: once to choose the plural form and once to fill {amount}.
  return IntlLocalizations::i18nPlural(u"{amount} Fragen durchsuchen..."_qs, listedCount(),
                                       {{u"amount"_qs, listedCount()}});
}

bool SearchScreenController::severalTopics() const { return !listed_.empty() && spansSeveralTopics(listed_); }

// A label's position is the number setSort() takes, and sortArrows() follows the same order.
QStringList SearchScreenController::sortLabels() const {
  QStringList labels;
  for (int sort = 0; sort < kQuestionSortCount; ++sort)
    labels.append(IntlLocalizations::i18n(sortLabel(QuestionSort(sort))));
  return labels;
}

QList<int> SearchScreenController::sortArrows() const {
  QList<int> arrows;
  for (int sort = 0; sort < kQuestionSortCount; ++sort) arrows.append(sortArrow(QuestionSort(sort)));
  return arrows;
}

// A label's position is the filter number for setFilterOn() and switchedOffFilters().
QStringList SearchScreenController::filterLabels() const {
  QStringList labels;
  for (int filter = 0; filter < kQuestionFilterCount; ++filter)
    labels.append(IntlLocalizations::i18n(filterLabel(QuestionFilter(filter))));
  return labels;
}

void SearchScreenController::expandAll() {
  for (const V2Question* question : listed_) expanded_.insert(question->id);
  model_.setExpanded(expanded_);
  emit expansionChanged();
}

void SearchScreenController::collapseAll() {
  expanded_.clear();
  model_.setExpanded(expanded_);
  emit expansionChanged();
}

void SearchScreenController::setExpanded(int row, bool expanded) {
  if (row < 0 || size_t(row) >= listed_.size()) return;
  // Open cards are remembered by question id and not by row, so a card stays open when a filter
  // change moves it to another row.
  const qint64 id = listed_[size_t(row)]->id;
  const bool changed = expanded ? expanded_.insert(id).second : expanded_.erase(id) > 0;
  // Ends here when the card already has that state, so a view that writes the model's value back
  // sets off no further signals.
  if (!changed) return;
  model_.setExpanded(expanded_);
  emit expansionChanged();
}

void SearchScreenController::learn(bool shuffle, bool groupByTopic) {
  Rng rng = Rng::fromClock();
  // The order made here is the one practised, as learnQuestions() turns the question screen's own
  // shuffle off.
  learnQuestions(mixedQuestions(listed_, shuffle, groupByTopic, rng));
}

void SearchScreenController::openGradeCard(int row) {
  if (row < 0 || size_t(row) >= gradeFigures_.size()) return;
  // Rows and figures must share one order, since the same row picks from both. Column 0 is the
  // title, the first name given to gradeCards_ in the constructor.
  NuvraApp::context(navigator_).push(questionOverviewRoute(gradeCards_.rows()[size_t(row)][0].toString(),
                                                 gradeFigures_[size_t(row)].questions, false, QString()));
}

void SearchScreenController::learnGradeCard(int row) {
  if (row < 0 || size_t(row) >= gradeFigures_.size()) return;
  Rng rng = Rng::fromClock();
  // The flags are shuffle and groupByTopic, as in learn(): a grade card's questions are mixed
  // without grouping by topic.
  learnQuestions(mixedQuestions(gradeFigures_[size_t(row)].questions, true, false, rng));
}

}  // namespace morvik

#include "moc_search_screen_controller.cpp"
