/*
 * Tests how settings are read from a .env file and which source wins. Each test writes the file
 * into a temporary asset folder, loads it into an Env and reads the values through the getters.
 * The process environment is shared by all tests, so the fixture clears the variables they set.
 */
#include "utils/config/env.h"
#include "asset_folder.h"

#include <gtest/gtest.h>

using namespace morvik;

namespace {

class EnvTest : public testing::Test {
 protected:
  // A BASE_URL or DEBUG_LICENSE already set on the machine would override the file in a debug
  // build, so both are removed before each test and again after it.
  void SetUp() override {
    qunsetenv("BASE_URL");
    qunsetenv("DEBUG_LICENSE");
  }
  void TearDown() override { SetUp(); }
  AssetFolder folder;
};

}  // namespace

TEST_F(EnvTest, ReadsTheKeysOfTheFile) {
  // The comment and the blank line are skipped, and the spaces around "=" and the quotes do not
  // become part of the value.
  folder.write(".env", "# local back-end\nBASE_URL = \"http://127.0.0.1:8080\"\nDEBUG_LICENSE=ABCD-EFGH-IJKL-MNOP\n\n");
  Env env;
  env.load(AssetBundle(folder.path()));
  EXPECT_EQ(env.apiEndpoint(), QStringLiteral("http://127.0.0.1:8080"));
#ifdef NDEBUG
  EXPECT_EQ(env.debugLicense(), std::nullopt);  // a release build ignores it
#else
  EXPECT_EQ(env.debugLicense(), QStringLiteral("ABCD-EFGH-IJKL-MNOP"));
#endif
}

TEST_F(EnvTest, AbsentKeysTakeTheirDefaults) {
  folder.write(".env", "OTHER=1\n");
  Env env;
  env.load(AssetBundle(folder.path()));
  EXPECT_EQ(env.apiEndpoint(), QStringLiteral("https://api.nuvra.example"));
  EXPECT_EQ(env.debugLicense(), std::nullopt);
}

TEST_F(EnvTest, TheEnvironmentWinsOverTheFileOnlyInADebugBuild) {
  folder.write(".env", "BASE_URL=https://from.file\nDEBUG_LICENSE=FROM-FILE\n");
  qputenv("BASE_URL", "http://127.0.0.1:9");
  qputenv("DEBUG_LICENSE", "FROM-ENVIRONMENT");
  // The argument selects debug behaviour at run time, so the precedence of BASE_URL can be tested
  // in either kind of build. debugLicense() also depends on NDEBUG, hence the guard below.
  Env debug(true);
  debug.load(AssetBundle(folder.path()));
  EXPECT_EQ(debug.apiEndpoint(), QStringLiteral("http://127.0.0.1:9"));

  Env release(false);
  release.load(AssetBundle(folder.path()));
  EXPECT_EQ(release.apiEndpoint(), QStringLiteral("https://from.file"));
#ifndef NDEBUG
  EXPECT_EQ(debug.debugLicense(), QStringLiteral("FROM-ENVIRONMENT"));
  EXPECT_EQ(release.debugLicense(), QStringLiteral("FROM-FILE"));
#endif
}

TEST_F(EnvTest, AMissingOrEmptyFileFailsToLoad) {
  Env env;
  EXPECT_THROW(env.load(AssetBundle(folder.path())), EnvError);
  // A file of nothing but white space counts as empty, and after the failed loads the Env still
  // reports itself as not loaded.
  folder.write(".env", " \n\n");
  EXPECT_THROW(env.load(AssetBundle(folder.path())), EnvError);
  EXPECT_FALSE(env.isLoaded());
}

TEST_F(EnvTest, ReadingBeforeLoadingFailsAndTheNextReadTriesAgain) {
  Env env;
  // The failed read must not be remembered: the same object answers normally once load() has
  // succeeded.
  EXPECT_THROW(env.apiEndpoint(), EnvError);
  EXPECT_THROW(env.debugLicense(), EnvError);
  folder.write(".env", "BASE_URL=http://127.0.0.1:1\n");
  env.load(AssetBundle(folder.path()));
  EXPECT_EQ(env.apiEndpoint(), QStringLiteral("http://127.0.0.1:1"));
}

TEST_F(EnvTest, ValuesAreKeptAfterTheirFirstUse) {
  folder.write(".env", "BASE_URL=http://127.0.0.1:1\n");
  Env env;
  env.load(AssetBundle(folder.path()));
  EXPECT_EQ(env.apiEndpoint(), QStringLiteral("http://127.0.0.1:1"));
  // The first read fixed the value, so a later change of the environment has no effect on this
  // Env.
  qputenv("BASE_URL", "http://127.0.0.1:2");
  EXPECT_EQ(env.apiEndpoint(), QStringLiteral("http://127.0.0.1:1"));
}

TEST_F(EnvTest, TheQrCodecKeyMustBeSixtyPrintableCharacters) {
  const QByteArray key(60, 'K');
  folder.write(".env", "QR_CODEC_KEY=" + key + "\n");
  Env env;
  env.load(AssetBundle(folder.path()));
  EXPECT_EQ(env.qrCodecKey(), QString::fromLatin1(key));
  // One character too few; then 60 characters whose last, an "ä" of two UTF-8 bytes, is not ASCII;
  // then 60 with a space inside. The last two have the right length, so the characters themselves
  // must be checked.
  for (const QByteArray& bad : {QByteArray(59, 'K'), QByteArray(59, 'K') + "\xc3\xa4", QByteArray(30, 'K') + " " + QByteArray(29, 'K')}) {
    folder.write(".env", "QR_CODEC_KEY=" + bad + "\n");
    Env rejecting;
    EXPECT_THROW(rejecting.load(AssetBundle(folder.path())), EnvError) << bad.toStdString();
  }
  folder.write(".env", "OTHER=1\n");
  Env defaults;
  defaults.load(AssetBundle(folder.path()));
  // Without the key in the file a default takes its place, and it has the required length too.
  EXPECT_EQ(defaults.qrCodecKey().size(), 60);
}
