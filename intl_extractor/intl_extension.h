#pragma once

#include <QString>
#include <QVariantMap>

// What screens call: the German source text in the current language.
namespace IntlExtension {
QString intl(const QString& text, const QVariantMap& params = {});
}
