/*
 * Hands QML calls on to the free functions for error classification, avatar texts and version
 * checks, and does the colour arithmetic itself. Failures from the LateFailures instance leave as
 * this object's own signal. The object keeps no state of its own.
 */
#include "widget_support.h"

#include "avatar_text.h"
#include "error_classification.h"
#include "late_failures.h"
#include "provider/exam.h"
#include "provider/public_learning.h"
#include "utils/config/app_version.h"
#include "windows_version.h"

#include <QLoggingCategory>

#include <cmath>

namespace morvik {
namespace {

Q_LOGGING_CATEGORY(lcErrors, "morvik.widgets.errors")

double linear(double channel) {
  // Turns an sRGB channel from 0 to 1 into linear light; near black the curve is a straight line.
  // A channel of 0.5 gives about 0.214.
  return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

WidgetSupport::WidgetSupport(QObject* parent) : QObject(parent) {
  connect(&LateFailures::instance(), &LateFailures::failed, this, &WidgetSupport::lateFailure);
}

bool WidgetSupport::examActivated() { return Exam::activated(); }
bool WidgetSupport::publicLearning() { return PublicLearning::active(); }

// The morvik:: prefix is needed here and below: the bare name would find the member function and
// not the free one.
QString WidgetSupport::operatingSystemVersion() const { return morvik::operatingSystemVersion(); }

QString WidgetSupport::versionText() const {
  return QStringLiteral("Version: %1\nBuild: %2").arg(appVersionNumber(), appBuildNumber());
}

QVariantMap WidgetSupport::classifyFailure(const QVariantMap& failure, const QList<int>& callerHandlerStatuses) const {
  const FailureReport report = FailureReport::fromVariant(failure);
  // Logged for request failures alone; -1 stands for a missing response or status.
  if (report.type == FailureReport::Type::requestFailure)
    qCDebug(lcErrors).noquote() << failure.value("path").toString() << "resulted in"
                                << (report.hasResponse && report.status ? *report.status : -1) << ":" << report.text;
  return morvik::classifyFailure(report, callerHandlerStatuses).toVariant();
}

QString WidgetSupport::getInitials(const QString& name) const { return morvik::getInitials(name); }

QColor WidgetSupport::nameToColor(const QString& name) const { return morvik::nameToColor(name); }

bool WidgetSupport::isWindows11(const QString& osVersion) const { return morvik::isWindows11(osVersion); }

double WidgetSupport::luminance(const QColor& color) const {
  // The weights add up to 1, so black gives 0 and white gives 1.
  return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

QColor WidgetSupport::blend(const QColor& a, const QColor& b, double opacityOfA) const {
  const auto mix = [opacityOfA](double x, double y) { return x * opacityOfA + y * (1 - opacityOfA); };
  // The stored channels are mixed without linearising them, and alpha comes from b alone. With
  // opacityOfA 0.25, a channel of 1 over 0 gives 0.25.
  return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()), b.alphaF());
}

}  // namespace morvik

#include "moc_widget_support.cpp"
