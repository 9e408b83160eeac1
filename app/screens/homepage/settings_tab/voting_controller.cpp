/*
 * Holds the marks of a vote and sends them, one request at a time. send() raises the sending flag,
 * which blocks flip() and further sends, and passes a copy of the marks to the coroutine, which
 * lowers the flag after success or failure.
 */
#include "voting_controller.h"

#include "intl_localizations.h"

#include <QLoggingCategory>
#include <QPointer>

namespace morvik {

namespace {
Q_LOGGING_CATEGORY(lcVoting, "morvik.settings.voting")
}  // namespace

VotingController::VotingController(QObject* parent) : VotingController(ApiProvider::instance(), parent) {}

VotingController::VotingController(ApiProvider& store, QObject* parent) : QObject(parent), store_(store) {}

void VotingController::setSending(bool sending) {
  if (sending == sending_) return;
  sending_ = sending;
  emit sendingChanged();
}

void VotingController::flip(int answer) {
  if (sending_ || answer < 0 || answer >= selection_.size()) return;
  selection_[answer] = !selection_[answer];
  emit selectionChanged();
}

void VotingController::send() {
  if (sending_ || !canSend()) return;
  setSending(true);
  V2StudentVotePost body;
  body.answersSelection = selection_;
  body.date = DateTime::now();
  sendVote(this, &store_, std::move(body));
}

// Static, with the body taken by value, because the controller may be destroyed during the wait;
// the coroutine's frame then still owns what it needs.
QCoro::Task<> VotingController::sendVote(QPointer<VotingController> self, ApiProvider* store, V2StudentVotePost body) {
  bool sent = true;
  try {
    co_await store->postV2StudentVote(body);
  } catch (const std::exception& failure) {
    qCInfo(lcVoting) << "sending the vote failed:" << failure.what();
    sent = false;
  }
  // Must come before any access to a member, as the page may have closed meanwhile.
  if (!self) co_return;
  if (sent) {
    // Cleared before the flag falls, so the marks just sent cannot go out again in between.
    self->selection_ = kNothingMarked;
    emit self->selectionChanged();
  }
  self->setSending(false);
  emit self->snackbarRequested(IntlLocalizations::i18n(sent ? u"Deine Antwort wurde gesendet!"_qs
                                                            : u"Konnte Antwort nicht senden"_qs));
}

}  // namespace morvik

#include "moc_voting_controller.cpp"
