#pragma once
// The modes of the question screen: learning, learning with the answers shown, the simulated
// exam and the official exam.

namespace morvik {

enum class QuestionScreenMode { nuvra, nuvraCorrectPreview, nuvraExam, officialExam };

}  // namespace morvik
