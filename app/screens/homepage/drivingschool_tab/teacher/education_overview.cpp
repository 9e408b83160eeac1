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

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace morvik {

namespace {

QString lookedUp(const char* german) { return QCoreApplication::translate("EducationOverview", german); }

QString stepType(const EducationPathStep& step) {
  return step.edges.educationPathStepType ? step.edges.educationPathStepType->type : QString();
}

EducationOverviewRow invoiceRow(const Invoice& invoice) {
  const QString date =
      invoice.invoiceDate ? formatDateToLocalString(invoice.invoiceDate->toLocal(), u"de"_qs) : QString();
  return {u"invoice"_qs, invoice.invoiceNumber.value_or(models::Text()),
          date + u" - "_qs + formatEuro(invoice.paidAmount) + u" / "_qs + formatEuro(invoice.totalPriceGross), {}, false,
          false};
}

}  // namespace

QString ageText(std::optional<qint64> years, std::optional<qint64> months) {
  QStringList parts;
  if (years.value_or(0) > 0) parts << QString::number(*years) + u' ' + (*years == 1 ? lookedUp("Jahr") : lookedUp("Jahre"));
  if (months.value_or(0) > 0)
    parts << QString::number(*months) + u' ' + (*months == 1 ? lookedUp("Monat") : lookedUp("Monate"));
  return parts.isEmpty() ? u"?"_qs : parts.join(u' ');
}

QString hoursText(std::optional<qint64> minutes) {
  QString text = QString::number(double(minutes.value_or(0)) / 60.0, 'f', 1).replace(u'.', u',');
  if (text.endsWith(u",0"_qs)) text.chop(2);
  return text;
}

QString stepToValidate(const EducationPathStep& step) {
  const QString type = stepType(step);
  if (type == u"minimum_age"_qs) return ageText(step.minimumAgeYears, step.minimumAgeMonths);
  if (type == u"document_hand_in"_qs)
    return step.edges.documentType ? step.edges.documentType->type.value_or(models::Text()) : QString();
  if (type == u"course"_qs) return hoursText(step.courseLessonAmount) + u'h';
  return {};
}

bool hasAllRequiredSteps(const std::vector<EducationPathStep>& definitionSteps, const EducationPathStep& step) {
  QList<qint64> required;
  for (const EducationPathStep& requirement : step.edges.requiredSteps) required << requirement.number;
  return std::all_of(definitionSteps.begin(), definitionSteps.end(), [&](const EducationPathStep& other) {
    return !required.contains(other.number) || EducationPathStepExtension::isDone(other);
  });
}

std::vector<EducationOverviewRow> educationOverviewRows(const Purchase& purchase) {
  std::vector<EducationOverviewRow> invoices;
  for (const Invoice& invoice : purchase.edges.invoices)
    if (InvoiceExtension::isOpen(invoice)) invoices.push_back(invoiceRow(invoice));
  std::vector<EducationOverviewRow> rows;
  for (const PurchaseOffering& position : purchase.edges.purchaseOfferings) {
    if (!position.edges.offering) continue;
    for (const EducationPath& path : position.edges.offering->edges.educationPaths) {
      for (const EducationPathDefinition& definition : path.edges.educationPathDefinitions) {
        if (!invoices.empty()) {
          rows.push_back({u"invoices"_qs, lookedUp("Offene Rechnungen"), {}, {}, false, false});
          rows.insert(rows.end(), invoices.begin(), invoices.end());
        }
        rows.push_back({u"path"_qs, path.name, {}, {}, false, false});
        const auto& steps = definition.edges.educationPathSteps.items();
        for (const EducationPathStep& step : steps) {
          const bool done = EducationPathStepExtension::isDone(step);
          rows.push_back({u"step"_qs, EducationPathStepExtension::shownDesignation(step), stepToValidate(step),
                          stepType(step), done, !done && hasAllRequiredSteps(steps, step)});
        }
      }
    }
  }
  return rows;
}

}  // namespace morvik
