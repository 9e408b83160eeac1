#pragma once

// Runs the registered benchmarks from inside a running Qt event loop, where the app's reads
// run: the model reader keeps its large parse buffers between reads only there.
int runBenchmarksInEventLoop(int argc, char** argv);
