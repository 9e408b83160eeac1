#include "intl_setup.h"

#include "intl_change_builder.h"
#include "intl_config.h"
#include "intl_localizations.h"
#include "intl_translator.h"

#include <QCoreApplication>
#include <QQmlEngine>

void initLocalization(QQmlEngine& engine) {
  static IntlConfig* config = nullptr;
  if (!config) {
    // Lives until the process ends, like the state the lookup reads.
    config = new IntlConfig;
    IntlLocalizations::init(*config);
    QCoreApplication::installTranslator(new IntlTranslator(QCoreApplication::instance()));
  }
  new IntlChangeBuilder([&engine](const IntlLocale&) { engine.retranslate(); }, &engine);
}
