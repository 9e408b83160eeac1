#pragma once
// The services the root view's start effects use in the running program.

#include "start_effect_services.h"

namespace morvik {

// The process's connectivity, offline queue, cached schemes, store and event-loop timer; no
// help configuration yet.
StartEffectServices processStartEffectServices();

}  // namespace morvik
