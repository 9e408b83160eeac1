/*
 * Queues the benchmark run as a zero-delay timer, so it starts only once exec() is processing
 * events, and quits the loop when the run returns.
 */
#include "event_loop_main.h"

#include <QCoreApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

int runBenchmarksInEventLoop(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QTimer::singleShot(0, [] {
    benchmark::RunSpecifiedBenchmarks();
    QCoreApplication::quit();
  });
  const int status = QCoreApplication::exec();
  benchmark::Shutdown();
  return status;
}
