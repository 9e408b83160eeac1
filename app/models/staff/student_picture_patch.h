#pragma once

#include "models/employee_student_picture_patch.h"
#include "models/file.h"
#include "models/image.h"

#include <optional>

// The body that sets a learner's profile picture, built from the stored picture.
namespace StudentPicturePatch {

// A body holding a copy of the image.
EmployeeStudentPicturePatch fromImage(const Image& image);

// The body for an uploaded file: empty when the server stored no picture for it, so that no
// PATCH goes out that would clear the learner's picture.
std::optional<EmployeeStudentPicturePatch> fromUpload(const File& upload);

}  // namespace StudentPicturePatch
