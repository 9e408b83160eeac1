/*
 * Toggles one key in a copy of the list; removeOne tells whether it was there.
 */
#include "ordered_choices.h"

namespace morvik {

QStringList toggledChoice(QStringList chosen, const QString& key) {
  if (!chosen.removeOne(key)) chosen << key;
  return chosen;
}

}  // namespace morvik
