#pragma once
// Feedback is sent after its dialog or page has closed, so the sending outlives them: this one
// process-wide sender runs each request, and the root view hands its failures to the central
// error dialog. The appearance events go out from here too, not awaited.

#include "feedback_rules.h"
#include "widgets/nuvra/action_controller.h"

#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace morvik {

class FeedbackSubmissions : public morvik::ActionController {  // qualified for the QML type registrar
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  FeedbackSubmissions(ApiProvider& store, FeedbackEffects effects, QObject* parent = nullptr);
  static FeedbackSubmissions& instance();
  static FeedbackSubmissions* create(QQmlEngine*, QJSEngine*);

  ApiProvider& store() const { return store_; }

  // Starts sending; a second one may start while the first still runs.
  void submit(FeedbackResult result);
  // Its outcome is not observed; a failure is only logged.
  void recordAppearance();

 private:
  static QCoro::Task<> recordAppearanceQuietly(ApiProvider* store);

  ApiProvider& store_;
  FeedbackEffects effects_;
};

}  // namespace morvik
