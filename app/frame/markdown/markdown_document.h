#pragma once

#include "markdown_blocks.h"
#include "markdown_image_target.h"
#include "markdown_preprocess.h"

#include <QString>

#include <vector>

// The blocks of a Markdown text in the GitHub dialect, with raw HTML shown as text: authors'
// notes dropped, placeholders replaced, each custom tag a widget block and each image, video or
// article link a block of its own (splitting the paragraph it stands in).
MarkdownDocument buildMarkdownDocument(const QString& source, const PlaceholderLookup& placeholders,
                                       const AssetLookup& assetExists);

// The blocks of an already prepared text (no notes, no placeholders).
MarkdownDocument parseMarkdownBlocks(const QString& text, const AssetLookup& assetExists);
