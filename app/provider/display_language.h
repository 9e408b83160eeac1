#pragma once
// The language the app shows is kept in the preferences too, so that a start shows it at once,
// before the learner's record (which still decides once it is read) has arrived.

#include <QCoroTask>
#include <QString>

#include <optional>

namespace morvik::DisplayLanguage {

// The language kept last, if it is one the app has; from the first call on, every language the
// app chooses (not the system's) is kept.
QCoro::Task<std::optional<QString>> restore();

}  // namespace morvik::DisplayLanguage
