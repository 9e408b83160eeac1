#pragma once
// The operating system's permissions as the drive recorder asks for them. The desktop asks no
// one: location is granted.

#include <QCoroTask>

namespace morvik {

enum class Permission { location, locationAlways };
enum class PermissionStatus { granted, denied, permanentlyDenied, restricted };

class PermissionService {
 public:
  virtual ~PermissionService() = default;
  virtual QCoro::Task<PermissionStatus> status(Permission permission) = 0;
  virtual QCoro::Task<PermissionStatus> request(Permission permission) = 0;
  // The application's page in the system settings.
  virtual QCoro::Task<> openAppSettings() = 0;
};

class DesktopPermissionService : public PermissionService {
 public:
  QCoro::Task<PermissionStatus> status(Permission) override { co_return PermissionStatus::granted; }
  QCoro::Task<PermissionStatus> request(Permission) override { co_return PermissionStatus::granted; }
  QCoro::Task<> openAppSettings() override { co_return; }
};

}  // namespace morvik
