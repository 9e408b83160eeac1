/*
 * Answers a view's role queries for one question card at a time, from the context, the questions,
 * the answers beside them and the expanded ids. The setters replace that state and signal a reset
 * or a change of rows; data() then works out texts, tint, corners and answer boxes afresh at each
 * call, so no derived value is stored that could go stale. The questions are held as plain
 * pointers, so they must stay alive for as long as they are listed.
 */
#include "question_overview_model.h"

#include "question_answers.h"
#include "question_number.h"

#include "models/v2_image.h"
#include "models/v2_question_content.h"

#include "intl_localizations.h"

#include <QColor>
#include <QVariantList>
#include <QVariantMap>

namespace morvik {
namespace {

QVariantList boxesFor(const std::vector<OverviewAnswerBox>& boxes) {
  QVariantList list;
  for (const OverviewAnswerBox& box : boxes)
    list.append(QVariantMap{{QStringLiteral("text"), box.text},
                            {QStringLiteral("secondaryText"), box.secondaryText},
                            {QStringLiteral("correct"), box.correct},
                            {QStringLiteral("revealed"), box.revealed},
                            {QStringLiteral("selected"), box.selected}});
  return list;
}

}  // namespace

void QuestionOverviewModel::setContext(Context context) {
  // The controller passes a context at every store change, so an equal one must not stir the
  // views. The index is compared as a shared pointer: another index object counts as a change even
  // with equal contents.
  if (context == context_) return;
  context_ = std::move(context);
  // Without a role list every role counts as changed, which a new language needs. With no rows
  // there is no valid index to name, hence the check.
  if (!questions_.empty()) emit dataChanged(index(0), index(rowCount() - 1));
}

void QuestionOverviewModel::setQuestions(std::vector<V2Question*> questions,
                                         std::vector<std::optional<GivenAnswer>> answers) {
  // A reset makes a view rebuild its delegates, so an unchanged list skips it.
  if (questions == questions_ && answers.size() == answers_.size()) return;
  beginResetModel();
  questions_ = std::move(questions);
  answers_ = std::move(answers);
  endResetModel();
}

void QuestionOverviewModel::setExpanded(const std::unordered_set<qint64>& expanded) {
  expanded_ = expanded;
  // Naming the one role spares the views from reading the others again, above all the boxes, which
  // are rebuilt at each read.
  if (!questions_.empty()) emit dataChanged(index(0), index(rowCount() - 1), {ExpandedRole});
}

int QuestionOverviewModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(questions_.size());
}

QVariant QuestionOverviewModel::data(const QModelIndex& at, int role) const {
  if (!at.isValid() || at.row() >= rowCount()) return {};
  const size_t row = size_t(at.row());
  const V2Question& question = *questions_[row];
  // answers_ may be shorter than the questions, and single entries may be unset; both cases give
  // null.
  const GivenAnswer* answer = row < answers_.size() && answers_[row] ? &*answers_[row] : nullptr;
  // Null when the question has no content in this language: the text then falls back to a message,
  // and the hint to an empty string.
  const V2QuestionContent* content = Answers::dataByLanguageID(question, context_.languageId);
  const V2QuestionContent* secondary =
      context_.secondaryLanguageId ? Answers::dataByLanguageID(question, *context_.secondaryLanguageId) : nullptr;
  switch (role) {
    case QuestionIdRole: return QVariant::fromValue(question.id);
    case TextRole: return content ? content->question : IntlLocalizations::i18n(QStringLiteral("Keine Übersetzung"));
    case SecondaryTextRole: return secondary ? secondary->question : QString();
    case LabelRole: return context_.index ? getQuestionNumber(question, *context_.index, nullptr) : QString();
    case ImageUrlRole: return question.image ? question.image->url : QString();
    case ImageAlternatingUrlRole: return question.imageAlternating ? question.imageAlternating->url : QString();
    case ImageWidthRole: return question.image ? int(question.image->width) : 0;
    case ImageHeightRole: return question.image ? int(question.image->height) : 0;
    case HintRole: return context_.hints && content && content->hint ? *content->hint : QString();
    case ExpandedRole: return expanded_.contains(question.id);
    case TintColorRole: {
      const CardTint tint = cardTint(answer);
      // A card without a tint still gets a valid colour, a transparent one.
      return tint.argb ? QColor::fromRgba(*tint.argb) : QColor(Qt::transparent);
    }
    case CardOpacityRole: return cardTint(answer).opacity;
    case TopRadiusRole: return cardCorners(qsizetype(row), qsizetype(questions_.size())).top;
    case BottomRadiusRole: return cardCorners(qsizetype(row), qsizetype(questions_.size())).bottom;
    // The row keeps the tags of one list apart and the prefix those of different lists: prefix
    // "a_" and row 3 give "a_question_image_3".
    case HeroTagRole: return context_.heroTagPrefix + QStringLiteral("question_image_") + QString::number(row);
    case BoxesRole: {
      return boxesFor(buildAnswerBoxWidgets(answer, context_.languageId, question, context_.secondaryLanguageId));
    }
    default: return {};
  }
}

QHash<int, QByteArray> QuestionOverviewModel::roleNames() const {
  return {{QuestionIdRole, "questionId"},
          {TextRole, "text"},
          {SecondaryTextRole, "secondaryText"},
          {LabelRole, "label"},
          {ImageUrlRole, "imageUrl"},
          {ImageAlternatingUrlRole, "imageAlternatingUrl"},
          {ImageWidthRole, "imageWidth"},
          {ImageHeightRole, "imageHeight"},
          {HintRole, "hint"},
          {ExpandedRole, "expanded"},
          {TintColorRole, "tintColor"},
          {CardOpacityRole, "cardOpacity"},
          {TopRadiusRole, "topRadius"},
          {BottomRadiusRole, "bottomRadius"},
          {HeroTagRole, "heroTag"},
          {BoxesRole, "boxes"}};
}

}  // namespace morvik

#include "moc_question_overview_model.cpp"
