/*
 * Checks the registration against a map that records the writes, and then against the current
 * user's real registry, read back with RegGetValueW. The map also allows a failed write to be
 * played through.
 */
#include "scheme_registry.h"
#include "test_runner.h"

#include <windows.h>

#include <map>
#include <utility>

using namespace host::win32;

namespace {

// The values written, by key and name.
class RecordingRegistry : public UserRegistry {
 public:
  bool setString(const std::wstring& key, const std::wstring& name, const std::wstring& value) override {
    if (failing) return false;
    // A second write to the same key and name replaces the first, as in the registry, so the map's
    // size counts distinct values.
    values[{key, name}] = value;
    return true;
  }
  std::map<std::pair<std::wstring, std::wstring>, std::wstring> values;
  bool failing = false;
};

std::wstring readString(const wchar_t* key, const wchar_t* name) {
  wchar_t buffer[1024] = {};
  DWORD size = sizeof buffer;
  // The question mark keeps a failed read apart from an empty value, which is what the URL
  // Protocol check expects.
  if (RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_REG_SZ, nullptr, buffer, &size) != ERROR_SUCCESS) return L"?";
  return buffer;
}

// Cuts each character to a char, enough for the ASCII text here, and gives CHECK_EQ a type it can
// print.
std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

}  // namespace

TEST_CASE("the scheme's keys hold the URL protocol mark and the quoted command") {
  RecordingRegistry registry;
  CHECK(registerNuvraScheme(registry, L"C:\\Program Files\\Morvik\\Morvik.exe"));
  CHECK_EQ(registry.values.size(), 2u);
  const std::pair<std::wstring, std::wstring> protocol{L"Software\\Classes\\nuvra", L"URL Protocol"};
  // The count comes first, because operator[] would add a missing entry and then find it empty.
  CHECK(registry.values.count(protocol) == 1 && registry.values[protocol].empty());
  const std::pair<std::wstring, std::wstring> command{L"Software\\Classes\\nuvra\\shell\\open\\command", L""};
  CHECK_EQ(narrow(registry.values[command]),
           std::string("\"C:\\Program Files\\Morvik\\Morvik.exe\" \"%1\""));
  registry.failing = true;
  CHECK(!registerNuvraScheme(registry, L"C:\\Morvik.exe"));
}

TEST_CASE("under the current user the keys read back, and a moved program rewrites them") {
  CurrentUserRegistry registry;
  CHECK(registerNuvraScheme(registry, L"C:\\Old place\\Morvik.exe"));
  CHECK_EQ(narrow(readString(kSchemeKey, L"URL Protocol")), std::string());
  // A null name reads the key's default value, which setString writes when given an empty name.
  CHECK_EQ(narrow(readString(kSchemeCommandKey, nullptr)), std::string("\"C:\\Old place\\Morvik.exe\" \"%1\""));
  CHECK(registerNuvraScheme(registry, L"D:\\New\\Morvik.exe"));
  CHECK_EQ(narrow(readString(kSchemeCommandKey, nullptr)), std::string("\"D:\\New\\Morvik.exe\" \"%1\""));
  CHECK(!runningExecutable().empty());
}
