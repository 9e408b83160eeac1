/*
 * Turns messages from the handoff socket into the state a QML card binds to. Starting and
 * cancelling both clear the code and the preview, then close the socket before enabling it again.
 * After that, hello, login_preview and clear_login_preview change those two fields, while
 * login_confirmed stores a token and opens the start route. The coroutines are static and receive
 * what they need as parameters, because the card can be destroyed while they are suspended.
 */
#include "qr_handoff_card_controller.h"

#include "utils/formats/qr_code_codec.h"

#include "models/v2_auth_handoff_message_response_hello_payload.h"
#include "models/v2_auth_handoff_message_response_login_preview_payload.h"
#include "models/v2_auth_handoff_message_response_token_payload.h"

#include <QLoggingCategory>

namespace morvik {

namespace {

Q_LOGGING_CATEGORY(lcHandoffCard, "morvik.auth.handoff", QtInfoMsg)

template <typename Payload>
Payload readPayload(const nlohmann::ordered_json& payload) {
  // The string has to stay alive during the parse, since QByteArrayView only points into it.
  const std::string text = payload.dump();
  return Payload::fromJsonText(QByteArrayView(text.data(), qsizetype(text.size())));
}

}  // namespace

QrHandoffCardController::QrHandoffCardController(QObject* parent)
    : QrHandoffCardController(appQrHandoffServices(), parent) {}

QrHandoffCardController::QrHandoffCardController(QrHandoffServices& services, QObject* parent)
    : QObject(parent), services_(&services) {}

QrHandoffCardController::~QrHandoffCardController() {
  // A card that was never started has not opened the channel and leaves the socket alone.
  if (!subscription_) return;
  // Disconnected before the close, so that nothing the socket emits meanwhile reaches an object
  // under destruction.
  disconnect(subscription_);
  services_->socket().disable();  // not awaited: nothing here waits for the close
}

void QrHandoffCardController::componentComplete() { start(); }

// A preview wins over the code. qrText_ stays filled behind it, so clear_login_preview leads
// straight back to "code".
QString QrHandoffCardController::state() const {
  if (preview_) return u"preview"_qs;
  return qrText_.isEmpty() ? u"waiting"_qs : u"code"_qs;
}

void QrHandoffCardController::start() {
  // A repeated start() keeps the one connection; a second would run onMessage twice for each
  // message.
  if (!subscription_)
    subscription_ = connect(&services_->socket(), &net::HandoffSocket::messageReceived, this,
                            &QrHandoffCardController::onMessage);
  restart();
}

void QrHandoffCardController::cancel() { restart(); }

void QrHandoffCardController::restart() {
  qrText_.clear();
  preview_.reset();
  emit stateChanged();
  // The returned task is dropped: QCoro runs it at once up to its first suspension, and it
  // finishes on its own.
  reopen(this, services_);
}

// The services are held by plain pointer and must outlive the coroutine; only the card is guarded.
QCoro::Task<> QrHandoffCardController::reopen(QPointer<QrHandoffCardController> self, QrHandoffServices* services) {
  co_await services->socket().disable();
  if (!self) co_return;  // the card went away meanwhile, and with it the wish for a channel
  const std::optional<QUrl> address = services->channelAddress();
  if (!address) {
    qCDebug(lcHandoffCard) << "no handoff channel: the API address is neither https nor a loopback host";
    co_return;
  }
  services->socket().enable(*address);
}

void QrHandoffCardController::onMessage(const net::WebsocketMessage& message) {
  qCDebug(lcHandoffCard) << "handoff message" << message.type;
  const bool known = message.type == u"hello" || message.type == u"login_preview" ||
                     message.type == u"clear_login_preview" || message.type == u"login_confirmed";
  if (!known) return;
  // This applies to clear_login_preview too, although its payload is not read: without an object
  // the preview stays.
  if (!message.payload.is_object()) {
    qCDebug(lcHandoffCard) << "dropped" << message.type << "with a payload that is no object";
    return;
  }
  try {
    if (message.type == u"hello") {
      const auto hello = readPayload<V2AuthHandoffMessageResponseHelloPayload>(message.payload);
      // Assigned only after parsing and encoding have succeeded, so an exception leaves the code
      // on show as it was.
      qrText_ = QrCodeCodec::handoff(services_->codecKey()).encode(hello.token);
      preview_.reset();
      // A hello may already carry a preview, and the card then goes straight to "preview".
      if (const auto* preview = hello.loginPreview.get())
        preview_ = Preview{preview->firstname, preview->surname, preview->profilePictureUrl.value_or(models::Text())};
    } else if (message.type == u"login_preview") {
      const auto preview = readPayload<V2AuthHandoffMessageResponseLoginPreviewPayload>(message.payload);
      preview_ = Preview{preview.firstname, preview.surname, preview.profilePictureUrl.value_or(models::Text())};
    } else if (message.type == u"clear_login_preview") {
      preview_.reset();
    } else {
      const auto confirmed = readPayload<V2AuthHandoffMessageResponseTokenPayload>(message.payload);
      if (confirmed.authToken.isEmpty()) {
        qCDebug(lcHandoffCard) << "ignored a confirmation without a token";
        return;
      }
      signIn(services_, confirmed.authToken);
      // No stateChanged here, since a confirmation changes none of the card's properties.
      return;
    }
  } catch (const std::exception& error) {
    qCDebug(lcHandoffCard) << "dropped" << message.type << "with an unreadable payload:" << error.what();
    return;
  }
  emit stateChanged();
}

QCoro::Task<> QrHandoffCardController::signIn(QrHandoffServices* services, QString token) {
  try {
    co_await services->setAuthToken(token);  // written before the start route reads it
  } catch (const std::exception& error) {
    qCDebug(lcHandoffCard) << "the handoff's token could not be stored:" << error.what();
    co_return;
  }
  services->openStartRoute();
}

}  // namespace morvik

#include "moc_qr_handoff_card_controller.cpp"
