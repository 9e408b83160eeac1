#pragma once
// The start decision's seam bound to the process: the store, preferences, exam mode, the
// account service, push, localisation, the root navigator and the dialog bridge.

#include "start_decision_services.h"

#include <QObject>

#include <memory>

namespace morvik {

class Navigator;

// Tells when the root stack has changed.
class RouteWatch : public QObject {
  Q_OBJECT
 public:
  explicit RouteWatch(Navigator* navigator);
 signals:
  void changed();
};

std::shared_ptr<StartDecisionServices> processStartServices();

}  // namespace morvik
