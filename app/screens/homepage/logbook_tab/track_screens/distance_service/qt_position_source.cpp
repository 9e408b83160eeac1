/*
 * Delivers position fixes either from the system's location service or from a recorded NMEA file,
 * both through Qt's position sources. configure() obtains and connects the source, startUpdates()
 * sets it going, and each report then passes the distance filter in deliver before it is emitted
 * as a PositionFix. A replay feeds the recorded sentences to Qt's NMEA reader on a timer and
 * shares the rest of that path. configure() has to come before startUpdates(), which throws
 * without a source.
 */
#include "qt_position_source.h"

#include <QFile>
#include <QGeoPositionInfoSource>
#include <QLoggingCategory>
#include <QNmeaPositionInfoSource>
#include <QTimer>

#include <stdexcept>

Q_LOGGING_CATEGORY(lcPosition, "morvik.logbook.position", QtInfoMsg)

namespace morvik {

namespace {

// A receiver's user equivalent range error: Qt takes twice HDOP times this as the accuracy.
constexpr double kRangeErrorMeters = 5;

// The NMEA file handed out one fix at a time: each fix is the group of sentences that an RMC
// sentence opens.
class TickedNmeaDevice : public QIODevice {
 public:
  TickedNmeaDevice(const QByteArray& nmea, double fixesPerSecond, QObject* parent) : QIODevice(parent) {
    QByteArray group;
    for (const QByteArray& line : nmea.split('\n')) {
      if (line.trimmed().isEmpty()) continue;
      // Characters 3 to 5 hold the sentence type, after "$" and the two-letter talker: "$GPRMC"
      // and "$GNRMC" both open a new group. Sentences ahead of the first RMC form a group of their
      // own.
      if (line.mid(3, 3) == "RMC" && !group.isEmpty()) groups_.append(std::exchange(group, {}));
      group += line.trimmed() + "\r\n";
    }
    if (!group.isEmpty()) groups_.append(group);
    // Two fixes per second give a tick of 500 ms. The rate must be above zero, which
    // makeNmeaReplayPositionSource sees to.
    tick_.setInterval(int(1000 / fixesPerSecond));
    connect(&tick_, &QTimer::timeout, this, [this] {
      if (next_ >= groups_.size()) {
        tick_.stop();
        return;
      }
      pending_ += groups_[next_++];
      emit readyRead();
    });
  }

  // The drive starts when the source starts reading.
  bool open(OpenMode mode) override {
    if (!QIODevice::open(mode)) return false;
    tick_.start();
    return true;
  }
  bool isSequential() const override { return true; }
  // QIODevice may hold bytes in its own buffer, so its count is added to what is pending here;
  // canReadLine looks in both places for the same reason.
  qint64 bytesAvailable() const override { return pending_.size() + QIODevice::bytesAvailable(); }
  bool canReadLine() const override { return pending_.contains('\n') || QIODevice::canReadLine(); }

 protected:
  // Returns 0, not an error, while nothing is pending; the reader is called again by readyRead at
  // the next tick.
  qint64 readData(char* data, qint64 maxSize) override {
    const qint64 size = std::min<qint64>(maxSize, pending_.size());
    std::copy_n(pending_.constData(), size, data);
    pending_.remove(0, size);
    return size;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QList<QByteArray> groups_;
  qsizetype next_ = 0;
  QByteArray pending_;
  QTimer tick_;
};

// Qt's NMEA source over the ticked file, HDOP read with the receiver's range error.
QNmeaPositionInfoSource* nmeaSourceOf(const QByteArray& nmea, double fixesPerSecond) {
  auto* source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::RealTimeMode);
  // An HDOP of 1.2 thus becomes 2 × 1.2 × 5 = 12 m. The recorder's limit of 50 m is reached at an
  // HDOP of 5.
  source->setUserEquivalentRangeError(kRangeErrorMeters);
  // The device is a child of the source and is deleted along with it when the replay is replaced.
  source->setDevice(new TickedNmeaDevice(nmea, fixesPerSecond, source));
  return source;
}

// The replay, from its first fix for every recording: a source of its own each time, as Qt's
// drops fixes no later than the last one it gave.
class NmeaReplayPositionSource : public QtPositionSource {
 public:
  NmeaReplayPositionSource(QByteArray nmea, double fixesPerSecond, QObject* parent)
      : QtPositionSource(nullptr, Pacing::asDelivered, parent), nmea_(std::move(nmea)), rate_(fixesPerSecond) {}

  void configure(const PositionSettings& settings) override {
    // Must come before the base class's configure(), which connects the signals to the current
    // source and would fetch the system's service if there were none.
    replaceSource(nmeaSourceOf(nmea_, rate_));
    QtPositionSource::configure(settings);
  }

 private:
  QByteArray nmea_;
  double rate_;
};

}  // namespace

PositionFix positionFixOf(const QGeoPositionInfo& info) {
  PositionFix fix;
  if (info.coordinate().isValid()) {
    fix.latitude = info.coordinate().latitude();
    fix.longitude = info.coordinate().longitude();
  }
  if (info.hasAttribute(QGeoPositionInfo::HorizontalAccuracy))
    fix.accuracy = info.attribute(QGeoPositionInfo::HorizontalAccuracy);
  if (info.hasAttribute(QGeoPositionInfo::GroundSpeed)) fix.speed = info.attribute(QGeoPositionInfo::GroundSpeed);
  if (info.timestamp().isValid()) fix.time = double(info.timestamp().toMSecsSinceEpoch());
  return fix;
}

QtPositionSource::QtPositionSource(QGeoPositionInfoSource* source, Pacing pacing, QObject* parent)
    : PositionSource(parent), source_(source), pacing_(pacing) {
  if (source_) source_->setParent(this);
}

QtPositionSource::~QtPositionSource() = default;

void QtPositionSource::configure(const PositionSettings& settings) {
  if (!source_) {
    source_ = QGeoPositionInfoSource::createDefaultSource(this);
    if (!source_) throw std::runtime_error("no location service is available");
  }
  // configure() runs at every start of a recording, so the connections are unique; otherwise a
  // kept source would deliver each fix several times.
  connect(source_, &QGeoPositionInfoSource::positionUpdated, this, &QtPositionSource::deliver, Qt::UniqueConnection);
  connect(source_, &QGeoPositionInfoSource::errorOccurred, this, &QtPositionSource::reportError, Qt::UniqueConnection);
  source_->setPreferredPositioningMethods(QGeoPositionInfoSource::SatellitePositioningMethods);
  // A replay is already paced by its file's timer, so it asks for no interval of its own.
  source_->setUpdateInterval(pacing_ == Pacing::bySettings ? settings.intervalMs : 0);
  distanceFilterMeters_ = settings.distanceFilterMeters;
  lastDelivered_.reset();
}

void QtPositionSource::replaceSource(QGeoPositionInfoSource* source) {
  if (source_) {
    source_->stopUpdates();
    // Deleted later, from the event loop, so that a source still inside one of its own signals is
    // not destroyed under it.
    source_->deleteLater();
  }
  source_ = source;
  if (source_) source_->setParent(this);
}

void QtPositionSource::startUpdates() {
  if (!source_) throw std::logic_error("the location service has not been configured");
  source_->startUpdates();
}

void QtPositionSource::stopUpdates() {
  if (source_) source_->stopUpdates();
  // Forgetting the last fix lets the first one of the next recording through, even if the car has
  // not moved since.
  lastDelivered_.reset();
}

void QtPositionSource::reportError(QGeoPositionInfoSource::Error error) {
  qCWarning(lcPosition) << "The location service failed:" << error;
  switch (error) {
    case QGeoPositionInfoSource::AccessError: emit failed(PositionFailure::accessDenied); break;
    case QGeoPositionInfoSource::ClosedError:
    case QGeoPositionInfoSource::UnknownSourceError: emit failed(PositionFailure::unavailable); break;
    // A pause of the updates (a tunnel): the recording waits for them to come back.
    case QGeoPositionInfoSource::UpdateTimeoutError:
    case QGeoPositionInfoSource::NoError: break;
  }
}

void QtPositionSource::deliver(const QGeoPositionInfo& info) {
  // Distance is measured from the last fix passed on, not the last one received, so slow movement
  // adds up: with a 20 m filter, fixes at 8 m and 16 m are held back and one at 24 m goes out.
  if (lastDelivered_ && info.coordinate().isValid() &&
      lastDelivered_->coordinate().distanceTo(info.coordinate()) < distanceFilterMeters_)
    return;
  lastDelivered_ = info;
  emit positionUpdated(positionFixOf(info));
}

std::unique_ptr<PositionSource> makeNmeaReplayPositionSource(const QString& path, double fixesPerSecond,
                                                             QObject* parent) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("the NMEA replay cannot be read: " + path.toStdString());
  // The whole file is read here, so it need not stay available afterwards. A rate of zero or less
  // becomes one fix per second.
  return std::make_unique<NmeaReplayPositionSource>(file.readAll(), fixesPerSecond > 0 ? fixesPerSecond : 1, parent);
}

// The environment variable switches to the replay. A rate that is unset or not a number counts as
// 1, while an unreadable file throws to the caller.
std::unique_ptr<PositionSource> makeSystemPositionSource() {
  const QString replay = qEnvironmentVariable("LOGBOOK_NMEA_REPLAY");
  if (replay.isEmpty()) return std::make_unique<QtPositionSource>();
  bool rateRead = false;
  const double rate = qEnvironmentVariable("LOGBOOK_NMEA_REPLAY_RATE").toDouble(&rateRead);
  return makeNmeaReplayPositionSource(replay, rateRead ? rate : 1);
}

}  // namespace morvik

#include "moc_qt_position_source.cpp"
