#pragma once

#include "models/node.h"

// Code built the way the app's screens are: in a static library inside a shared one that keeps
// the library's symbols to itself (app.so's --exclude-libs,ALL), so that it holds its own copies
// of the model runtime's inline functions and their constants.
namespace relation_probe {
// Appends `child` to `list` through the probe's own copy of RelationList<Node>::edit().
void appendChild(RelationList<Node>& list, Node child);
// The same, through the shared library's entry, as a caller outside it reaches the code.
void appendChildThroughLibrary(RelationList<Node>& list, Node child);
}  // namespace relation_probe
