#pragma once
// The fonts that come with the app: one folder a family under assets/fonts, named as the family
// without its blanks. Registering a font makes every window lay its texts out again and costs
// the first frame some 9 M instructions, so before it only the reader's chosen family is
// registered; the others come once it is drawn.

#include <QCoroTask>
#include <QSet>
#include <QString>

namespace morvik {

class BundledFonts {
 public:
  explicit BundledFonts(QString folder) : folder_(std::move(folder)) {}

  // On a worker: the files of `family` as the theme names it. Nothing when the family is not
  // bundled (the default font, a system one) or is registered already.
  QCoro::Task<> registerFamily(QString family);
  // On a worker: every family not registered yet.
  QCoro::Task<> registerTheRest();

 private:
  QString folder_;
  QSet<QString> registered_;  // folder names
};

// The app's bundled fonts, in its asset bundle.
BundledFonts& appBundledFonts();

}  // namespace morvik
