/*
 * Makes title and message pairs that can be shown or thrown as exceptions. The ready-made messages
 * below go through lookedUp, which translates both texts at once and passes them to the private
 * constructor. A message therefore keeps its language even if the application's changes later.
 */
#include "localized_message.h"

#include "intl_localizations.h"

namespace morvik {

namespace {

QString lookUp(const QString& text, const QVariantMap& params) {
  try {
    return IntlLocalizations::i18n(text, params);
  } catch (const std::logic_error&) {
    // No localisation in this process (tools, some tests): the German text, filled in.
    QString filled = text;
    // Replaces each {name} by its parameter: "{message}" with message set to "abc" becomes "abc".
    // A placeholder without a parameter stays in the text.
    for (auto it = params.begin(); it != params.end(); ++it)
      filled.replace(u'{' + it.key() + u'}', it.value().toString());
    return filled;
  }
}

}  // namespace

// what_ is built from the members, as the arguments have already been moved from. This relies on
// title_ and message_ being declared before what_, since members are initialised in the order of
// declaration.
LocalizedMessage::LocalizedMessage(QString title, QString message)
    : title_(std::move(title)), message_(std::move(message)), what_((title_ + u": "_qs + message_).toStdString()) {}

LocalizedMessage LocalizedMessage::lookedUp(const QString& germanTitle, const QString& germanMessage,
                                            const QVariantMap& params) {
  // Parameters reach the message alone, so a title cannot contain placeholders.
  return LocalizedMessage(lookUp(germanTitle, {}), lookUp(germanMessage, params));
}

LocalizedMessage LocalizedAuthErrorMessages::noMailProvided() {
  return LocalizedMessage::lookedUp(u"Keine E-Mail"_qs, u"Gib eine E-Mail Adresse ein."_qs);
}

LocalizedMessage LocalizedAuthErrorMessages::noPasswordProvided() {
  return LocalizedMessage::lookedUp(u"Kein Passwort"_qs, u"Gib ein Passwort ein."_qs);
}

LocalizedMessage LocalizedErrorMessages::unknownError(const QString& message) {
  // The key has to equal the name in braces in the text, or the placeholder stays unfilled.
  return LocalizedMessage::lookedUp(u"Unbekannter Fehler"_qs, u"Ein unbekannter Fehler ist aufgetreten: {message}"_qs,
                                    {{u"message"_qs, message}});
}

// Building the table on each call gives the texts in the language current at that moment. Other
// codes have no entry, and LocalizedMessage has no default constructor, so a lookup needs find()
// or an explicit fallback.
QHash<QString, LocalizedMessage> LocalizedFirebaseErrorMessages::login() {
  QHash<QString, LocalizedMessage> messages;
  messages.insert(u"invalid-email"_qs, LocalizedMessage::lookedUp(u"Ungültige E-Mail"_qs,
                                                                   u"Bitte gib eine gültige E-Mail-Adresse ein."_qs));
  messages.insert(u"user-disabled"_qs,
                  LocalizedMessage::lookedUp(u"Benutzer deaktiviert"_qs,
                                             u"Du darfst dich mit diesen Benutzer nicht anmelden. Er wurde deaktiviert."_qs));
  messages.insert(u"user-not-found"_qs,
                  LocalizedMessage::lookedUp(u"Benutzer nicht gefunden"_qs,
                                             u"Der Benutzer den du angibst, wurde nicht gefunden. Du musst dich zuvor registrieren."_qs));
  messages.insert(u"wrong-password"_qs,
                  LocalizedMessage::lookedUp(u"Falsches Passwort"_qs,
                                             u"Das Passwort, welches du eingegeben hast, ist nicht korrekt."_qs));
  return messages;
}

}  // namespace morvik
