#pragma once
// What every page of the gallery does: load its window, walk the looks, save screenshots.

#include <QByteArray>
#include <QDir>
#include <QSize>
#include <QtGlobal>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <initializer_list>

class QQmlApplicationEngine;
class QQuickWindow;
class QUrl;

namespace morvik::test {
class FakeBackend;
}

namespace gallery {

// The loopback port every page's sample back-end listens on, one after the other: the store
// keeps the address it was first given.
quint16 backendPort();

// The bytes of one of the sample back-end's fixture files, or none when it cannot be read.
QByteArray fixture(const char* name);

// Starts the sample back-end with its fixture routes on that port and points the store at it;
// false when it could not listen.
bool startSampleBackend(morvik::test::FakeBackend& backend);

// Loads the sample learner into the store from that back-end: the languages, the learner, the
// catalogues and, when asked, the learning resources; false when a request failed.
bool loadSampleLearner(bool withResources = false);

// Spins the event loop until the window's view has come to rest (nothing loading, no animation
// or transition running); a view that does not within ten seconds is shot as it stands, with
// a warning.
void settle(QQuickWindow* window);

// Saves the window's picture once it has settled; false when nothing could be grabbed or saved,
// or when the picture fails the pages' checks (shotProblem): a blank page, or a page with an app
// bar whose caption buttons are not shown.
bool shoot(QQuickWindow* window, const QString& path);

// The window of a gallery page, or null when it failed to load. The initial properties are the
// page's own: they do not carry over to the next page the engine loads.
QQuickWindow* loadPage(QQmlApplicationEngine& engine, const QUrl& page, const QVariantMap& initialProperties = {});

// Shows the chosen look, light or dark, or the look that a shown page forces (the sign-in
// screens, the official exam layout), as the program's root themes do; a page's request made
// later switches the look then.
void applyLook(bool dark);

// Calls `shootLook` in light and dark, each wide (1280 × 800) and narrow (500 × 800), with the
// theme applied and the window resized; `size` is "wide" or "narrow".
void forEachLook(QQuickWindow* window, const std::function<void(bool dark, const QString& size)>& shootLook);

// Shows each of the page's named states in every look (the page's `show(name)` and `hide()`) and
// saves it as gallery_<state>_<light|dark>_<size>.png in `out`; the number of failed shots.
int shootStates(QQuickWindow* window, const QDir& out, std::initializer_list<const char*> states);

// The sample learner's logbook into the store; false on a failure.
bool loadSampleLogbook();

}  // namespace gallery
