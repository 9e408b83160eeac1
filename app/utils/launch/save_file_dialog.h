#pragma once
// The system's save-as dialog behind a seam: the window's dialog registers itself while it is
// there, tests register a fake.

#include <QCoroTask>
#include <QString>

#include <optional>

namespace morvik {

class SaveFileDialog {
 public:
  virtual ~SaveFileDialog() = default;
  // The place the user chose (a path or a "file://" address); none when cancelled.
  virtual QCoro::Task<std::optional<QString>> askSavePlace(QString suggestedName, QString mimeType) = 0;
};

// The registered dialog; none while no window offers one.
SaveFileDialog* saveFileDialog();
void setSaveFileDialog(SaveFileDialog* dialog);

// A file name's longest UTF-8 form here: far below the 255 bytes file systems commonly allow,
// whatever the suffix.
inline constexpr qsizetype kMaxFileNameBytes = 200;
// The name cut after a whole character so that it and its suffix fit kMaxFileNameBytes.
QString cappedFileName(const QString& name, const QString& suffix);
// Where a typed place saves: a name alone or a relative path lies in `folder`, "~/" in the home
// folder; a PDF's name ends in ".pdf" (added unless it ends so in any case), and a name is cut
// to fit kMaxFileNameBytes.
QString savePlaceOf(const QString& typed, const QString& folder, const QString& mimeType);

}  // namespace morvik
