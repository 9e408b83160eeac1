/*
 * Each patch owns a separate Image made with clone(), and fromUpload reaches fromImage only once
 * the upload's image edge is set.
 */
#include "student_picture_patch.h"

#include <memory>

namespace StudentPicturePatch {

EmployeeStudentPicturePatch fromImage(const Image& image) {
  EmployeeStudentPicturePatch patch;
  patch.image = std::make_unique<Image>(image.clone());
  return patch;
}

std::optional<EmployeeStudentPicturePatch> fromUpload(const File& upload) {
  if (!upload.edges.image) return std::nullopt;
  return fromImage(*upload.edges.image);
}

}  // namespace StudentPicturePatch
