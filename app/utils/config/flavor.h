#pragma once
// The edition of the build. It is chosen once at start-up from the edition text given to the
// build; reading it earlier or choosing it twice is a programming error.

#include <QString>

#include <optional>
#include <stdexcept>

namespace morvik {

enum class Flavor { nuvra, vallomir, doskel, morvik, zarto, opalin, gressam };

inline constexpr Flavor kFlavors[] = {Flavor::nuvra, Flavor::vallomir, Flavor::doskel, Flavor::morvik,
                                      Flavor::zarto, Flavor::opalin,   Flavor::gressam};

QString flavorName(Flavor flavor);      // "nuvra"
QString flavorToString(Flavor flavor);  // "Flavor.nuvra"
QString flavorTitle(Flavor flavor);     // "Nuvra"
// The edition named by the text, nuvra when none is.
Flavor flavorFromName(const QString& name);

// The edition text given to the build, "nuvra" when none was given.
QString flavor();

class FlavorNotSet : public std::logic_error {
 public:
  FlavorNotSet() : std::logic_error("appFlavor has not been set yet") {}
};

class FlavorAlreadySet : public std::logic_error {
 public:
  FlavorAlreadySet() : std::logic_error("appFlavor has already been set") {}
};

// Holds one edition, set exactly once.
class FlavorHolder {
 public:
  Flavor appFlavor() const;
  void setAppFlavor(Flavor flavor);
  QString title() const { return flavorTitle(appFlavor()); }

 private:
  std::optional<Flavor> flavor_;
};

// The edition of this process.
struct F {
  static FlavorHolder& holder();
  static Flavor appFlavor() { return holder().appFlavor(); }
  static void setAppFlavor(Flavor flavor) { holder().setAppFlavor(flavor); }
  static QString title() { return holder().title(); }
};

}  // namespace morvik
