#pragma once
// Fixed values of the host program.

#include <string_view>

namespace host {

// The window-frame kit recognises its main window by this class name.
inline constexpr std::u16string_view kHostWindowClass = u"MORVIK_HOST_WINDOW";
// The single-instance search; window search ignores case, so the normal title matches.
inline constexpr std::u16string_view kSearchedTitle = u"morvik";
inline constexpr std::u16string_view kNormalTitle = u"Morvik";
// Differs from the searched title, so a second launch never finds an exam window.
inline constexpr std::u16string_view kExamTitle = u"doskel";
inline constexpr std::u16string_view kAppUserModelId = u"at.morvik.Morvik";

inline constexpr int kNormalX = 10;
inline constexpr int kNormalY = 10;
inline constexpr int kNormalWidth = 1280;
inline constexpr int kNormalHeight = 720;

inline constexpr std::string_view kAppSupportCompany = "Morvik";
inline constexpr std::string_view kAppSupportProduct = "Morvik";
inline constexpr std::string_view kExamMarkerName = "exam";
inline constexpr std::string_view kInvalidPathNotice = "The Path is invalid!";

inline constexpr std::string_view kEngineFolder = "data";

// Start-up flags of the window-frame kit.
inline constexpr unsigned kFrameCustom = 1;
inline constexpr unsigned kFrameHiddenAtStartup = 2;

}  // namespace host
