/*
 * Compares harmonize() with reference values, shifting each design colour toward its source colour
 * and expecting the exact ARGB result listed.
 */
#include "utils/themes/color/blend.h"
#include "reference_values.h"

#include <gtest/gtest.h>

#include <QJsonArray>

TEST(Blend, HarmonizesAsTheReferenceDoes) {
  const QJsonArray cases = materialReference()[QStringLiteral("harmonize")].toArray();
  // An empty or unread reference list would let the loop pass without a single comparison.
  ASSERT_FALSE(cases.isEmpty());
  for (const auto& value : cases) {
    const QJsonObject c = value.toObject();
    const QString design = c[QStringLiteral("design")].toString();
    const QString source = c[QStringLiteral("source")].toString();
    SCOPED_TRACE((design + QStringLiteral(" toward ") + source).toStdString());
    EXPECT_EQ(morvik::color::harmonize(argbFromText(design), argbFromText(source)),
              argbFromText(c[QStringLiteral("harmonized")].toString()));
  }
}
