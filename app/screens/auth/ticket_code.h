#pragma once
// Ticket codes as learners type them or receive them in a link ("…/dl?c=<code>").

#include <QString>

#include <optional>

namespace morvik {

// Keeps letters and digits, upper-cases them and puts a "-" after every fourth but the last.
QString formatLicenseCode(const QString& code);

// The field's text after an edit: characters outside [a-zA-Z0-9-] dropped, an edit beyond 19
// characters cut to 19 (refused when the text before had 19), then formatted. The formatted text
// itself is not cut: seventeen pasted letters show as 21 characters.
QString acceptLicenseCodeEdit(const QString& before, const QString& after);

// A 19-character text is a formatted code; a 16-character one is formatted; any other text is
// read as a link whose query item "c" is taken instead.
std::optional<QString> extractTicket(const std::optional<QString>& text);

}  // namespace morvik
