/*
 * Drives SignatureDrawing through its public calls and checks the stroke history, the PNG export
 * and the painting. Strokes go in as a begin, some extensions and an end; results are read back
 * from strokes() or from the pixels of a decoded or painted image. The probed pixels lie on the
 * centre line of a stroke or well away from it, where smoothed edges do not change the outcome.
 */
#include "signature_drawing.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace morvik::signature {
namespace {

void drawStroke(SignatureDrawing& drawing, QPointF from, QPointF to) {
  drawing.beginStroke(from);
  drawing.extendStroke((from + to) / 2);
  drawing.extendStroke(to);
  drawing.endStroke();
}

QImage decode(const QByteArray& png) {
  QImage image;
  image.loadFromData(png, "PNG");
  return image;
}

TEST(SignatureDrawingTest, UndoRedoAndClearWalkTheHistory) {
  SignatureDrawing drawing;
  EXPECT_FALSE(drawing.canUndo());
  EXPECT_FALSE(drawing.canRedo());

  drawStroke(drawing, {1, 1}, {10, 10});
  drawStroke(drawing, {20, 1}, {30, 10});
  ASSERT_EQ(drawing.strokes().size(), 2);

  drawing.clear();
  EXPECT_TRUE(drawing.isEmpty());
  EXPECT_TRUE(drawing.canUndo());  // clearing is a step, so "Fertig" stays possible

  drawing.undo();
  EXPECT_EQ(drawing.strokes().size(), 2);
  EXPECT_TRUE(drawing.canRedo());
  drawing.undo();
  // Two strokes and the clear make three steps, so this third undo takes back the first stroke and
  // uses up the history.
  drawing.undo();
  EXPECT_TRUE(drawing.isEmpty());
  EXPECT_FALSE(drawing.canUndo());

  drawing.redo();
  EXPECT_EQ(drawing.strokes().size(), 1);
  // A new stroke drops what could be redone.
  drawStroke(drawing, {5, 5}, {6, 6});
  EXPECT_FALSE(drawing.canRedo());
  EXPECT_EQ(drawing.strokes().size(), 2);
}

TEST(SignatureDrawingTest, KeepsThirtyStepsOfHistory) {
  SignatureDrawing drawing;
  for (int i = 0; i < 35; ++i) drawStroke(drawing, {qreal(i), 0}, {qreal(i), 5});
  drawing.clear();
  int undone = 0;
  while (drawing.canUndo()) {
    drawing.undo();
    ++undone;
  }
  // The first undo brings back the 35 strokes and each further one removes a stroke: with 30
  // steps, 35 - 29 = 6 strokes stay.
  EXPECT_EQ(undone, SignatureDrawing::kMaxUndoSteps);
  // The oldest five strokes are beyond the history.
  EXPECT_EQ(drawing.strokes().size(), 35 - SignatureDrawing::kMaxUndoSteps + 1);
}

TEST(SignatureDrawingTest, PngHasOnePixelPerLogicalPixelOnTransparency) {
  SignatureDrawing drawing(QColor(0, 0, 255), 3);
  drawStroke(drawing, {10, 20}, {50, 20});
  const QImage image = decode(drawing.toPng(QSize(120, 80)));
  ASSERT_EQ(image.size(), QSize(120, 80));
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  // Halfway along the line from x 10 to x 50 at y 20, so the pen covers this pixel fully and the
  // colour comes out unblended.
  EXPECT_EQ(image.pixelColor(30, 20).blue(), 255);
  EXPECT_EQ(image.pixelColor(30, 20).alpha(), 255);
  EXPECT_EQ(qAlpha(image.pixel(30, 60)), 0);

  SignatureDrawing empty;
  const QImage blank = decode(empty.toPng(QSize(40, 30)));
  ASSERT_EQ(blank.size(), QSize(40, 30));
  EXPECT_EQ(qAlpha(blank.pixel(20, 15)), 0);
  // An invalid size gives no bytes at all, unlike an empty drawing of a valid size, which gives a
  // blank image.
  EXPECT_TRUE(empty.toPng(QSize()).isEmpty());
}

TEST(SignatureDrawingTest, PaintShowsFinishedStrokesAndTheGrowingOne) {
  SignatureDrawing drawing(Qt::black, 4);
  drawStroke(drawing, {5, 5}, {5, 40});
  drawing.beginStroke({30, 5});
  drawing.extendStroke({30, 40});

  QImage canvas(QSize(60, 60), QImage::Format_ARGB32_Premultiplied);
  auto paint = [&] {
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    drawing.paint(painter, canvas.size());
  };
  paint();
  EXPECT_EQ(canvas.pixelColor(5, 20), QColor(Qt::black));
  EXPECT_EQ(canvas.pixelColor(30, 20), QColor(Qt::black));

  // A move repaints its new segment only, over what is painted already.
  drawing.extendStroke({50, 40});
  const QRectF grown = drawing.unpaintedArea();
  EXPECT_TRUE(grown.contains(QPointF(40, 40)));
  EXPECT_FALSE(grown.contains(QPointF(30, 10)));
  {
    QPainter painter(&canvas);
    drawing.paint(painter, canvas.size(), true);
  }
  EXPECT_EQ(canvas.pixelColor(40, 40), QColor(Qt::black));
  // The segment just painted is 20 long, so a width below 12 shows that it no longer counts as
  // unpainted.
  EXPECT_TRUE(drawing.unpaintedArea().isEmpty() || drawing.unpaintedArea().width() < 12);

  drawing.endStroke();
  // The ended stroke is one step however often it was extended, so one undo removes both of its
  // segments.
  drawing.undo();
  paint();
  EXPECT_EQ(canvas.pixelColor(5, 20), QColor(Qt::black));
  EXPECT_EQ(canvas.pixelColor(30, 20), QColor(Qt::white));
}

}  // namespace
}  // namespace morvik::signature
