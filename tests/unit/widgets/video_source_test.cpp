/*
 * Pins which video addresses may be played and, for those, the exact protocol list videoProtocols
 * returns. Each row runs through the same check, so a new rule needs only a new row.
 */
#include "video_source.h"

#include <gtest/gtest.h>

namespace morvik {
namespace {

TEST(VideoSourceTest, HttpsFromAnywhereHttpOnlyFromThisComputerAndLocalFiles) {
  // Plain http passes only for loopback hosts, with or without a port. A bare path is refused
  // although the same file as a file: URL is accepted, because it has no scheme.
  const struct {
    const char* address;
    const char* protocols;  // null: not played
  } cases[] = {
      {"https://videos.example.com/help/intro.mp4", "https,tls,tcp,crypto"},
      {"HTTPS://videos.example.com/a.m3u8", "https,tls,tcp,crypto"},
      {"http://127.0.0.1:8080/media/clip.mp4", "http,tcp,crypto"},
      {"http://localhost/media/clip.mp4", "http,tcp,crypto"},
      {"http://[::1]:9000/clip.mp4", "http,tcp,crypto"},
      {"file:///usr/share/videos/clip.mp4", "file,crypto"},
      {"http://videos.example.com/intro.mp4", nullptr},
      {"ytdl://dQw4w9WgXcQ", nullptr},
      {"ftp://videos.example.com/intro.mp4", nullptr},
      {"av://lavfi:testsrc", nullptr},
      {"data:video/mp4;base64,AAAA", nullptr},
      {"edl://a.mp4,0,1", nullptr},
      {"/usr/share/videos/clip.mp4", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    const auto protocols = videoProtocols(QUrl(QString::fromUtf8(c.address)));
    if (c.protocols)
      EXPECT_EQ(protocols, QByteArray(c.protocols)) << c.address;
    else
      EXPECT_FALSE(protocols) << c.address;
  }
}

}  // namespace
}  // namespace morvik
