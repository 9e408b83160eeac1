#pragma once

#include <QCoroTask>

namespace morvik::storage {

class PreferenceStore;

// Moves the keys of older versions to their current names, once: when "migration_version" is
// below 1, or absent while an old key is present. Always leaves "migration_version" written.
QCoro::Task<> runPreferenceMigration(PreferenceStore& store);

}  // namespace morvik::storage
