/*
 * Checks the exact text the codec makes from a fixed key, for both of its kinds. ownId() closes
 * the code with "_ID" and handoff() with "_HANDOFF"; an empty text leaves nothing between prefix
 * and suffix.
 */
#include "utils/formats/qr_code_codec.h"

#include <gtest/gtest.h>

using namespace morvik;

namespace {

// A key of the required form; the app's own comes from its settings.
const QString kKey = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ!#%&()*+,-./:;<=>?[]^_{~");

}  // namespace

TEST(QrCodeCodecTest, ScramblesTheUtf8BytesWithTheKeyIntoUrlSafeBase64) {
  const struct {
    const char16_t* text;
    bool ownId;
    const char16_t* encoded;
  } cases[] = {
      {u"s1", true, u"NUVRA_o2I=_ID"},
      {u"", true, u"NUVRA__ID"},
      {u"Grüße", false, u"NUVRA_d6P17_fUmw==_HANDOFF"},
      {u"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", true, u"NUVRA_qKmqq6ytrq-wsbm6u7y9vr_AwcLDxMXGx8jJysvMzc7P0NHSmZudnqChoqOkpaansrO0tba309XW1_P2qA==_ID"},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    SCOPED_TRACE(text.toStdString());
    const QrCodeCodec codec = c.ownId ? QrCodeCodec::ownId(kKey) : QrCodeCodec::handoff(kKey);
    EXPECT_EQ(codec.encode(text), QString::fromUtf16(c.encoded));
    // Encoding twice must give the same code, so no random part may enter it.
    EXPECT_EQ(codec.encode(text), codec.encode(text));
  }
}
