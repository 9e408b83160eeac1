/*
 * Builds the catalogue behind the question screen tests and creates prepared controllers over it.
 * SetUp() fills in the questions before moving them into a topic and indexing the set, since q()
 * and model() look things up in that index. screen() then turns ids into a request and prepares a
 * controller, leaving start() to the test.
 */
#include "question_screen_fixture.h"

#include "models/v2_question_catalog.h"

#include "intl_localizations.h"

namespace morvik::test {

void QuestionScreenTest::SetUp() {
  IntlLocalizations::init(config, [] { return QStringLiteral("de_AT"); });
  std::vector<V2Question> questions;
  questions.push_back(question(100, 1, 101));
  questions.push_back(question(101));
  questions.push_back(question(102));
  questions.push_back(question(103));
  for (V2Question& item : questions)
    for (V2QuestionContent& content : item.questionContents)
      for (size_t i = 0; i < content.answers.size(); ++i) {
        content.answers[i].correct = i != 1;
        // Texts name their language, question and position, such as de100-0 for the first German
        // answer to question 100.
        content.answers[i].text = content.languageID + QString::number(item.id) + u'-' + QString::number(i);
      }
  for (V2Question& item : questions)
    for (V2QuestionContent& content : item.questionContents) content.question = QStringLiteral("Q") + QString::number(item.id);
  V2QuestionCatalog catalog;
  catalog.examModels.push_back(examModel(3, listOf<V2ExamModelPart>(part(1, listOf<V2Topic>(topic(10, std::move(questions)))))));
  // Model 7 has no parts; it gives tests a second exam model to name in a request.
  catalog.examModels.push_back(examModel(7, {}));
  auto set = std::make_shared<QuestionCatalogSet>();
  set->push_back(std::move(catalog));
  services.catalogue = buildCatalogIndex(std::move(set));
  services.german.id = QStringLiteral("de");
}

std::unique_ptr<QuestionScreenController> QuestionScreenTest::screen(QuestionScreenMode mode, std::vector<qint64> ids,
                                                                     QString sessionType, std::vector<qint64> models) {
  QuestionScreenRequest request;
  request.mode = mode;
  request.shuffle = false;
  request.reorder = false;
  request.learningSessionType = sessionType;
  const bool exam = isExamMode(mode);
  for (qint64 id : ids) request.questions.push_back({q(id), exam ? model(3) : nullptr});
  if (exam)
    for (qint64 id : models) request.examModels.push_back(model(id));
  auto controller = std::make_unique<QuestionScreenController>(services);
  controller->setRequest(request);
  // The request has to be set by now, as preparation builds the pages from it.
  controller->prepare();
  return controller;
}

}  // namespace morvik::test
