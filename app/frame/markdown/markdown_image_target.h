#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <variant>

enum class PictureAlign { left, center, right };

// A picture of the text: from the app's assets or from the network, or its failure state when the
// target leads to neither.
struct MarkdownPicture {
  QString address;  // asset path or network address without its query
  bool fromAssets = false;
  bool failed = false;
  PictureAlign align = PictureAlign::center;
  std::optional<double> width;
  std::optional<double> height;
  bool clickable = true;
  bool operator==(const MarkdownPicture&) const = default;
};

// A card that opens the video page with the full target.
struct MarkdownVideo {
  QString label;
  QString target;
  bool operator==(const MarkdownVideo&) const = default;
};

// A card linking to another help article.
struct MarkdownArticleLink {
  QString articleId;
  bool operator==(const MarkdownArticleLink&) const = default;
};

using MarkdownImage = std::variant<MarkdownPicture, MarkdownVideo, MarkdownArticleLink>;
using AssetLookup = std::function<bool(const QString& path)>;

// What an image of the text shows, by its target: "help:" links an article, a path ending in
// ".mp4" is a video, anything else a picture.
MarkdownImage dispatchMarkdownImage(const QString& target, const QString& altText, const AssetLookup& assetExists);
