#pragma once
// A text as a QR code (automatic version, error correction level L): its modules, row by row.

#include <QString>

#include <vector>

namespace morvik {

struct QrCodeMatrix {
  int size = 0;              // modules per side; 0 when the text cannot be encoded
  std::vector<bool> dark;    // size × size, row by row

  static QrCodeMatrix encode(const QString& text);
  bool isDark(int row, int column) const { return dark[size_t(row) * size_t(size) + size_t(column)]; }
};

}  // namespace morvik
