/*
 * Replays the stored locale to a new listener, then connects it for later announcements.
 */
#include "intl_locale_stream.h"

QMetaObject::Connection IntlLocaleStream::listen(QObject* context, Listener listener) {
  // This call must come before the connect, which moves the listener away.
  if (latest_) listener(*latest_);
  return connect(this, &IntlLocaleStream::announced, context, std::move(listener));
}

void IntlLocaleStream::add(const IntlLocale& locale) {
  latest_ = locale;
  emit announced(locale);
}

#include "moc_intl_locale_stream.cpp"
