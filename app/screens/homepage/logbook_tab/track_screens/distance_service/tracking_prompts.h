#pragma once
// What the drive recorder shows the learner: the location dialogs, the leaving-Austria warning
// and failures for the central error dialog.

#include <QCoroTask>

#include <exception>
#include <functional>

namespace morvik {

class TrackingPrompts {
 public:
  virtual ~TrackingPrompts() = default;
  // "Standortzugriff für Fahrtenbuch"; true when it was closed by "Verstanden".
  virtual QCoro::Task<bool> explainLocationAccess() = 0;
  // "Standortberechtigung blockiert"; true when "Einstellungen öffnen" was chosen.
  virtual QCoro::Task<bool> locationBlocked() = 0;
  // "Du verlässt Österreich!" with its one option "ok"; returns at once.
  virtual void leavingAustria(std::function<void()> ok) = 0;
  virtual void showFailure(std::exception_ptr failure) = 0;
};

}  // namespace morvik
