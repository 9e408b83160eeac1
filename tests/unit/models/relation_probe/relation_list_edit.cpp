/*
 * Defines the child append in the probe library's own code.
 */
#include "relation_list_edit.h"

namespace relation_probe {

void appendChild(RelationList<Node>& list, Node child) { list.edit().push_back(std::move(child)); }

}  // namespace relation_probe
