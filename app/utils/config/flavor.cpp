/*
 * Maps editions to and from their names and holds the chosen one. The build's edition text becomes
 * a Flavor through flavorFromName(), and a FlavorHolder takes it once; reading it earlier or
 * setting it again throws.
 */
#include "flavor.h"

#include "app_build_info.h"

namespace morvik {

QString flavorName(Flavor flavor) {
  switch (flavor) {
    case Flavor::nuvra:
      return QStringLiteral("nuvra");
    case Flavor::vallomir:
      return QStringLiteral("vallomir");
    case Flavor::doskel:
      return QStringLiteral("doskel");
    case Flavor::morvik:
      return QStringLiteral("morvik");
    case Flavor::zarto:
      return QStringLiteral("zarto");
    case Flavor::opalin:
      return QStringLiteral("opalin");
    case Flavor::gressam:
      return QStringLiteral("gressam");
  }
  return {};
}

QString flavorToString(Flavor flavor) { return QStringLiteral("Flavor.") + flavorName(flavor); }

QString flavorTitle(Flavor flavor) {
  QString title = flavorName(flavor);
  // Indexing needs a non-empty name, which each listed edition has.
  title[0] = title[0].toUpper();
  return title;
}

Flavor flavorFromName(const QString& name) {
  // The match is case-sensitive: "zarto" gives Flavor::zarto, but "Zarto" falls through to nuvra.
  for (Flavor flavor : kFlavors)
    if (flavorName(flavor) == name) return flavor;
  return Flavor::nuvra;
}

QString flavor() {
  const QString given = QStringLiteral(MORVIK_FLAVOR);
  return given.isEmpty() ? QStringLiteral("nuvra") : given;
}

Flavor FlavorHolder::appFlavor() const {
  if (!flavor_) throw FlavorNotSet();
  return *flavor_;
}

void FlavorHolder::setAppFlavor(Flavor flavor) {
  if (flavor_) throw FlavorAlreadySet();
  flavor_ = flavor;
}

FlavorHolder& F::holder() {
  static FlavorHolder holder;
  return holder;
}

}  // namespace morvik
