#pragma once
// Ticket codes as learners type them or receive them in a link ("…/dl?c=<code>").

#include <QString>

#include <optional>

namespace morvik {

// Keeps letters and digits, upper-cases them and puts a "-" after every fourth but the last.
QString formatLicenseCode(const QString& code);

// A 19-character text is a formatted code; a 16-character one is formatted; any other text is
// read as a link whose query item "c" is taken instead.
std::optional<QString> extractTicket(const std::optional<QString>& text);

// Names as shown capitalised: trimmed, each run of non-white-space with its first character in
// upper case and the rest in lower case; the white space between runs stays as it is.
QString capitalizeWords(const QString& text);

}  // namespace morvik
