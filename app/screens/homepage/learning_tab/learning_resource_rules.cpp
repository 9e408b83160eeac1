/*
 * Decides how a learning resource is shown: its icon, its page, the full address of a link and the
 * sections of a markdown text. The choices rest on the resource's type string and content, and
 * nothing here changes the resource.
 */
#include "learning_resource_rules.h"

#include "models/v2_learning_resource_content.h"
#include "models/v2_learning_resource_markdown_content.h"
#include "models/v2_learning_resource_type.h"

#include <QStringList>
#include <QUrl>

namespace morvik {
namespace {

// A resource without a type gives an empty string, which matches none of the types compared below.
QString typeOf(const V2LearningResource& resource) { return resource.type ? resource.type->type : QString(); }

}  // namespace

ResourceIcon resourceIcon(const V2LearningResource& resource) {
  const QString type = typeOf(resource);
  if (type == u"images") return ResourceIcon::image;
  if (type == u"video") return ResourceIcon::videoCamera;
  // The name counts only after the type, so an images resource with "Video" in its name keeps the
  // image icon.
  if (resource.displayName.toString().toLower().contains(u"video")) return ResourceIcon::videoCollection;
  return ResourceIcon::document;
}

const V2File* singlePdfFile(const V2LearningResource& resource) {
  if (typeOf(resource) != u"files" || !resource.content || resource.content->files.size() != 1) return nullptr;
  const V2File& file = resource.content->files.front();
  if (file.url.isEmpty()) return nullptr;
  // Looks at the path alone, so "a.PDF?v=2" counts as a PDF. The pointer returned leads into the
  // resource's content and lasts no longer than that.
  return QUrl(file.url).path().toLower().endsWith(u".pdf") ? &file : nullptr;
}

ResourcePage resourcePage(const V2LearningResource& resource) {
  const QString type = typeOf(resource);
  if (type == u"images") return ResourcePage::images;
  if (type == u"files") return ResourcePage::files;
  // Images and files are settled above even without content; video and markdown need theirs.
  if (!resource.content) return ResourcePage::unsupported;
  if (type == u"video" && resource.content->video) return ResourcePage::video;
  if (type == u"markdown" && resource.content->markdown)
    return resource.content->markdown->splitByHeaderLevels ? ResourcePage::markdownSections : ResourcePage::markdown;
  return ResourcePage::unsupported;
}

QString resolvedAddress(const QString& address, const QString& apiBase) {
  if (!QUrl(address).scheme().isEmpty()) return address;
  QString base = apiBase;
  // Leaves exactly one slash at the join: "x/" with "/y" and "x" with "y" both give "x/y".
  if (base.endsWith(u'/') && address.startsWith(u'/')) base.chop(1);
  else if (!base.endsWith(u'/') && !address.startsWith(u'/')) base += u'/';
  return base + address;
}

MarkdownSections markdownSections(const QString& text) {
  MarkdownSections made;
  QStringList group;
  bool first = true;
  const auto close = [&] {
    if (group.isEmpty()) return;
    // Only the first group can lack a heading: "a", "# B", "c" gives the introduction "a" and a
    // section "B" with text "c". Lines starting "## " stay in the text.
    if (first && !group.front().startsWith(u"# ")) {
      made.introduction = group.join(u'\n');
    } else {
      const QString heading = group.takeFirst();
      made.sections.push_back({heading.mid(2).trimmed(), group.join(u'\n').trimmed()});
    }
    first = false;
    group.clear();
  };
  for (const QString& line : text.split(u'\n')) {
    if (line.startsWith(u"# ")) close();
    group.append(line);
  }
  // No heading follows the last group, so it has to be closed here or it would be lost.
  close();
  return made;
}

// The pointers lead into the caller's vector, in its order, and hold only while that vector is
// unchanged.
std::vector<const V2LearningResource*> resourcesOfExamModel(const std::vector<V2LearningResource>& resources,
                                                             qint64 examModelId) {
  std::vector<const V2LearningResource*> unlocked;
  for (const V2LearningResource& resource : resources)
    if (resource.unlockedByExamModelIDs.contains(examModelId)) unlocked.push_back(&resource);
  return unlocked;
}

}  // namespace morvik
