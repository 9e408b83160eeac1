/*
 * Forwards the shared library's entry to the static library's append.
 */
#include "relation_list_edit.h"

namespace relation_probe {

void appendChildThroughLibrary(RelationList<Node>& list, Node child) { appendChild(list, std::move(child)); }

}  // namespace relation_probe
