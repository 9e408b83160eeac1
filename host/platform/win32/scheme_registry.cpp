/*
 * Writes the two registry values that make Windows open nuvra links with a given program, and
 * finds the running program's path. The registration goes through UserRegistry, so the same steps
 * work on the real registry or on a substitute.
 */
#include "scheme_registry.h"

#include <windows.h>

namespace host::win32 {

bool CurrentUserRegistry::setString(const std::wstring& key, const std::wstring& name, const std::wstring& value) {
  HKEY handle = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr,
                      &handle, nullptr) != ERROR_SUCCESS)
    return false;
  // The size is in bytes and includes the closing null: three characters give (3 + 1) * 2 = 8.
  const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  const LSTATUS status = RegSetValueExW(handle, name.empty() ? nullptr : name.c_str(), 0, REG_SZ,
                                        reinterpret_cast<const BYTE*>(value.c_str()), bytes);
  RegCloseKey(handle);
  return status == ERROR_SUCCESS;
}

std::wstring schemeCommand(const std::wstring& executable) { return L"\"" + executable + L"\" \"%1\""; }

bool registerNuvraScheme(UserRegistry& registry, const std::wstring& executable) {
  return registry.setString(kSchemeKey, L"URL Protocol", L"") &&
         registry.setString(kSchemeCommandKey, L"", schemeCommand(executable));
}

std::wstring runningExecutable() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // A length equal to the buffer size means the path was cut off, so the buffer doubles, from
    // 260 to 520 and so on.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace host::win32
