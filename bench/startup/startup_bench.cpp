// Time from process start to the first drawn frame: Morvik with the app library's root view,
// against a bare Qt Quick window program in the same run. The ratio is the host's overhead.

#include "side_by_side.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Milliseconds until the program reports its first frame; negative when it never does.
double millisecondsToFirstFrame(const QString& program) {
  QTemporaryDir home;  // no exam marker, no lock of another instance
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", home.path());
  environment.insert("XDG_DATA_HOME", home.filePath("data"));
  environment.insert("XDG_RUNTIME_DIR", home.path());
  environment.insert("QT_LOGGING_RULES", "morvik.host.engine.debug=true");
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::SeparateChannels);
  process.setStandardOutputFile(QProcess::nullDevice());

  QElapsedTimer timer;
  timer.start();
  process.setReadChannel(QProcess::StandardError);
  process.start(program, {});
  double elapsed = -1;
  QByteArray output;
  while (process.waitForReadyRead(30000)) {
    output += process.readAllStandardError();
    if (output.contains("first frame")) {
      elapsed = timer.nsecsElapsed() / 1e6;
      break;
    }
  }
  process.kill();
  process.waitForFinished();
  if (elapsed < 0) std::fprintf(stderr, "%s: no first frame\n%s\n", qPrintable(program), output.constData());
  return elapsed;
}

// Each iteration starts both programs in turn; the figures are the medians over the
// iterations, so that one start slowed by the machine does not decide them.
void BM_StartupToFirstFrame(benchmark::State& state) {
  Runs morvikRuns, bareRuns, ratios;
  for (auto _ : state) {
    const double morvik = millisecondsToFirstFrame(QStringLiteral(MORVIK_PROGRAM));
    const double bare = millisecondsToFirstFrame(QStringLiteral(BARE_PROGRAM));
    if (morvik < 0 || bare < 0) {
      state.SkipWithError("a program drew no frame");
      return;
    }
    state.SetIterationTime(morvik / 1000);
    morvikRuns.add(morvik);
    bareRuns.add(bare);
    ratios.add(morvik / bare);
  }
  state.counters["morvik_ms"] = morvikRuns.median();
  state.counters["bare_ms"] = bareRuns.median();
  state.counters["ratio"] = ratios.median();  // goal: at most 1.5
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
