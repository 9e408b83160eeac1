#include "intl_translator.h"

#include "intl_localizations.h"

#include <QThread>

namespace {

// Qt's own texts come with its class names as context ("QPlatformTheme"). They are English and
// not ours: reporting each as missing would bury the real gaps.
bool isQtContext(const char* context) { return context && context[0] == 'Q' && context[1] >= 'A' && context[1] <= 'Z'; }

}  // namespace

QString IntlTranslator::translate(const char* context, const char* sourceText, const char*, int n) const {
  // The lookup lives on the UI thread; Qt also translates on worker threads (network errors).
  if (QThread::currentThread() != thread() || !sourceText) return {};
  const QString source = QString::fromUtf8(sourceText);
  if (isQtContext(context) && !IntlLocalizations::contains(source)) return {};
  return n < 0 ? IntlLocalizations::i18n(source) : IntlLocalizations::i18nPlural(source, n);
}

#include "moc_intl_translator.cpp"
