#include "drive_recorder.h"

namespace morvik {

namespace {

// No location service on this host yet: nothing ever starts, so nothing is recorded.
class NoDriveRecorder : public DriveRecorder {
 public:
  LogbookTrackingState state() const override { return LogbookTrackingState::initial; }
  const LogbookTrackingResult& result() const override { return result_; }
  QCoro::Task<bool> startTracking(StopAction) override { co_return false; }
  QCoro::Task<> stopTracking() override { co_return; }
  QCoro::Task<> reset() override { co_return; }
  void restore(LogbookTrackingResult) override {}
  QCoro::Task<std::optional<QString>> localizedName(LogbookWaypoint) override { co_return std::nullopt; }

 private:
  LogbookTrackingResult result_;
};

std::shared_ptr<DriveRecorder>& processRecorder() {
  // Built at the first call, so current() has a recorder to give even before use() was called.
  static std::shared_ptr<DriveRecorder> recorder = std::make_shared<NoDriveRecorder>();
  return recorder;
}

}  // namespace

std::shared_ptr<DriveRecorder> DriveRecorder::current() { return processRecorder(); }

void DriveRecorder::use(std::shared_ptr<DriveRecorder> recorder) { processRecorder() = std::move(recorder); }

}  // namespace morvik

#include "moc_drive_recorder.cpp"
