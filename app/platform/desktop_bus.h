#pragma once
// The desktop's message buses (D-Bus) as the app uses them: one asynchronous method call at a
// time, answered with the reply's arguments, or with none when the bus or the service is not
// there or refuses (logged; the caller goes on without it). Tests give a recording fake.

#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

namespace morvik {

class DesktopBus {
 public:
  enum class Bus { session, system };
  using Reply = std::function<void(std::optional<QVariantList>)>;

  virtual ~DesktopBus() = default;
  virtual void call(Bus bus, const QString& service, const QString& path, const QString& interface,
                    const QString& method, const QVariantList& arguments, Reply reply) = 0;

  // Qt D-Bus's buses.
  static DesktopBus& process();
};

}  // namespace morvik
