#pragma once
// A small catalogue for the question screen's tests: exam models 3 and 7; question 100 with its
// additional question 101, and the plain questions 102 and 103. Every question has three
// answers in German and English, the first and third correct.

#include "../learning_engine/engine_fixture.h"
#include "fake_question_screen_services.h"

#include "question_screen_controller.h"

#include "intl_config.h"

#include <gtest/gtest.h>

namespace morvik::test {

class QuestionScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;

  V2Question* q(qint64 id) const { return services.catalogue->questionById(id); }
  V2ExamModel* model(qint64 id) const { return services.catalogue->examModelsById.at(id); }
  // A screen over these questions (exam questions of model 3 in the exam modes).
  std::unique_ptr<QuestionScreenController> screen(QuestionScreenMode mode, std::vector<qint64> ids,
                                                   QString sessionType = {}, std::vector<qint64> models = {3});

 public:
  IntlConfig config;
  FakeQuestionScreenServices services;
};

}  // namespace morvik::test
