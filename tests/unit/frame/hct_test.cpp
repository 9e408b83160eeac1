/*
 * Compares Hct with stored reference values in both directions, from a colour to hue, chroma and
 * tone and back again. A last test asks for more chroma than the tone allows and checks which of
 * the three values gives way.
 */
#include "utils/themes/color/hct.h"
#include "reference_values.h"

#include <gtest/gtest.h>

#include <QJsonArray>

using morvik::color::Hct;

TEST(Hct, ReadsColoursAsTheReferenceDoes) {
  const QJsonArray cases = materialReference()[QStringLiteral("hctFromArgb")].toArray();
  // A missing key reads as an empty array, and the loop would then pass without checking anything.
  ASSERT_FALSE(cases.isEmpty());
  for (const auto& value : cases) {
    const QJsonObject c = value.toObject();
    const QString argb = c[QStringLiteral("argb")].toString();
    const Hct hct = Hct::fromArgb(argbFromText(argb));
    SCOPED_TRACE(argb.toStdString());
    EXPECT_NEAR(hct.chroma(), c[QStringLiteral("chroma")].toDouble(), 1e-4);
    EXPECT_NEAR(hct.tone(), c[QStringLiteral("tone")].toDouble(), 1e-4);
    // The hue of a near-grey is the angle of an almost zero-length vector, so rounding alone
    // decides it; greys are compared by chroma and tone only.
    if (hct.chroma() > 1e-3) {
      EXPECT_NEAR(hct.hue(), c[QStringLiteral("hue")].toDouble(), 1e-4);
    }
  }
}

TEST(Hct, SolvesHueChromaAndToneToTheReferenceColour) {
  const QJsonArray cases = materialReference()[QStringLiteral("hctToArgb")].toArray();
  ASSERT_FALSE(cases.isEmpty());
  for (const auto& value : cases) {
    const QJsonObject c = value.toObject();
    const double hue = c[QStringLiteral("hue")].toDouble();
    const double chroma = c[QStringLiteral("chroma")].toDouble();
    const double tone = c[QStringLiteral("tone")].toDouble();
    SCOPED_TRACE(testing::Message() << "hue " << hue << " chroma " << chroma << " tone " << tone);
    EXPECT_EQ(Hct::from(hue, chroma, tone).toArgb(), argbFromText(c[QStringLiteral("argb")].toString()));
  }
}

TEST(Hct, KeepsTheToneAndLosesOnlyChromaOutsideTheGamut) {
  const Hct vivid = Hct::from(30.0, 200.0, 50.0);
  // The tolerances leave room for rounding to 8-bit channels.
  EXPECT_NEAR(vivid.tone(), 50.0, 0.5);
  EXPECT_LT(vivid.chroma(), 200.0);
  EXPECT_NEAR(vivid.hue(), 30.0, 2.0);
}
