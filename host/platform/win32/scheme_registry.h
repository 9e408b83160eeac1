#pragma once
// The nuvra:// scheme for the current Windows user: Windows starts the host with the link in
// place of "%1". Written at every start with the running executable, so a moved program is
// found again.

#include <string>

namespace host::win32 {

// The current user's registry as the registration writes it: string values under keys below
// HKEY_CURRENT_USER. An empty name is the key's default value.
class UserRegistry {
 public:
  virtual ~UserRegistry() = default;
  virtual bool setString(const std::wstring& key, const std::wstring& name, const std::wstring& value) = 0;
};

// HKEY_CURRENT_USER itself.
class CurrentUserRegistry : public UserRegistry {
 public:
  bool setString(const std::wstring& key, const std::wstring& name, const std::wstring& value) override;
};

inline constexpr wchar_t kSchemeKey[] = L"Software\\Classes\\nuvra";
inline constexpr wchar_t kSchemeCommandKey[] = L"Software\\Classes\\nuvra\\shell\\open\\command";

// "\"<executable>\" \"%1\"".
std::wstring schemeCommand(const std::wstring& executable);
// The two values; false when either could not be written.
bool registerNuvraScheme(UserRegistry& registry, const std::wstring& executable);
// The running program's full path; empty when it cannot be read.
std::wstring runningExecutable();

}  // namespace host::win32
