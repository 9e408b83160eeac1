#pragma once
// Runs the start-up steps in order inside one failure guard. A failure of a synchronous or an
// awaited step skips the rest and is returned as its text; a failure of a step that is not
// awaited only ends that step (with a log line). The steps of runAfterFirstFrame wait until
// the view that runStartup made possible has drawn its first frame; their failure is returned
// the same way.

#include "startup_steps.h"

#include <QString>

#include <optional>

namespace morvik {

QCoro::Task<std::optional<QString>> runStartup(StartupSteps& steps);
QCoro::Task<std::optional<QString>> runAfterFirstFrame(StartupSteps& steps);

}  // namespace morvik
