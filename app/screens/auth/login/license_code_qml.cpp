/*
 * Passes each edit to the ticket code rule and returns its answer unchanged.
 */
#include "license_code_qml.h"

#include "ticket_code.h"

namespace morvik {

QString LicenseCodeQml::acceptEdit(const QString& before, const QString& after) const {
  return acceptLicenseCodeEdit(before, after);
}

}  // namespace morvik

#include "moc_license_code_qml.cpp"
