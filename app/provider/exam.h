#pragma once
// Exam-computer mode of this station: whether it is on (the marker file decides), the token
// that links it to its exam computer, and the verifier of the computer's admin password.
// Process-wide; fields change at once, their saves complete later and nobody waits for them.

#include <QCoroTask>
#include <QString>

#include <optional>

namespace morvik {

class Exam {
 public:
  // Completes when the stored state and the marker have been read.
  static QCoro::Task<> initialize();
  static QCoro::Task<> loadPreferences();

  static bool activated() { return activated_; }
  static void setActivated(bool activated) { activated_ = activated; }
  static const QString& code() { return code_; }
  static void setCode(QString code) { code_ = std::move(code); }
  // Empty while no verifier is stored.
  static const QString& passwordVerifier() { return passwordVerifier_; }
  static bool hasPasswordVerifier() { return !passwordVerifier_.isEmpty(); }

  // Deletes the marker file when there is one, then stores "exam_activated" = false.
  static QCoro::Task<> saveActivated();
  // Stores the current code under "exam_code".
  static QCoro::Task<> saveCode();
  // Makes and stores a new verifier of the admin password; an earlier save that finishes
  // later does not overwrite it.
  static QCoro::Task<> savePassword(QString adminPassword);
  // Whether the typed text passes the verifier; without one nothing passes (an exam computer
  // without admin password has the verifier of the empty text).
  static QCoro::Task<bool> checkPassword(QString typed);

  // <data home>/Morvik/Morvik: where the marker files of a station are placed.
  static QString applicationSupportFolder();
  static QString markerPath();

 private:
  static inline bool activated_ = false;
  static inline QString code_;
  static inline QString passwordVerifier_;
  static inline quint64 passwordSaves_ = 0;
};

}  // namespace morvik
