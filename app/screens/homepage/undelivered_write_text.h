#pragma once
// What the offline notice says of a write that will never arrive: what it was, when it was
// made and why it will not arrive, in the current language.

#include "utils/networking/queued_request.h"

#include <QString>

namespace morvik {

QString undeliveredWriteText(const net::UndeliveredWrite& write);

}  // namespace morvik
