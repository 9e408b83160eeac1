#pragma once

#include <stdexcept>
#include <string>

// A model reader met a value it does not accept. path() is the JSON path of that value
// ("$.edges.saved_questions[3].id"); what() holds the path and the message.
class ModelReadError : public std::runtime_error {
 public:
  ModelReadError(std::string path, std::string message);

  const std::string& path() const { return path_; }
  const std::string& message() const { return message_; }

 private:
  std::string path_;
  std::string message_;
};
