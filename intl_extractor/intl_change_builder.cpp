/*
 * Listens on the shared stream; if a locale is already known, the builder runs inside the
 * constructor.
 */
#include "intl_change_builder.h"

#include "intl_localizations.h"

IntlChangeBuilder::IntlChangeBuilder(Builder builder, QObject* parent) : QObject(parent) {
  IntlLocalizations::stream().listen(this, std::move(builder));
}

#include "moc_intl_change_builder.cpp"
