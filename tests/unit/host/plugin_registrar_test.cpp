/*
 * Checks that registration gives a fixed, sorted list of names with a reachable object behind
 * each, and that a launch link gets from the arguments to the app-links plugin. A link present at
 * the start goes in through RegisterAllPlugins and comes out as the initialLink property. A later
 * one goes through deliver and comes out as the linkReceived signal.
 */
#include "plugin_registrar.h"
#include "plugins/app_links_plugin.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>

TEST(PluginRegistrar, RegistersTheSeventeenPluginsInAlphabeticalOrder) {
  PluginRegistry registry;
  RegisterAllPlugins(registry, {QStringLiteral("nuvra://question/7")});

  const QStringList names = registry.registrarNames();
  ASSERT_EQ(names.size(), 17);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(names.first(), "AppLinksPlugin");
  EXPECT_EQ(names.indexOf("BorderlessFramePlugin"), 2);  // the window-frame kit
  EXPECT_EQ(names.indexOf("FirebaseAuthPlugin"), 8);
  EXPECT_EQ(names.indexOf("FirebaseCorePlugin"), 9);
  EXPECT_EQ(names.last(), "VolumeControllerPlugin");

  // Every plugin is reachable by its registrar name; the app library uses them that way.
  for (const QString& name : names) EXPECT_NE(registry.findChild<QObject*>(name), nullptr) << name.toStdString();
  QObject* appLinks = registry.findChild<QObject*>("AppLinksPlugin");
  EXPECT_EQ(appLinks->property("initialLink").toString(), "nuvra://question/7");
  EXPECT_FALSE(appLinks->property("stub").toBool());
  EXPECT_TRUE(registry.findChild<QObject*>("CameraPlugin")->property("stub").toBool());
}

TEST(AppLinksPlugin, FindsTheLaunchLinkAndDeliversForwardedLinks) {
  struct Case {
    QStringList arguments;
    QString link;
  };
  // The first link in the list wins: with an https link before a nuvra one, the https link is
  // returned.
  const Case cases[] = {
      {{}, {}},
      {{"--verbose", "nuvra://question/3"}, "nuvra://question/3"},
      {{"https://example.org/dl?c=ABC", "nuvra://x"}, "https://example.org/dl?c=ABC"},
      {{"plain", "C:/Users/file.txt"}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AppLinksPlugin::launchLink(c.arguments), c.link) << c.arguments.join(' ').toStdString();

  AppLinksPlugin plugin({});
  // Building the plugin is enough to make it the current one; no registry takes part here.
  EXPECT_EQ(currentAppLinksPlugin(), &plugin);
  QSignalSpy received(&plugin, &AppLinksPlugin::linkReceived);
  plugin.deliver(QStringLiteral("nuvra://question/9?c=secret"));
  // Ends the test on a wrong count, because first() below needs at least one entry.
  ASSERT_EQ(received.size(), 1);
  EXPECT_EQ(received.first().first().toString(), "nuvra://question/9?c=secret");
}
