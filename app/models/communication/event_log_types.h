#pragma once

#include <QStringView>

// The kinds of event-log entry the learner's app posts and asks for.
namespace EventLogTypes {

// The feedback dialog or page was shown; the dialog is offered only while none is logged.
inline constexpr QStringView feedbackDialogAppeared = u"feedback_dialog_appeared";

}  // namespace EventLogTypes
