// What a page at rest costs per frame: the goal tab's wave header drawn for 300 frames beside a
// bare Qt Quick window that animates one rectangle for 300 frames, each on this thread's CPU
// clock. The ratio is the header's cost over the least a moving frame costs.

#include "side_by_side.h"

#include <benchmark/benchmark.h>

#include <QAnimationDriver>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>

#include <cstdio>
#include <memory>

namespace {

constexpr int kFrames = 300;

// Moves every animation on by one frame of 60 Hz at each step, whatever the clock says, so that
// both scenes draw the same moving frames however long a frame takes.
class FrameStepDriver : public QAnimationDriver {
 public:
  void step() {
    elapsed_ += 16;
    advance();
  }
  qint64 elapsed() const override { return elapsed_; }

 private:
  qint64 elapsed_ = 0;
};

FrameStepDriver& frameStep() {
  static FrameStepDriver* driver = [] {
    auto* created = new FrameStepDriver;
    created->install();
    return created;
  }();
  return *driver;
}

constexpr char kWaveHeader[] = R"(
import QtQuick
import Nuvra.Widgets
BaseWaveScreen { anchors.fill: parent }
)";

constexpr char kBareRectangle[] = R"(
import QtQuick
Item {
    anchors.fill: parent
    Rectangle {
        width: 200; height: 120; color: "teal"
        NumberAnimation on x { from: 0; to: 1000; duration: 6000; loops: Animation.Infinite }
    }
}
)";

// A window of the header's width with the scene in it, drawn frame by frame.
class Scene {
 public:
  Scene(QQmlEngine& engine, const char* qml) {
    window_.resize(1280, 400);
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/bench/Scene.qml")));
    root_.reset(qobject_cast<QQuickItem*>(component.create()));
    if (!root_) {
      std::fprintf(stderr, "idle_frame: %s\n", qPrintable(component.errorString()));
      return;
    }
    root_->setParentItem(window_.contentItem());
    window_.show();
  }
  bool valid() const { return root_ != nullptr; }
  // Moves the animations on by a frame, then draws it.
  void drawFrame() {
    frameStep().step();
    QCoreApplication::processEvents();
    window_.grabWindow();
  }

 private:
  QQuickWindow window_;
  std::unique_ptr<QQuickItem> root_;
};

void BM_IdleFrame(benchmark::State& state) {
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  Scene header(engine, kWaveHeader);
  Scene bare(engine, kBareRectangle);
  if (!header.valid() || !bare.valid()) {
    state.SkipWithError("a scene could not be built");
    return;
  }
  const int frames = int(state.range(0));
  Runs headerRuns, bareRuns, ratios;
  for (auto _ : state) {
    const double headerSeconds = cpuSecondsOf([&] { for (int i = 0; i < frames; ++i) header.drawFrame(); });
    const double bareSeconds = cpuSecondsOf([&] { for (int i = 0; i < frames; ++i) bare.drawFrame(); });
    state.SetIterationTime(headerSeconds);
    headerRuns.add(headerSeconds);
    bareRuns.add(bareSeconds);
    ratios.add(headerSeconds / bareSeconds);
  }
  state.counters["header_ms"] = headerRuns.median() * 1000;
  state.counters["bare_ms"] = bareRuns.median() * 1000;
  state.counters["ratio"] = ratios.median();  // goal: at most 3
}
BENCHMARK(BM_IdleFrame)->Arg(kFrames)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
// The CTest pass only shows that both scenes build and draw.
BENCHMARK(BM_IdleFrame)->Arg(10)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  QQuickStyle::setStyle(QStringLiteral("Material"));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
