/*
 * Flattens a purchase into the rows of the teacher's page: headings, open invoices, path names and
 * steps all share one row type and are told apart by their kind. educationOverviewRows() walks
 * from the purchase's offerings through paths and definitions to the steps, and the smaller
 * functions supply each row's text and state. Nothing is stored between calls.
 */
#include "education_overview.h"

#include "models/commerce/invoice_extension.h"
#include "models/document_type.h"
#include "models/education/education_path_step_extension.h"
#include "models/education_path.h"
#include "models/education_path_definition.h"
#include "models/education_path_step.h"
#include "models/education_path_step_type.h"
#include "models/invoice.h"
#include "models/offering.h"
#include "models/purchase.h"
#include "models/purchase_offering.h"
#include "utils/formats/text_formats.h"

#include "intl_localizations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace morvik {

namespace {

// The German text is itself the lookup key, so changing it here loses its translation until the
// catalogue follows.
QString lookedUp(const char* german) { return QCoreApplication::translate("EducationOverview", german); }

QString stepType(const EducationPathStep& step) {
  return step.edges.educationPathStepType ? step.edges.educationPathStepType->type : QString();
}

EducationOverviewRow invoiceRow(const Invoice& invoice) {
  const QString language = IntlLocalizations::locale().languageCode;
  const QString date =
      invoice.invoiceDate ? formatDateToLocalString(invoice.invoiceDate->toLocal(), language) : QString();
  // The subtitle reads date, paid amount, total, as in "date - paid / total". An invoice without a
  // number gets an empty title.
  return {u"invoice"_qs, invoice.invoiceNumber.value_or(models::Text()),
          date + u" - "_qs + formatMoney(invoice.paidAmount, language) + u" / "_qs +
              formatMoney(invoice.totalPriceGross, language),
          {}, false, false};
}

}  // namespace

QString ageText(std::optional<qint64> years, std::optional<qint64> months) {
  QStringList parts;
  // A part that is absent, 0 or negative is left out; the test also guarantees that *years holds a
  // value. For 0 years and 6 months only the months are shown.
  if (years.value_or(0) > 0) parts << IntlLocalizations::i18nPlural(u"{amount} Jahre"_qs, *years, {{u"amount"_qs, *years}});
  if (months.value_or(0) > 0)
    parts << IntlLocalizations::i18nPlural(u"{amount} Monate"_qs, *months, {{u"amount"_qs, *months}});
  return parts.isEmpty() ? u"?"_qs : parts.join(u' ');
}

QString hoursText(std::optional<qint64> minutes) {
  // Absent minutes count as 0. The division is in double so that part hours survive: 90 / 60 gives
  // 1.5, not 1.
  return formatOneDecimal(double(minutes.value_or(0)) / 60.0, IntlLocalizations::locale().languageCode);
}

QString stepToValidate(const EducationPathStep& step) {
  const QString type = stepType(step);
  if (type == u"minimum_age"_qs) return ageText(step.minimumAgeYears, step.minimumAgeMonths);
  if (type == u"document_hand_in"_qs)
    return step.edges.documentType ? step.edges.documentType->type.value_or(models::Text()) : QString();
  // The course amount is taken as minutes: 840 / 60 = 14, shown as "14h".
  if (type == u"course"_qs) return hoursText(step.courseLessonAmount) + u'h';
  return {};
}

bool hasAllRequiredSteps(const std::vector<EducationPathStep>& definitionSteps, const EducationPathStep& step) {
  QList<qint64> required;
  for (const EducationPathStep& requirement : step.edges.requiredSteps) required << requirement.number;
  return std::all_of(definitionSteps.begin(), definitionSteps.end(), [&](const EducationPathStep& other) {
    // Steps are matched by number, not by id. Steps that are not required pass at once, and a
    // required number that no step of this definition bears does not block.
    return !required.contains(other.number) || EducationPathStepExtension::isDone(other);
  });
}

std::vector<EducationOverviewRow> educationOverviewRows(const Purchase& purchase) {
  std::vector<EducationOverviewRow> invoices;
  // Collected once, ahead of the walk, because the same invoices are repeated for each definition.
  for (const Invoice& invoice : purchase.edges.invoices)
    if (InvoiceExtension::isOpen(invoice)) invoices.push_back(invoiceRow(invoice));
  std::vector<EducationOverviewRow> rows;
  for (const PurchaseOffering& position : purchase.edges.purchaseOfferings) {
    if (!position.edges.offering) continue;
    for (const EducationPath& path : position.edges.offering->edges.educationPaths) {
      for (const EducationPathDefinition& definition : path.edges.educationPathDefinitions) {
        // Placed inside the definition loop: a purchase with two definitions shows its open
        // invoices twice, and one without any definition yields no rows at all, invoices included.
        if (!invoices.empty()) {
          rows.push_back({u"invoices"_qs, lookedUp("Offene Rechnungen"), {}, {}, false, false});
          rows.insert(rows.end(), invoices.begin(), invoices.end());
        }
        rows.push_back({u"path"_qs, path.name, {}, {}, false, false});
        const auto& steps = definition.edges.educationPathSteps.items();
        for (const EducationPathStep& step : steps) {
          const bool done = EducationPathStepExtension::isDone(step);
          // Done and reachable exclude each other. Say step 1 is done, step 2 requires 1 and step
          // 3 requires 2: step 1 is done, step 2 is reachable, and step 3 is neither.
          rows.push_back({u"step"_qs, EducationPathStepExtension::shownDesignation(step), stepToValidate(step),
                          stepType(step), done, !done && hasAllRequiredSteps(steps, step)});
        }
      }
    }
  }
  return rows;
}

}  // namespace morvik
