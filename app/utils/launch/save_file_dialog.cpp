#include "save_file_dialog.h"

namespace morvik {
namespace {
SaveFileDialog* registered = nullptr;
}  // namespace

SaveFileDialog* saveFileDialog() { return registered; }
void setSaveFileDialog(SaveFileDialog* dialog) { registered = dialog; }

}  // namespace morvik
