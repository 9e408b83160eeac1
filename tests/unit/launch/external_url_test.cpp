// The link rule of outside links, with a recording launcher.

#include "external_url.h"

#include <gtest/gtest.h>

namespace morvik {
namespace {

// Records every address before returning the preset result, so a failed opening still shows what
// was asked for.
class RecordingLauncher : public UrlLauncher {
 public:
  explicit RecordingLauncher(bool opens = true) : opens_(opens) {}
  bool openUrl(const QUrl& url) override {
    opened.append(url);
    return opens_;
  }
  QList<QUrl> opened;

 private:
  bool opens_;
};

TEST(ExternalUrl, OpensWebTelephoneAndMailLinksAndReportsFailures) {
  struct Case {
    std::optional<QString> link;
    std::optional<QString> opened;  // what the system is asked to open
    bool systemOpens;
    std::optional<QString> failure;
  };
  const Case cases[] = {
      {"www.example.at/kontakt", "https://www.example.at/kontakt", true, std::nullopt},
      // A scheme in capitals is not recognised; the system cannot open what results.
      {"HTTPS://x", "https://HTTPS://x", false, "Konnte https://HTTPS://x nicht öffnen."},
      {"tel:+43123", "tel:+43123", true, std::nullopt},
      {"mailto:office@example.at", "mailto:office@example.at", false, "Konnte mailto:office@example.at nicht öffnen."},
      {"http://example.at", "http://example.at", true, std::nullopt},
      {std::nullopt, std::nullopt, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link.value_or("(none)").toStdString());
    RecordingLauncher launcher(c.systemOpens);
    const ExternalLaunch launch = launchExternalUrl(c.link, launcher);
    // asked says that the launcher was called, even when it then failed.
    EXPECT_EQ(launch.asked, c.opened.has_value());
    // Stops the case here on a mismatch, since first() needs a non-empty list.
    ASSERT_EQ(launcher.opened.size(), c.opened ? 1 : 0);
    if (c.opened) {
      EXPECT_EQ(launcher.opened.first(), QUrl(*c.opened));
    }
    EXPECT_EQ(launch.failure, c.failure);
  }
}

// The launcher would report success, so a false asked can only come from the link being turned
// down beforehand.
TEST(ExternalUrl, DoesNotAskForALinkThatIsNoUri) {
  RecordingLauncher launcher;
  EXPECT_FALSE(launchExternalUrl(QStringLiteral("https://exa mple.at/%zz"), launcher).asked);
  EXPECT_TRUE(launcher.opened.isEmpty());
}

}  // namespace
}  // namespace morvik
