#pragma once

#include <QTranslator>

// Answers qsTr() and every other translate() call of the user interface through the text
// lookup, so QML writes the German source text and shows it in the current language.
class IntlTranslator : public QTranslator {
  Q_OBJECT

 public:
  using QTranslator::QTranslator;

  QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                    int n = -1) const override;
  bool isEmpty() const override { return false; }
};
