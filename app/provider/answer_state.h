#pragma once
// How a question of a session was answered.

namespace morvik {

enum class AnswerState { correct, wrong, notAnswered };

}  // namespace morvik
