#pragma once
// Saving a downloaded PDF: the save-as dialog offers the bytes under their name, the saved file
// opens in the system's program. A cancel ends it quietly; every failure is only logged and
// told by the outcome, never thrown.

#include "save_file_dialog.h"
#include "url_launcher.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <optional>

namespace morvik {

enum class PdfSaveOutcome { saved, cancelled, failed };

// The name the dialog suggests: path separators, control characters and :*?"<>| become "_",
// ".pdf" is added unless the name ends in it (any case), and a long name is cut to fit
// kMaxFileNameBytes.
QString suggestedPdfName(const QString& fileName);

// The dialog and the launcher are the process's unless given. No bytes: nothing is asked.
QCoro::Task<PdfSaveOutcome> downloadAndSavePdf(std::optional<QByteArray> bytes, QString fileName,
                                               SaveFileDialog* dialog = nullptr, UrlLauncher* launcher = nullptr);

}  // namespace morvik
