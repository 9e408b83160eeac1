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

}  // namespace morvik
