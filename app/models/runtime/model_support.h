#pragma once

// What every generated model header includes: the member types of model records. Kept free
// of the parser and of the JSON library's full header.

#include "date_time.h"
#include "json_text.h"
#include "model_enum.h"
#include "model_map.h"
#include "relation_list.h"
#include "text.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace models {
class JsonValue;
}
