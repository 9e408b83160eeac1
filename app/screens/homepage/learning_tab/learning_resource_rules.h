#pragma once
// What the module page and the resource page decide about a learning resource: its icon, whether
// its entry downloads its one PDF instead of opening the page, how its page shows it, and the
// sections of a Markdown text split at its level-one headings.

#include "models/v2_file.h"
#include "models/v2_learning_resource.h"

#include <QString>

#include <optional>
#include <vector>

namespace morvik {

enum class ResourceIcon { image, videoCamera, videoCollection, document };
ResourceIcon resourceIcon(const V2LearningResource& resource);

// The one file of a "files" resource whose address path, lower-cased, ends in ".pdf"; none when
// the resource holds another number of files or another kind of file.
const V2File* singlePdfFile(const V2LearningResource& resource);

// How the resource's page shows it.
enum class ResourcePage { images, video, files, markdown, markdownSections, unsupported };
ResourcePage resourcePage(const V2LearningResource& resource);

// An address as the back-end gives it: one without a scheme is relative to the API base.
QString resolvedAddress(const QString& address, const QString& apiBase);

struct MarkdownSection {
  QString title;
  QString body;
  bool operator==(const MarkdownSection&) const = default;
};

struct MarkdownSections {
  // The lines before the first "# " heading, when the text does not start with one.
  std::optional<QString> introduction;
  std::vector<MarkdownSection> sections;
  bool operator==(const MarkdownSections&) const = default;
};

MarkdownSections markdownSections(const QString& text);

// The resources the exam model unlocks, in the store's order.
std::vector<const V2LearningResource*> resourcesOfExamModel(const std::vector<V2LearningResource>& resources,
                                                             qint64 examModelId);

}  // namespace morvik
