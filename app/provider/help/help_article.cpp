/*
 * Turns a help file's text into an article by cutting it at its "---" marks, reading the first
 * part as YAML and keeping the rest as the body. YAML that can't be read costs only the metadata,
 * while readable YAML with a value of the wrong type throws. The type checks work on yaml-cpp's
 * tags, because the library hands out any scalar as text.
 */
#include "help_article.h"

#include "intl_localizations.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include <yaml-cpp/yaml.h>

namespace morvik {

Q_LOGGING_CATEGORY(lcHelpArticle, "morvik.help", QtInfoMsg)

namespace {

// Plain scalars resolve by YAML 1.2's core schema: null, booleans and numbers are no strings.
bool plainScalarIsString(const std::string& value) {
  // So 12, 0x1F, 1.5e3 and true are no strings when written without quotes, while 1.2.3 and yes
  // are.
  static const QRegularExpression nonString(QStringLiteral(
      "^(~|null|Null|NULL|true|True|TRUE|false|False|FALSE|[-+]?[0-9]+|0o[0-7]+|0x[0-9a-fA-F]+"
      "|[-+]?(\\.[0-9]+|[0-9]+(\\.[0-9]*)?)([eE][-+]?[0-9]+)?|[-+]?\\.(inf|Inf|INF)|\\.(nan|NaN|NAN))$"));
  return !value.empty() && !nonString.match(QString::fromStdString(value)).hasMatch();
}

// IsDefined comes first, as a missing key yields a node whose type can't be asked. The tag "?"
// marks a plain scalar: an unquoted null counts as absent, a quoted "null" is text.
bool isNull(const YAML::Node& node) {
  static const QRegularExpression nullText(QStringLiteral("^(~|null|Null|NULL)$"));
  return !node.IsDefined() || node.IsNull() ||
         (node.IsScalar() && node.Tag() == "?" && nullText.match(QString::fromStdString(node.Scalar())).hasMatch());
}

bool isString(const YAML::Node& node) {
  if (!node.IsScalar()) return false;
  if (node.Tag() == "?") return plainScalarIsString(node.Scalar());
  return node.Tag() == "!" || node.Tag() == "tag:yaml.org,2002:str";
}

// An unquoted title: 2024 throws here, while title: "2024" passes.
QString stringOf(const YAML::Node& node, const char* key) {
  if (!isString(node)) throw HelpArticleParseError(std::string("\"") + key + "\" is not a string");
  return QString::fromStdString(node.Scalar());
}

YAML::Node metadataOf(const QString& id, const QString& frontMatter) {
  try {
    YAML::Node node = YAML::Load(frontMatter.trimmed().toStdString());
    if (node.IsMap()) return node;
  } catch (const YAML::Exception& error) {
    qCDebug(lcHelpArticle).noquote() << "Error parsing YAML for " + id + ": " + QString::fromUtf8(error.what());
  }
  // An empty map also stands in for front matter that is no map, so the lookups by key that follow
  // find nothing instead of failing.
  return YAML::Node(YAML::NodeType::Map);
}

}  // namespace

std::optional<HelpArticleViewType> helpArticleViewTypeFromString(const QString& text) {
  if (text == u"signed_in") return HelpArticleViewType::signedIn;
  if (text == u"signed_out") return HelpArticleViewType::signedOut;
  return std::nullopt;
}

QString untitledArticleTitle() { return IntlLocalizations::i18n(QStringLiteral("Unbekannter Titel")); }

HelpArticle HelpArticle::parse(const QString& id, const QString& text, std::optional<QString> untitled) {
  static const QRegularExpression frontMatterPattern(QStringLiteral("---\\s*([\\s\\S]*?)\\s*---"));
  // Both patterns meet the same first pair of marks, and the last group takes all that remains, so
  // a later "---" stays in the body.
  static const QRegularExpression bodyPattern(QStringLiteral("---\\s*[\\s\\S]*?\\s*---\\s*([\\s\\S]*)"));

  HelpArticle article{id, untitled ? *untitled : untitledArticleTitle(), std::nullopt, {}, {}};
  const QRegularExpressionMatch frontMatter = frontMatterPattern.match(text);
  if (!frontMatter.hasMatch()) return article;
  // Set before the metadata is read, so an article with unreadable YAML still has its body.
  article.content = bodyPattern.match(text).captured(1).trimmed();

  const YAML::Node metadata = metadataOf(id, frontMatter.captured(1));
  if (const YAML::Node title = metadata["title"]; !isNull(title)) article.title = stringOf(title, "title");
  if (const YAML::Node description = metadata["description"]; !isNull(description))
    article.description = stringOf(description, "description");
  if (const YAML::Node view = metadata["view"]; !isNull(view)) {
    if (!view.IsSequence()) throw HelpArticleParseError("\"view\" is not a list");
    for (const YAML::Node& entry : view) {
      // An unknown name is skipped: [signed_in, other] leaves signedIn alone. An article without a
      // view is for no audience, and the filtered help never shows it.
      if (const auto type = helpArticleViewTypeFromString(stringOf(entry, "view"))) article.viewTypes.append(*type);
    }
  }
  return article;
}

}  // namespace morvik
