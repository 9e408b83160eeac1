/*
 * Holds choices in memory under their key and lets a test decide how the store behaves. A held
 * read suspends until released() is emitted and looks its key up only then; a failing write
 * reports false and leaves the map as it was. The int, bool and double methods share one map of
 * QVariant, so a missing key gives nullopt, not 0 or false.
 */
#pragma once
// A choice store whose reads wait until released and whose writes can fail.

#include "provider/choice_store.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QHash>
#include <QObject>
#include <QVariant>

class FakeChoiceStore : public QObject, public morvik::ChoiceStore {
  Q_OBJECT

 public:
  QHash<QString, QVariant> values;
  bool holdReads = false;
  bool failWrites = false;
  // The keys in the order of the write calls, failed ones included, since a key is added before
  // failWrites is looked at.
  QStringList writes;

  // Lets the held reads finish, and waits until they have.
  void releaseReads() {
    // Cleared before the signal, so that a read begun by a resumed caller doesn't wait for a
    // release that has already passed.
    holdReads = false;
    emit released();
    // Events posted by the signal or by the resumed readers run here, before the caller goes on.
    QCoreApplication::processEvents();
  }

  QCoro::Task<std::optional<qint64>> readInt(QString key) override {
    if (holdReads) co_await qCoro(this, &FakeChoiceStore::released);
    if (!values.contains(key)) co_return std::nullopt;
    co_return values.value(key).toLongLong();
  }
  QCoro::Task<bool> writeInt(QString key, qint64 value) override {
    writes.append(key);
    if (failWrites) co_return false;
    values.insert(key, value);
    co_return true;
  }
  QCoro::Task<std::optional<bool>> readBool(QString key) override {
    if (holdReads) co_await qCoro(this, &FakeChoiceStore::released);
    if (!values.contains(key)) co_return std::nullopt;
    co_return values.value(key).toBool();
  }
  QCoro::Task<bool> writeBool(QString key, bool value) override {
    writes.append(key);
    if (failWrites) co_return false;
    values.insert(key, value);
    co_return true;
  }

  QCoro::Task<std::optional<double>> readDouble(QString key) override {
    if (holdReads) co_await qCoro(this, &FakeChoiceStore::released);
    if (!values.contains(key)) co_return std::nullopt;
    co_return values.value(key).toDouble();
  }
  QCoro::Task<bool> writeDouble(QString key, double value) override {
    writes.append(key);
    if (failWrites) co_return false;
    values.insert(key, value);
    co_return true;
  }

 signals:
  void released();
};
