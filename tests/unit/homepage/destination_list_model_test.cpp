#include "destination_list_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace morvik;

namespace {

DestinationInputs::ExamModel examModel(qint64 id, const QString& label) {
  DestinationInputs::ExamModel made;
  made.id = id;
  made.label = label;
  return made;
}

QStringList keys(const DestinationListModel& model) {
  QStringList list;
  for (int row = 0; row < model.rowCount(); ++row)
    list << model.data(model.index(row), DestinationListModel::KeyRole).toString();
  return list;
}

}  // namespace

TEST(DestinationListModelTest, ANewListChangesOnlyWhatDiffers) {
  DestinationListModel model;
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  model.setDestinations(buildDestinations({.examModels = {examModel(1, u"A"_qs), examModel(2, u"B"_qs)}}));
  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

  // The same list again: nothing.
  model.setDestinations(buildDestinations({.examModels = {examModel(1, u"A"_qs), examModel(2, u"B"_qs)}}));
  EXPECT_EQ(inserted.count() + removed.count() + changed.count(), 0);

  // A saved question fills the bookmark: one row changes.
  model.setDestinations(buildDestinations({.examModels = {examModel(1, u"A"_qs), examModel(2, u"B"_qs)}, .hasSavedQuestions = true}));
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.first().at(0).toModelIndex().row(), 4);

  // The first model goes, the logbook comes: one row out, one in, the others stay.
  model.setDestinations(buildDestinations({.logbook = true, .examModels = {examModel(2, u"B"_qs)}, .hasSavedQuestions = true}));
  EXPECT_EQ(keys(model), (QStringList{"logbook", "examModel_2", "exam", "search_questions", "marked_questions", "goal",
                                      "settings"}));
  EXPECT_EQ(inserted.count(), 1);
  EXPECT_EQ(removed.count(), 1);
  EXPECT_EQ(reset.count(), 0);
  EXPECT_EQ(model.get(0).value(u"label"_qs).toString(), u"Fahrten"_qs);
}
