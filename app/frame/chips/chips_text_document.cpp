/*
 * Keeps a text area's document and the field's text in step, in both directions. writeDocument
 * replaces the whole document and puts an inline object where the text has a chip character;
 * readDocument turns the objects back into chip characters and hands the result to the controller.
 * While writing_ is set, changes to the document are not read back as edits. A chip takes one code
 * unit in both forms, so cursor positions mean the same in each.
 */
#include "chips_text_document.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// The type links the objects to the handler registered in setTextDocument, and the property
// carries the chip's position. Writing, reading and sizing must all use the same two numbers.
constexpr int kChipObject = QTextFormat::UserObject + 1;
constexpr int kChipPosition = QTextFormat::UserProperty + 1;
constexpr QSizeF kDefaultChipSize(64, 32);

QTextBlockFormat tallLines() {
  QTextBlockFormat format;
  format.setLineHeight(240, QTextBlockFormat::ProportionalHeight);
  return format;
}

}  // namespace

ChipsTextDocument::ChipsTextDocument(QObject* parent)
    : QObject(parent),
      state_(std::make_unique<ChipsInputState>(
          QVariantList{}, [this](const QVariantList& values) { emit changed(values); },
          [this](const QString& text) {
            emit textChanged(text);
            emit typedTextChanged();
          })) {}

ChipsTextDocument::~ChipsTextDocument() = default;

QTextDocument* ChipsTextDocument::document() const { return textDocument_ ? textDocument_->textDocument() : nullptr; }

void ChipsTextDocument::setTextDocument(QQuickTextDocument* textDocument) {
  if (textDocument == textDocument_) return;
  // Has to come before textDocument_ changes, because document() looks the old document up through
  // it.
  if (QTextDocument* old = document()) disconnect(old, nullptr, this, nullptr);
  textDocument_ = textDocument;
  if (QTextDocument* current = document()) {
    // Registered before the first write, so that the layout can ask intrinsicSize for the chips as
    // they are inserted.
    current->documentLayout()->registerHandler(kChipObject, this);
    connect(current, &QTextDocument::contentsChanged, this, &ChipsTextDocument::readDocument);
    writeDocument();
  }
  emit textDocumentChanged();
}

void ChipsTextDocument::setValues(const QVariantList& values) {
  const QString before = state_->controller().text();
  state_->controller().updateValues(values);
  // Another list can give the same text: 17 values and 18 values both show sixteen chips. The
  // document is then left alone.
  if (state_->controller().text() != before) writeDocument();
  emit valuesChanged();
  notifyLayoutChanged();
}

void ChipsTextDocument::setChipSizes(const QVariantList& sizes) {
  // The view reports sizes on every layout, and this method announces a layout change; stopping at
  // equal sizes ends that circle.
  if (sizes == chipSizes_) return;
  chipSizes_ = sizes;
  if (QTextDocument* current = document()) {
    writing_ = true;
    // Makes the layout ask for the objects' sizes again, though the text is unchanged.
    current->markContentsDirty(0, current->characterCount());
    writing_ = false;
  }
  emit chipSizesChanged();
  notifyLayoutChanged();
}

// Counts the values, not the characters: a chip just deleted in the text still counts until the
// owner sends the shorter list.
int ChipsTextDocument::chipsInText() const {
  return static_cast<int>(std::min<qsizetype>(state_->controller().values().size(), ChipsInputEditingController::kChipCapacity));
}

void ChipsTextDocument::setCursor(int base, int extent) {
  // Kept here as well, because readDocument passes this selection along with the next edit.
  cursorBase_ = base;
  cursorExtent_ = extent;
  state_->controller().setSelection(base, extent);
}

int ChipsTextDocument::documentPositionOf(int position) const {
  return static_cast<int>(state_->controller().text().indexOf(QChar(static_cast<char16_t>(ChipsInputEditingController::kFirstChip + position))));
}

QSizeF ChipsTextDocument::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
  const int position = format.property(kChipPosition).toInt();
  // The sizes can lag behind the chips, as the view measures them later. A chip without a size
  // yet, or with an empty one, gets 64 by 32.
  if (position < 0 || position >= chipSizes_.size()) return kDefaultChipSize;
  const QSizeF size = chipSizes_[position].toSizeF();
  return size.isEmpty() ? kDefaultChipSize : size;
}

void ChipsTextDocument::drawObject(QPainter*, const QRectF&, QTextDocument*, int, const QTextFormat&) {
  // The live chip is laid over the object's place by the view.
}

void ChipsTextDocument::writeDocument() {
  QTextDocument* current = document();
  if (!current) return;
  writing_ = true;
  QTextCursor cursor(current);
  cursor.select(QTextCursor::Document);
  cursor.removeSelectedText();
  cursor.setBlockFormat(tallLines());
  QString run;
  // Plain text is gathered into runs and inserted with an empty format; otherwise text after a
  // chip would take over the chip's object format.
  const auto flush = [&] {
    cursor.insertText(run, QTextCharFormat());
    run.clear();
  };
  for (const QChar character : state_->controller().text()) {
    if (!ChipsInputEditingController::isChipCharacter(character)) {
      run += character;
      continue;
    }
    // The text in front of the chip must go in first to keep the order.
    flush();
    QTextCharFormat chip;
    chip.setObjectType(kChipObject);
    chip.setProperty(kChipPosition, character.unicode() - ChipsInputEditingController::kFirstChip);
    chip.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), chip);
  }
  flush();
  writing_ = false;
  notifyLayoutChanged();
}

void ChipsTextDocument::readDocument() {
  if (writing_) return;
  QTextDocument* current = document();
  QString text;
  for (QTextBlock block = current->begin(); block.isValid(); block = block.next()) {
    // A block boundary takes one position in the document, and the newline stands for it, so later
    // offsets still match.
    if (block != current->begin()) text += u'\n';
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      for (const QChar character : fragment.text()) {
        // The character alone is not enough, since U+FFFC can also be pasted. With our format and
        // position 3 it becomes U+FFF3.
        const bool chip = character == QChar::ObjectReplacementCharacter && format.objectType() == kChipObject;
        text += chip ? QChar(static_cast<char16_t>(ChipsInputEditingController::kFirstChip +
                                                   format.property(kChipPosition).toInt()))
                     : character;
      }
    }
  }
  // Typed characters that are no chips: U+FFFC without our format reads as a chip character and
  // is dropped with any other typed or pasted one.
  state_->controller().setEditedText(text, cursorBase_, cursorExtent_);
  // The texts differ when chip characters were dropped or the owner's new list rebuilt the text.
  // The write is queued because the document is still in the middle of signalling its own change.
  if (state_->controller().text() != text) QMetaObject::invokeMethod(this, &ChipsTextDocument::writeDocument, Qt::QueuedConnection);
  notifyLayoutChanged();
}

void ChipsTextDocument::notifyLayoutChanged() {
  emit layoutChanged();
  // The last announced number is stored before the signal goes out, so a handler that leads back
  // here does not announce it again.
  if (const int count = chipsInText(); count != chipsInTextNotified_) {
    chipsInTextNotified_ = count;
    emit chipsInTextChanged();
  }
}

#include "moc_chips_text_document.cpp"
