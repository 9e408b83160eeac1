#pragma once

#include <QString>
#include <QStringView>

// The character of an HTML entity as Markdown passes it ("&amp;", "&#228;", "&#xE4;"); an
// unknown name stays as written.
QString decodeHtmlEntity(QStringView entity);
