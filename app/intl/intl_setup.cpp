#include "intl_setup.h"

#include "intl_change_builder.h"
#include "intl_config.h"
#include "intl_localizations.h"
#include "intl_translator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>

namespace {

// Qt's own texts (standard buttons and the like) follow the language too; German needs this
// as much as the others, since Qt's source texts are English.
void loadQtTexts(QTranslator& qtTexts, const IntlLocale& locale) {
  QCoreApplication::removeTranslator(&qtTexts);
  if (qtTexts.load(QLocale(locale.languageCode), QStringLiteral("qt"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qtTexts);
}

}  // namespace

void initLocalization(QQmlEngine& engine) {
  static IntlConfig* config = nullptr;
  if (!config) {
    // Lives until the process ends, like the state the lookup reads.
    config = new IntlConfig;
    IntlLocalizations::init(*config);
    auto* qtTexts = new QTranslator(QCoreApplication::instance());
    IntlLocalizations::stream().listen(qtTexts, [qtTexts](const IntlLocale& locale) { loadQtTexts(*qtTexts, locale); });
    QCoreApplication::installTranslator(new IntlTranslator(QCoreApplication::instance()));
  }
  new IntlChangeBuilder([&engine](const IntlLocale&) { engine.retranslate(); }, &engine);
}
