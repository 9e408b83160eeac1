// The store's derived queries: they answer from the current fields and never send anything,
// except the event-log question, which asks the back-end.

#include "api_provider.h"

#include "api_provider_support.h"

#include "intl_localizations.h"
#include "models/communication/event_log_types.h"
#include "models/core/designation_lookup.h"
#include "models/core/language_choice.h"
#include "models/v2_driving_school.h"
#include "models/v2_image.h"
#include "models/v2_question_catalog_version.h"
#include "models/v2_white_label.h"
#include "utils/themes/material_bridge.h"
#include "utils/themes/theme_builders.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace morvik {

// Worked out on each call and not stored, so a new locale or language list counts at once. Callers
// such as ApiProviderQml::read check the result for null.
const V2Language* ApiProvider::language() const {
  return LanguageChoice::currentLanguage(languages_, IntlLocalizations::locale().languageCode);
}

std::optional<QString> ApiProvider::localize(const ModelMap<QString, QString>& designations) const {
  return DesignationLookup::localize(designations, language());
}

std::optional<QString> ApiProvider::localizeOld(const RelationList<Localization>& localizations) const {
  return DesignationLookup::localizeOld(localizations, language());
}

// The school's list decides first, the restriction second. Without a learner or a school every
// feature is off, for employees too.
bool ApiProvider::isFeatureEnabled(const MappedFeature& feature) const {
  if (!student_ || !student_->drivingSchool || !feature.isListedIn(student_->drivingSchool->features)) return false;
  if (!feature.restriction) return true;
  switch (*feature.restriction) {
    case MappedFeatureRestriction::student:
      return true;  // a learner is loaded
    case MappedFeatureRestriction::employee:
      return isEmployee();
  }
  // Reached only by a value outside the enumeration, which leaves the feature off.
  return false;
}

// An empty list gives false.
bool ApiProvider::isAnyFeatureEnabled(const std::vector<MappedFeature>& features) const {
  return std::any_of(features.begin(), features.end(), [this](const MappedFeature& f) { return isFeatureEnabled(f); });
}

bool ApiProvider::isEmployee() const { return user_ && user_->edges.employee != nullptr; }

// Each link from learner to logo may be absent; a gap at any of them gives an empty string, which
// ApiProviderQml::read turns into an empty address.
QString ApiProvider::learnerSchoolLogo() const {
  const V2DrivingSchool* school = student_ ? student_->drivingSchool.get() : nullptr;
  const V2WhiteLabel* label = school ? school->whiteLabel.get() : nullptr;
  return label && label->logo ? label->logo->url : QString();
}

// Null means that there is no scheme to apply, and the theme builders then get an empty one. The
// pointer leads into the store's own fields, so use it at once and do not keep it across a change
// of the learner or the restored schemes.
const V2ColorScheme* ApiProvider::themeScheme(Brightness brightness, bool whitelabel) const {
  if (!whitelabel) return nullptr;
  const bool light = brightness == Brightness::light;
  // With no learner loaded the restored schemes stand in, each brightness on its own: one may be
  // there while the other is missing.
  if (!student_) {
    const std::optional<V2ColorScheme>& restored = light ? whiteLabelLightColorScheme_ : whiteLabelDarkColorScheme_;
    return restored ? &*restored : nullptr;
  }
  // While a learner is loaded only the school's white label counts.
  const V2WhiteLabel* label = student_->drivingSchool ? student_->drivingSchool->whiteLabel.get() : nullptr;
  if (!label) return nullptr;
  return light ? label->lightColorScheme.get() : label->darkColorScheme.get();
}

AppTheme ApiProvider::lightTheme(const QString& fontFamily, bool whitelabel) const {
  std::optional<ColorScheme> scheme;
  if (const V2ColorScheme* v2 = themeScheme(Brightness::light, whitelabel))
    scheme = V2MaterialBridge::toMaterial(v2->toJson(), Brightness::light);
  return buildLightTheme(scheme, fontFamily);
}

AppTheme ApiProvider::darkTheme(const QString& fontFamily, bool oled, bool whitelabel) const {
  std::optional<ColorScheme> scheme;
  if (const V2ColorScheme* v2 = themeScheme(Brightness::dark, whitelabel))
    scheme = V2MaterialBridge::toMaterial(v2->toJson(), Brightness::dark);
  return buildDarkTheme(scheme, fontFamily, oled);
}

// One catalogue with two versions is enough; catalogues with a single version leave nothing to
// choose, and an empty set gives false.
bool ApiProvider::canDecideQuestionCatalogVersion() const {
  return std::any_of(questionCatalogs_->begin(), questionCatalogs_->end(),
                     [](const V2QuestionCatalog& catalog) { return catalog.versions.size() > 1; });
}

bool ApiProvider::isReviewDialogEnabled() const { return isFeatureEnabled(MappedFeature::appReviewDialog); }

// The desktop has no store review prompt.
Task<void> ApiProvider::showReviewDialog() { co_return; }

// The dialog is due only when the log surely has no entry for it; if the question fails for
// another reason, the dialog stays away.
Task<bool> ApiProvider::shouldShowFeedbackDialog() {
  co_return !co_await hasEventLogEntry(EventLogTypes::feedbackDialogAppeared.toString());
}

// The type is taken by value because it is still needed for the log messages after the wait.
Task<bool> ApiProvider::hasEventLogEntry(QString eventType) {
  // Only a definite "not found" says the event never happened; any other doubt counts as seen,
  // so that a prompt is not shown twice.
  try {
    co_await getV2StudentEventLogEntryLastOccurrence(eventType);
  } catch (const net::RequestException& failure) {
    qCDebug(lcApiProvider) << "last" << eventType << "event:" << failure.what();
    // A status of 404 gives false, while a 500, for example, gives true.
    co_return failure.statusCode() != 404;
  } catch (const std::exception& failure) {
    qCDebug(lcApiProvider) << "last" << eventType << "event:" << failure.what();
  }
  co_return true;
}

}  // namespace morvik
