#pragma once

#include <QString>
#include <QStringList>

// What a custom tag's content names: its first comma-separated part, trimmed. Further parts are
// accepted and have no effect.
enum class CustomContentType { gradeCard, learningAlgoTime, unsupported };

struct CustomContent {
  CustomContentType type = CustomContentType::unsupported;
  QString name;       // the trimmed content type
  QStringList parts;  // every comma-separated part, as written
};

CustomContent customContentOf(const QString& content);

// Shown in place of a tag whose content type is not known; not translated.
QString unsupportedContentMessage(const QString& name);
