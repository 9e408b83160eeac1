// Signatures, each beside its yardstick in the same run: the pad mirror's painting of 5,000 pen
// points against one polyline through them, and the drawing screen's repaint for one pointer
// move over 200 finished strokes against painting that move's segment alone.

#include "fixture_random.h"

#include "coordinate_painting.h"
#include "signature_drawing.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using morvik::signature::SignatureDrawing;

// A pen's trail in pad units (640 x 200): small steps, a jump to a new stroke now and then.
QList<QPointF> penPoints(int count) {
  FixtureRandom random(55);
  QList<QPointF> points;
  QPointF at(20, 100);
  for (int i = 0; i < count; ++i) {
    if (i % 250 == 0) at = QPointF(random.integer(10, 600), random.integer(20, 180));
    at += QPointF(random.integer(-3, 3), random.integer(-3, 3));
    points.append(at);
  }
  return points;
}

QImage canvas() {
  QImage image(QSize(800, 250), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  return image;
}

void BM_CoordinatePainter5000(benchmark::State& state) {
  const QList<QPointF> points = penPoints(5000);
  QImage image = canvas();
  for (auto _ : state) {
    QPainter painter(&image);
    morvik::signature::paintCoordinates(painter, points, 800.0 / 640.0, 20);
  }
}
BENCHMARK(BM_CoordinatePainter5000);

void BM_OnePolyline5000(benchmark::State& state) {
  const QList<QPointF> points = penPoints(5000);
  QImage image = canvas();
  for (auto _ : state) {
    QPainter painter(&image);
    painter.scale(800.0 / 640.0, 800.0 / 640.0);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points.constData(), int(points.size()));
  }
}
BENCHMARK(BM_OnePolyline5000);

// 200 finished strokes and one growing; every iteration is one move and the repaint of the
// area it grew by, as the drawing area asks for it.
void BM_RepaintOneMoveOver200Strokes(benchmark::State& state) {
  SignatureDrawing drawing(Qt::blue, 3);
  FixtureRandom random(7);
  for (int stroke = 0; stroke < 200; ++stroke) {
    drawing.beginStroke(QPointF(random.integer(0, 780), random.integer(0, 230)));
    for (int i = 0; i < 20; ++i) drawing.extendStroke(QPointF(random.integer(0, 780), random.integer(0, 230)));
    drawing.endStroke();
  }
  QImage image = canvas();
  drawing.beginStroke(QPointF(100, 100));
  {
    QPainter painter(&image);
    drawing.paint(painter, image.size());  // the finished strokes' picture is made once
  }
  qreal x = 100;
  for (auto _ : state) {
    x = x < 700 ? x + 1 : 100;
    drawing.extendStroke(QPointF(x, 100));
    QPainter painter(&image);
    painter.setClipRect(drawing.unpaintedArea());
    drawing.paint(painter, image.size(), true);
  }
}
BENCHMARK(BM_RepaintOneMoveOver200Strokes);

void BM_PaintOneSegment(benchmark::State& state) {
  QImage image = canvas();
  qreal x = 100;
  for (auto _ : state) {
    x = x < 700 ? x + 1 : 100;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::blue, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(x - 1, 100), QPointF(x, 100));
  }
}
BENCHMARK(BM_PaintOneSegment);

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
