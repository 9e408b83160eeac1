#pragma once
// What the QR scanner accepts and which camera it opens.

#include <QString>
#include <QStringList>

#include <optional>

namespace morvik {

enum class ScannerType {
  LICENSE,         // a ticket link of the download host; its "c" is handed on
  BARRIER_MODULE,  // the code on a barrier module, handed on whole
  ATTENDANCE,      // a learner's code in a lesson: every new text handed on, scanning goes on
};

// The text for the caller, or none when the scanned text does not suit the scan.
std::optional<QString> acceptScannedText(ScannerType type, const QString& text, const QString& downloadHost);

// The first camera whose lower-cased name holds neither "ir" nor "virtual", else the first one;
// -1 without cameras.
int chooseCamera(const QStringList& names);

}  // namespace morvik
