/*
 * Opens real windows with the placeholder engine and checks how a host window is found, shown,
 * replaced, torn down and given links. The frame flags belong to no window object, so a value set
 * in one case carries over to those after it.
 */
#include "host_window.h"
#include "frame_flags.h"
#include "placeholder_engine.h"
#include "startup/dpi_scale.h"
#include "startup/host_constants.h"
#include "test_runner.h"

namespace host::win32 {

namespace {

// The placeholder's first frame is a posted message and needs dispatching; 20 rounds of 5 ms give
// it roughly 100 ms.
void pumpMessages() {
  MSG message;
  for (int i = 0; i < 20; ++i) {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    Sleep(5);
  }
}

std::wstring wide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }

}  // namespace

TEST_CASE("the search finds a normal host window by class and title, ignoring case, but no exam window") {
  windowFrameFlags() = kFrameCustom;
  HostWindow normal(EngineBundle{}, &PlaceholderEngine::create);
  CHECK(normal.Open(L"Morvik", POINT{10, 10}, SIZE{320, 200}));
  HWND found = FindWindowW(wide(kHostWindowClass).c_str(), wide(kSearchedTitle).c_str());
  CHECK(found == normal.Handle());

  HostWindow exam(EngineBundle{}, &PlaceholderEngine::create);
  CHECK(exam.Open(L"doskel", POINT{0, 0}, SIZE{320, 200}));
  // With the normal window gone, a null result below shows that the exam window's title does not
  // match the search.
  normal.Teardown();
  CHECK(FindWindowW(wide(kHostWindowClass).c_str(), wide(kSearchedTitle).c_str()) == nullptr);
}

TEST_CASE("the window shows itself at the engine's first frame unless the kit holds it hidden") {
  for (unsigned flags : {kFrameCustom, kFrameCustom | kFrameHiddenAtStartup}) {
    windowFrameFlags() = flags;
    HostWindow window(EngineBundle{}, &PlaceholderEngine::create);
    CHECK(window.Open(L"Morvik", POINT{10, 10}, SIZE{320, 200}));
    // Checked before pumping, since the placeholder reports its frame only when its posted message
    // is dispatched.
    CHECK(!IsWindowVisible(window.Handle()));
    pumpMessages();
    CHECK_EQ(bool(IsWindowVisible(window.Handle())), !(flags & kFrameHiddenAtStartup));
    auto* engine = static_cast<PlaceholderEngine*>(window.engine());
    CHECK_EQ(engine->plugins().size(), 17u);
    CHECK_EQ(engine->plugins().front(), std::string("AppLinksPlugin"));
    CHECK(GetParent(engine->window()) == window.Handle());
  }
}

TEST_CASE("a missing engine fails the opening") {
  HostWindow window(EngineBundle{}, [](int, int, const EngineBundle&) { return std::unique_ptr<EngineView>(); });
  CHECK(!window.Open(L"Morvik", POINT{10, 10}, SIZE{320, 200}));
}

TEST_CASE("opening again replaces the window; the class goes with the last window object") {
  {
    HostWindow window(EngineBundle{}, &PlaceholderEngine::create);
    CHECK(window.Open(L"Morvik", POINT{10, 10}, SIZE{320, 200}));
    HWND first = window.Handle();
    CHECK(window.Open(L"Morvik", POINT{10, 10}, SIZE{320, 200}));
    // The old handle was kept, so this tells a replaced window from a reused one.
    CHECK(!IsWindow(first));
    CHECK(IsWindow(window.Handle()));
    CHECK(Win32Window::ClassRegistered());
    { HostWindow other(EngineBundle{}, &PlaceholderEngine::create); }
    CHECK(Win32Window::ClassRegistered());
  }
  // The count covers the whole process, so window objects left from other cases would show here
  // too.
  CHECK_EQ(Win32Window::LiveCount(), 0);
  CHECK(!Win32Window::ClassRegistered());
  WNDCLASSW info{};
  CHECK(!GetClassInfoW(GetModuleHandleW(nullptr), wide(kHostWindowClass).c_str(), &info));
}

TEST_CASE("a handed-over link reaches the engine; malformed data does not") {
  HostWindow window(EngineBundle{}, &PlaceholderEngine::create);
  CHECK(window.Open(L"Morvik", POINT{10, 10}, SIZE{320, 200}));
  std::u16string link = u"nuvra://question/42";
  // cbData counts bytes: the link's 19 characters make 38.
  COPYDATASTRUCT data{kAppLinkCopyData, DWORD(link.size() * 2), link.data()};
  CHECK(SendMessageW(window.Handle(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)) == TRUE);
  // The right bytes under another dwData must be refused, as other programs can send WM_COPYDATA
  // as well.
  COPYDATASTRUCT foreign{1234, DWORD(link.size() * 2), link.data()};
  CHECK(SendMessageW(window.Handle(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&foreign)) == FALSE);
  // Three bytes are one and a half UTF-16 units, so this cannot be whole text.
  COPYDATASTRUCT odd{kAppLinkCopyData, 3, link.data()};
  CHECK(SendMessageW(window.Handle(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&odd)) == FALSE);
  auto* engine = static_cast<PlaceholderEngine*>(window.engine());
  // A single stored link shows that neither refused message reached the engine.
  CHECK_EQ(engine->links().size(), 1u);
  CHECK_EQ(engine->links().front(), std::string("nuvra://question/42"));
}

TEST_CASE("logical sizes scale by DPI / 96 and are truncated") {
  // 144 / 96 is 1.5 and 120 / 96 is 1.25. Just the 10 at 120 DPI leaves a fraction, so that check
  // alone tells truncation from rounding up.
  CHECK_EQ(toDevicePixels(1280, dpiScale(144)), 1920);
  CHECK_EQ(toDevicePixels(720, dpiScale(144)), 1080);
  CHECK_EQ(toDevicePixels(10, dpiScale(144)), 15);
  CHECK_EQ(toDevicePixels(10, dpiScale(120)), 12);  // 12.5
  CHECK_EQ(toDevicePixels(1280, dpiScale(96)), 1280);
}

}  // namespace host::win32
