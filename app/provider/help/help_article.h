#pragma once
// One help article: its file's front matter (YAML between the first two "---") and its Markdown
// body.

#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

namespace morvik {

enum class HelpArticleViewType { signedIn, signedOut };

// "signed_in" / "signed_out", exactly; nothing for any other text.
std::optional<HelpArticleViewType> helpArticleViewTypeFromString(const QString& text);

class HelpArticleParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The looked-up "Unbekannter Titel".
QString untitledArticleTitle();

struct HelpArticle {
  QString id;
  QString title;
  std::optional<QString> description;
  QString content;
  QList<HelpArticleViewType> viewTypes;

  bool isFor(HelpArticleViewType audience) const { return viewTypes.contains(audience); }

  // Unreadable YAML leaves the metadata empty; a title, description or view entry that is not
  // a string, or a view that is not a list, throws HelpArticleParseError. `untitled` is the
  // title of an article without one (the looked-up "Unbekannter Titel" when none is given).
  static HelpArticle parse(const QString& id, const QString& text, std::optional<QString> untitled = std::nullopt);
};

}  // namespace morvik
