/*
 * Plays one source through a libmpv handle and paints its frames in software. The constructor sets
 * up the handle, options, observed properties and renderer in that order; a new source then queues
 * loadfile. mpv's wakeup callback queues processEvents, which drains mpv's events into the
 * playing, position, duration and volume fields, and its update callback queues a repaint that
 * ends in paint. Pause, seek and volume calls only send requests; the fields follow when mpv
 * reports the change.
 */
#include "mpv_video_item.h"

#include "keep_awake.h"
#include "mpv_library.h"
#include "video_source.h"

#include <QPainter>
#include <QQuickWindow>

#include <clocale>

namespace morvik {

namespace {

// Given to mpv as reply_userdata and handed back with each change, so processEvents tells the
// properties apart without comparing names.
enum Observed : uint64_t { kPause = 1, kTimePos, kDuration, kVolume };

}  // namespace

MpvVideoItem::MpvVideoItem(QQuickItem* parent) : QQuickPaintedItem(parent), mpv_(MpvLibrary::get()) {
  setFillColor(Qt::black);
  if (!mpv_) {
    failed_ = true;
    return;
  }
  // libmpv reads numbers in the C locale and refuses to start otherwise.
  std::setlocale(LC_NUMERIC, "C");
  handle_ = mpv_->create();
  if (!handle_) {
    fail(QStringLiteral("no player"));
    return;
  }
  // Options are set before initialize so that they hold from the player's start. This output hands
  // frames to the render context made below instead of opening a window.
  mpv_->setOptionString(handle_, "vo", "libmpv");
  // At the end mpv pauses on the last frame instead of unloading the file, so the ending arrives
  // as a pause change.
  mpv_->setOptionString(handle_, "keep-open", "yes");
  mpv_->setOptionString(handle_, "audio-fallback-to-null", "yes");
  mpv_->setOptionString(handle_, "input-default-bindings", "no");
  mpv_->setOptionString(handle_, "osc", "no");
  // Addresses come from the server: no youtube-dl lookup, no scripts of the user's.
  mpv_->setOptionString(handle_, "ytdl", "no");
  mpv_->setOptionString(handle_, "load-scripts", "no");
  if (mpv_->initialize(handle_) < 0) {
    fail(QStringLiteral("the player did not start"));
    return;
  }
  mpv_->observeProperty(handle_, kPause, "pause", MPV_FORMAT_FLAG);
  mpv_->observeProperty(handle_, kTimePos, "time-pos", MPV_FORMAT_DOUBLE);
  mpv_->observeProperty(handle_, kDuration, "duration", MPV_FORMAT_DOUBLE);
  mpv_->observeProperty(handle_, kVolume, "volume", MPV_FORMAT_DOUBLE);

  mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)},
                               {MPV_RENDER_PARAM_INVALID, nullptr}};
  if (mpv_->renderCreate(&render_, handle_, params) < 0) {
    // A null render_ keeps paint and the destructor away from a context that was not made.
    render_ = nullptr;
    fail(QStringLiteral("no renderer"));
    return;
  }
  // Both callbacks come on mpv's threads; the work is queued to this item, and a queued call
  // to an item that is gone is dropped.
  mpv_->setWakeupCallback(handle_, [](void* item) {
    QMetaObject::invokeMethod(static_cast<MpvVideoItem*>(item), &MpvVideoItem::processEvents, Qt::QueuedConnection);
  }, this);
  mpv_->renderSetUpdateCallback(render_, [](void* item) {
    QMetaObject::invokeMethod(static_cast<MpvVideoItem*>(item), [item] { static_cast<MpvVideoItem*>(item)->update(); },
                              Qt::QueuedConnection);
  }, this);
}

MpvVideoItem::~MpvVideoItem() {
  if (playing_) KeepAwake::instance().release(this);
  if (!mpv_) return;
  // The render context has to be freed before the handle it was made from. Each callback is
  // cleared first, so that mpv stops calling with this item's pointer.
  if (render_) {
    mpv_->renderSetUpdateCallback(render_, nullptr, nullptr);
    mpv_->renderFree(render_);
  }
  if (handle_) {
    mpv_->setWakeupCallback(handle_, nullptr, nullptr);
    mpv_->terminateDestroy(handle_);
  }
}

void MpvVideoItem::setSource(const QUrl& source) {
  if (source == source_) return;
  source_ = source;
  emit sourceChanged();
  start();
}

void MpvVideoItem::start() {
  if (!handle_ || failed_ || source_.isEmpty()) return;
  const std::optional<QByteArray> protocols = videoProtocols(source_);
  if (!protocols) {
    fail(QStringLiteral("not a video address it plays"));
    return;
  }
  // The brackets quote the value, so that commas inside it do not split mpv's option list.
  mpv_->setOptionString(handle_, "demuxer-lavf-o", ("protocol_whitelist=[" + *protocols + "]").constData());
  // The named array keeps the text alive while command points into it.
  const QByteArray address = source_.isLocalFile() ? source_.toLocalFile().toUtf8() : source_.toString().toUtf8();
  const char* command[] = {"loadfile", address.constData(), nullptr};
  if (mpv_->commandAsync(handle_, 0, command) < 0) fail(QStringLiteral("the video was not opened"));
  // Pause belongs to the player and not to the file, so an earlier pause would otherwise carry
  // over to the new source.
  setPaused(false);
}

void MpvVideoItem::play() { setPaused(false); }
void MpvVideoItem::pause() { setPaused(true); }

void MpvVideoItem::setPaused(bool paused) {
  if (!handle_) return;
  // MPV_FORMAT_FLAG reads an int; the address of a bool would make mpv read past it.
  int flag = paused ? 1 : 0;
  mpv_->setProperty(handle_, "pause", MPV_FORMAT_FLAG, &flag);
}

void MpvVideoItem::seek(double seconds) {
  if (!handle_) return;
  // Seconds from the start, with a decimal point in every locale: 12.3456 becomes "12.346".
  const QByteArray target = QByteArray::number(seconds, 'f', 3);
  const char* command[] = {"seek", target.constData(), "absolute", nullptr};
  mpv_->commandAsync(handle_, 0, command);
}

void MpvVideoItem::setVolume(double volume) {
  if (!handle_) return;
  mpv_->setProperty(handle_, "volume", MPV_FORMAT_DOUBLE, &volume);
}

void MpvVideoItem::fail(const QString& why) {
  qCDebug(lcVideo) << "video" << source_.toString(QUrl::RemoveQuery) << "cannot play:" << why;
  failed_ = true;
  // playing_ records whether the hold is taken, so it is read before it is cleared; a second
  // failure releases nothing.
  if (playing_) KeepAwake::instance().release(this);
  playing_ = false;
  emit stateChanged();
}

void MpvVideoItem::processEvents() {
  if (!handle_) return;
  while (true) {
    // A timeout of 0 returns at once. One wakeup can stand for several events, so the loop runs
    // until the queue is empty; an event's data is valid only until the next waitEvent.
    mpv_event* event = mpv_->waitEvent(handle_, 0);
    if (event->event_id == MPV_EVENT_NONE) break;
    switch (event->event_id) {
      case MPV_EVENT_PROPERTY_CHANGE: {
        const auto* property = static_cast<mpv_event_property*>(event->data);
        // A property without a value, such as the duration before a file is loaded, comes without
        // data; the last value stays.
        if (!property->data) break;
        if (event->reply_userdata == kPause) {
          const bool nowPlaying = !*static_cast<int*>(property->data) && !failed_;
          // Acting only on a change keeps each hold paired with one release.
          if (nowPlaying != playing_) {
            playing_ = nowPlaying;
            if (playing_)
              KeepAwake::instance().hold(this);
            else
              KeepAwake::instance().release(this);
            emit stateChanged();
          }
        } else if (event->reply_userdata == kTimePos) {
          position_ = *static_cast<double*>(property->data);
          emit positionChanged();
        } else if (event->reply_userdata == kDuration) {
          duration_ = *static_cast<double*>(property->data);
          emit stateChanged();
        } else if (event->reply_userdata == kVolume) {
          volume_ = *static_cast<double*>(property->data);
          emit stateChanged();
        }
        break;
      }
      case MPV_EVENT_END_FILE: {
        const auto* end = static_cast<mpv_event_end_file*>(event->data);
        // Other reasons, such as a stop or a replacement by the next file, are not failures.
        if (end->reason == MPV_END_FILE_REASON_ERROR) fail(QString::fromUtf8(mpv_->errorString(end->error)));
        break;
      }
      case MPV_EVENT_COMMAND_REPLY:
        // Queuing succeeds before the command runs, so the command's own error arrives only here.
        if (event->error < 0) fail(QString::fromUtf8(mpv_->errorString(event->error)));
        break;
      default:
        break;
    }
  }
}

void MpvVideoItem::paint(QPainter* painter) {
  if (!render_) return;
  // The frame is in device pixels: a 400 x 300 item at a ratio of 1.5 needs 600 x 450.
  const QSize size = (QSizeF(width(), height()) * (window() ? window()->effectiveDevicePixelRatio() : 1)).toSize();
  if (size.isEmpty()) return;
  // With neither a new frame nor a new size, the stored picture is drawn again.
  if (mpv_->renderUpdate(render_) & MPV_RENDER_UPDATE_FRAME || frame_.size() != size) {
    // Lines of a multiple of 64 bytes let the renderer take its fast path.
    if (frame_.size() != size) frame_ = QImage(size, QImage::Format_RGBX8888);
    int surface[2] = {size.width(), size.height()};
    size_t stride = size_t(frame_.bytesPerLine());
    // "rgb0" has the byte order of Format_RGBX8888: red, green, blue and one unused byte.
    mpv_render_param params[] = {{MPV_RENDER_PARAM_SW_SIZE, surface},
                                 {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char*>("rgb0")},
                                 {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                 {MPV_RENDER_PARAM_SW_POINTER, frame_.bits()},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    // A render can succeed before there is a video picture, so the position must have moved past 0
    // too.
    if (mpv_->render(render_, params) >= 0 && !frameShown_ && position_ > 0) {
      frameShown_ = true;
      emit stateChanged();
    }
  }
  painter->drawImage(QRectF(0, 0, width(), height()), frame_);
}

}  // namespace morvik

#include "moc_mpv_video_item.cpp"
