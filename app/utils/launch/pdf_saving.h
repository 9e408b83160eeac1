#pragma once
// Saving a downloaded PDF: the save-as dialog offers the bytes under their name, the saved file
// opens in the system's program. A cancel ends it quietly; every failure is only logged.

#include "save_file_dialog.h"
#include "url_launcher.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

namespace morvik {

// The dialog and the launcher are the process's unless given.
QCoro::Task<> downloadAndSavePdf(QByteArray bytes, QString fileName, SaveFileDialog* dialog = nullptr,
                                 UrlLauncher* launcher = nullptr);

}  // namespace morvik
