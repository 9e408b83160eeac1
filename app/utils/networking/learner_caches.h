#pragma once
// The caches beside the response cache that keep what a learner saw (pictures, map tiles), and
// the emptying of the whole cache home that a public station does at sign-out and at start:
// every registered cache empties itself, and every other file there (an exported document,
// what a cache of an earlier run left) goes, except the response cache's folder and Qt's own
// compiled QML and shader caches.

#include <QCoroTask>
#include <QString>

#include <functional>

namespace morvik::net {

// name: the cache's folder in the cache home (its index files begin with name + ".db").
void registerLearnerCache(QString name, std::function<QCoro::Task<>()> clear);

// Empties the registered caches, then removes the rest of cacheHome but the kept folders.
QCoro::Task<> clearLearnerCaches(QString cacheHome);

}  // namespace morvik::net
