// The balloon window: its shape at two screen densities, its lines, its self-close, its place on
// the screen and in the position files, the drag and the close by its lines, and what it looks
// like over the countdown window.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/Forms.h"
#include "countdown/Balloon.h"
#include "countdown/BalloonArt.h"
#include "countdown/frmStart.h"
#include "countdown/frmTimer.h"
#include "support/RealMouse.h"
#include "support/Screen.h"
#include "support/TestSupport.h"
#include "toolkit/Twips.h"

namespace {

using testing_support::PicturePixel;
using testing_support::PumpFor;

std::vector<std::pair<long, long>> Pairs(const std::array<POINT, 8>& points) {
  std::vector<std::pair<long, long>> out;
  for (const POINT& p : points) out.emplace_back(p.x, p.y);
  return out;
}

TEST(BalloonShape, PointsFollowTheScreensTwipsPerPixelWithHalvesToEven) {
  struct Case {
    const char* what;
    float sx, sy;
    int16_t ox, oy;
    int tx, ty;
    std::vector<std::pair<long, long>> want;
  } cases[] = {
      {"design, 15 twips per pixel",
       1,
       1,
       0,
       0,
       15,
       15,
       {{382, 395},
        {372, 380},
        {309, 380},
        {309, 339},
        {417, 339},
        {417, 379},
        {392, 379},
        {384, 393}}},
      // 382 * 1.25 = 477.5 goes to the even 478; 395 * 1.25 = 493.75 to 494.
      {"12 twips per pixel",
       1,
       1,
       0,
       0,
       12,
       12,
       {{478, 494},
        {465, 475},
        {386, 475},
        {386, 424},
        {521, 424},
        {521, 474},
        {490, 474},
        {480, 491}}},
      // The offset goes on before the rounding: 309 * 0.5 + 10 = 164.5 goes down to 164,
      // 393 * 0.5 - 5 = 191.5 up to 192.
      {"half scale with an offset",
       0.5f,
       0.5f,
       10,
       -5,
       15,
       15,
       {{201, 192},
        {196, 185},
        {164, 185},
        {164, 164},
        {218, 164},
        {218, 184},
        {206, 184},
        {202, 192}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Pairs(countdown::BalloonRegionPoints(c.sx, c.sy, c.ox, c.oy, c.tx, c.ty)), c.want);
  }
}

// Watches the messages that reach the balloon window: a press on the caption, which the drag
// sends, is recorded and swallowed so that no move loop starts under the test; the times of its
// timer messages are recorded and passed on.
WNDPROC g_balloonProc = nullptr;
std::vector<WPARAM> g_captionPresses;
std::vector<ULONGLONG> g_timerAt;

LRESULT CALLBACK Watch(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCLBUTTONDOWN) {
    g_captionPresses.push_back(wp);
    return 0;
  }
  if (msg == WM_TIMER) g_timerAt.push_back(GetTickCount64());
  return CallWindowProcA(g_balloonProc, h, msg, wp, lp);
}

void StartWatching(HWND h) {
  g_captionPresses.clear();
  g_timerAt.clear();
  g_balloonProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Watch)));
}

void StopWatching(HWND h) {
  SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_balloonProc));
}

void Click(HWND h) {
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
}

RECT WindowRect(HWND h) {
  RECT r{};
  GetWindowRect(h, &r);
  return r;
}

class BalloonWindow : public ::testing::Test {
 protected:
  void SetUp() override { dir.WriteDefaults(); }
  void TearDown() override {
    forms.Reset();
    toolkit::SetTwipsPerPixelForTesting(0, 0);
  }
  // Raises the balloon's lines as an alert does, through the countdown window.
  Balloon& Raise(const std::string& title, const std::string& message) {
    frmTimer& timer = forms.get<frmTimer>();
    timer.Text3 = title;
    timer.Text1 = message;
    timer.ShellTrayModifyTip();
    return *forms.loaded<Balloon>();
  }
  testing_support::ScratchConfigDir dir;
};

TEST_F(BalloonWindow, LoadsShapedAndOnTopAtEitherDensity) {
  for (int tpp : {15, 12}) {
    SCOPED_TRACE(tpp);
    toolkit::SetTwipsPerPixelForTesting(tpp, tpp);
    dir.Delete("Positions\\BalloonL.txt");
    dir.Delete("Positions\\BalloonT.txt");
    Balloon& b = forms.get<Balloon>();
    ASSERT_TRUE(b.Hwnd());
    EXPECT_FALSE(b.Visible());
    EXPECT_TRUE(GetWindowLongA(b.Hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);

    // The whole design size is client area, at the design place.
    RECT client{};
    GetClientRect(b.Hwnd(), &client);
    EXPECT_EQ(client.right, 6255 / tpp);
    EXPECT_EQ(client.bottom, 5925 / tpp);
    RECT r = WindowRect(b.Hwnd());
    EXPECT_EQ(r.left, 9705 / tpp);
    EXPECT_EQ(r.top, 4380 / tpp);

    // The window's region is exactly the polygon of the shape's points at this density.
    toolkit::UniqueRegion got(CreateRectRgn(0, 0, 0, 0));
    ASSERT_NE(GetWindowRgn(b.Hwnd(), got.get()), ERROR);
    auto points = countdown::BalloonRegionPoints(1, 1, 0, 0, tpp, tpp);
    toolkit::UniqueRegion want(CreatePolygonRgn(points.data(), 8, ALTERNATE));
    EXPECT_TRUE(EqualRgn(got.get(), want.get()));
    if (tpp == 15) {
      RECT box{};
      GetRgnBox(got.get(), &box);
      EXPECT_EQ(box.left, 309);
      EXPECT_EQ(box.top, 339);
    }
    forms.Reset();
  }
}

TEST_F(BalloonWindow, ShellTrayModifyTipLoadsItUnseenAndSetsBothLines) {
  Balloon& b = Raise("15 Minute Timer", "20 Second Alert!");
  EXPECT_FALSE(b.Visible());
  char text[64] = {};
  GetWindowTextA(b.Label1.Hwnd(), text, sizeof text);
  EXPECT_STREQ(text, "15 Minute Timer");
  GetWindowTextA(b.Label2.Hwnd(), text, sizeof text);
  EXPECT_STREQ(text, "20 Second Alert!");

  // A raise while it is loaded only replaces the lines: the same window, still unseen.
  HWND first = b.Hwnd();
  Balloon& again = Raise("5 Minute Timer", "10 Second Alert!");
  EXPECT_EQ(again.Hwnd(), first);
  EXPECT_EQ(again.Label1.Caption(), "5 Minute Timer");
  EXPECT_EQ(again.Label2.Caption(), "10 Second Alert!");
  EXPECT_FALSE(again.Visible());
}

TEST_F(BalloonWindow, ClosesFromItsFirstLoadEvenWhenRaisedAgain) {
  forms.get<frmTimer>();
  const ULONGLONG loaded = GetTickCount64();
  Balloon& b = Raise("15 Minute Timer", "20 Second Alert!");
  // The lines lie above the picture, so the mouse over a line reaches the line.
  for (const toolkit::Label* line : {&b.Label1, &b.Label2}) {
    RECT r = WindowRect(line->Hwnd());
    POINT mid = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ScreenToClient(b.Hwnd(), &mid);
    EXPECT_EQ(ChildWindowFromPointEx(b.Hwnd(), mid, CWP_SKIPINVISIBLE), line->Hwnd());
  }
  StartWatching(b.Hwnd());
  b.Show();
  PumpFor(2000);
  ASSERT_NE(forms.loaded<Balloon>(), nullptr);
  Raise("15 Minute Timer", "30 Second Alert!").Show();
  EXPECT_EQ(b.Label2.Caption(), "30 Second Alert!");

  while (forms.loaded<Balloon>() && GetTickCount64() - loaded < 9000) PumpFor(20);
  EXPECT_EQ(forms.loaded<Balloon>(), nullptr);
  // Its one timer message came 4500 ms after the first load; a count started again by the raise
  // would have come at 6500. (Taking a shown window off the screen can take Wine a while, so
  // the message's arrival is the measure, not the end of the unload.)
  ASSERT_EQ(g_timerAt.size(), 1u);
  EXPECT_GE(g_timerAt[0] - loaded, 4400u);
  EXPECT_LT(g_timerAt[0] - loaded, 6000u);
  // Its Unload saved the place, as every close does: the default 1000 twips, which is pixel 66
  // on the screen and so reads back as 990.
  EXPECT_EQ(dir.ReadBytes("Positions\\BalloonL.txt"), " 990 \r\n");
}

TEST_F(BalloonWindow, ReadsItsPlaceAtLoadAndWritesItAtEveryClose) {
  struct Case {
    const char* left;  // file bytes, or null for no file
    const char* top;
    int wantLeftPx, wantTopPx;
    const char* savedLeft;
    const char* savedTop;
  } cases[] = {
      {nullptr, nullptr, 647, 292, " 9705 \r\n", " 4380 \r\n"},
      {"1500\r\n", "-150\r\n", 100, -10, " 1500 \r\n", "-150 \r\n"},
      // No number, or an empty value: that edge keeps its design place.
      {"abc\r\n", "\r\n", 647, 292, " 9705 \r\n", " 4380 \r\n"},
      {"\"3000\"\r\n", "left,750\r\n", 200, 50, " 3000 \r\n", " 750 \r\n"},
  };
  bool clickFirstLine = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.left ? c.left : "(none)") + " / " + (c.top ? c.top : "(none)"));
    dir.Delete("Positions\\BalloonL.txt");
    dir.Delete("Positions\\BalloonT.txt");
    if (c.left) dir.WriteBytes("Positions\\BalloonL.txt", c.left);
    if (c.top) dir.WriteBytes("Positions\\BalloonT.txt", c.top);

    Balloon& b = Raise("15 Minute Timer", "20 Second Alert!");
    RECT r = WindowRect(b.Hwnd());
    EXPECT_EQ(r.left, c.wantLeftPx);
    EXPECT_EQ(r.top, c.wantTopPx);

    // A click on either line closes it at once and saves its corner.
    Click(clickFirstLine ? b.Label1.Hwnd() : b.Label2.Hwnd());
    clickFirstLine = !clickFirstLine;
    EXPECT_EQ(forms.loaded<Balloon>(), nullptr);
    EXPECT_EQ(dir.ReadBytes("Positions\\BalloonL.txt"), c.savedLeft);
    EXPECT_EQ(dir.ReadBytes("Positions\\BalloonT.txt"), c.savedTop);

    // The next raise loads it anew where it was.
    Balloon& next = Raise("15 Minute Timer", "20 Second Alert!");
    r = WindowRect(next.Hwnd());
    EXPECT_EQ(r.left, c.wantLeftPx);
    EXPECT_EQ(r.top, c.wantTopPx);
    forms.unload<Balloon>();
  }
}

TEST_F(BalloonWindow, ClosesEvenWhenItsPlaceCannotBeSaved) {
  testing_support::ScratchConfigDir bare;  // no Positions folder at all
  Balloon& b = forms.get<Balloon>();
  Click(b.Label2.Hwnd());
  EXPECT_EQ(forms.loaded<Balloon>(), nullptr);
  EXPECT_TRUE(bare.Snapshot().empty());
}

TEST_F(BalloonWindow, AMoveWithTheLeftButtonDownOnALineStartsTheDrag) {
  Balloon& b = Raise("15 Minute Timer", "20 Second Alert!");
  // The lines lie above the picture, so the mouse over a line reaches the line.
  for (const toolkit::Label* line : {&b.Label1, &b.Label2}) {
    RECT r = WindowRect(line->Hwnd());
    POINT mid = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ScreenToClient(b.Hwnd(), &mid);
    EXPECT_EQ(ChildWindowFromPointEx(b.Hwnd(), mid, CWP_SKIPINVISIBLE), line->Hwnd());
  }
  StartWatching(b.Hwnd());
  // Passing over a line with no button down starts nothing.
  SendMessageA(b.Label1.Hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  SendMessageA(b.Label2.Hwnd(), WM_MOUSEMOVE, MK_RBUTTON, MAKELPARAM(3, 3));
  // With the left button down, every move over either line does.
  SendMessageA(b.Label1.Hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(3, 3));
  SendMessageA(b.Label1.Hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(4, 3));
  SendMessageA(b.Label2.Hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(3, 3));
  // The picture takes no events: a move or a click on it neither drags nor closes.
  SendMessageA(b.Picture1.Hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(600, 720));
  Click(b.Picture1.Hwnd());
  StopWatching(b.Hwnd());

  EXPECT_EQ(g_captionPresses, (std::vector<WPARAM>{HTCAPTION, HTCAPTION, HTCAPTION}));
  EXPECT_NE(forms.loaded<Balloon>(), nullptr);
}

void MouseButton(DWORD flags) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flags;
  SendInput(1, &in, sizeof in);
}

// With the real mouse: the pointer passing over a line leaves the balloon be (a window move
// started there with no button down would hold the program until the next release, and eat it),
// a press and a move drag it without closing it, and a click closes it.
TEST_F(BalloonWindow, WithTheRealMouseAHoverDoesNothingADragMovesAndAClickCloses) {
  POINT home{};
  GetCursorPos(&home);
  // Low on the left, out of the way of the other suites' windows on the same screen.
  dir.WriteBytes("Positions\\BalloonL.txt", "0\r\n");
  dir.WriteBytes("Positions\\BalloonT.txt", "9000\r\n");
  Balloon& b = Raise("15 Minute Timer", "20 Second Alert!");
  b.Show();
  PumpFor(200);
  const RECT start = WindowRect(b.Hwnd());
  const RECT line = WindowRect(b.Label1.Hwnd());
  const int x = (line.left + line.right) / 2, y = (line.top + line.bottom) / 2;

  SetCursorPos(x, y);
  PumpFor(150);
  SetCursorPos(x + 3, y);
  PumpFor(150);
  EXPECT_EQ(WindowRect(b.Hwnd()).left, start.left);
  EXPECT_EQ(WindowRect(b.Hwnd()).top, start.top);

  // The window system's move runs its own loop inside our handler, so the hand that moves the
  // mouse works from another thread.
  std::thread hand([&] {
    Sleep(150);
    MouseButton(MOUSEEVENTF_LEFTDOWN);
    for (int i = 1; i <= 10; ++i) {
      Sleep(40);
      SetCursorPos(x + 3 + 10 * i, y + 5 * i);
    }
    Sleep(150);
    MouseButton(MOUSEEVENTF_LEFTUP);
  });
  PumpFor(1200);
  hand.join();
  ASSERT_NE(forms.loaded<Balloon>(), nullptr);
  const RECT moved = WindowRect(b.Hwnd());
  EXPECT_GT(moved.left, start.left + 50);
  EXPECT_GT(moved.top, start.top + 25);

  // The pointer is still over the line: a click there closes the balloon at its new place.
  MouseButton(MOUSEEVENTF_LEFTDOWN);
  MouseButton(MOUSEEVENTF_LEFTUP);
  PumpFor(300);
  SetCursorPos(home.x, home.y);
  EXPECT_EQ(forms.loaded<Balloon>(), nullptr);
  std::string saved = " ";
  saved += std::to_string(moved.left * 15);
  saved += " \r\n";
  EXPECT_EQ(dir.ReadBytes("Positions\\BalloonL.txt"), saved);
}

// The screen as the user sees it, saved as a BMP for a look by eye.
class Screenshot {
 public:
  Screenshot() {
    w_ = GetSystemMetrics(SM_CXSCREEN);
    h_ = GetSystemMetrics(SM_CYSCREEN);
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w_;
    bi.bmiHeader.biHeight = -h_;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, bmp);
    BitBlt(mem, 0, 0, w_, h_, screen, 0, 0, SRCCOPY);
    GdiFlush();
    pixels_.assign(static_cast<const DWORD*>(bits),
                   static_cast<const DWORD*>(bits) + static_cast<size_t>(w_) * h_);
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
  }
  // 0x00BBGGRR, as GetPixel gives it.
  COLORREF At(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return CLR_INVALID;
    DWORD v = pixels_[static_cast<size_t>(y) * w_ + x];
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
  }
  void Save(const std::string& path) const {
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    ih.biSize = sizeof ih;
    ih.biWidth = w_;
    ih.biHeight = -h_;
    ih.biPlanes = 1;
    ih.biBitCount = 32;
    DWORD size = static_cast<DWORD>(pixels_.size() * sizeof(DWORD));
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof fh + sizeof ih;
    fh.bfSize = fh.bfOffBits + size;
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
      std::fwrite(&fh, sizeof fh, 1, f);
      std::fwrite(&ih, sizeof ih, 1, f);
      std::fwrite(pixels_.data(), 1, size, f);
      std::fclose(f);
    }
  }

 private:
  int w_ = 0, h_ = 0;
  std::vector<DWORD> pixels_;
};

bool Whitish(COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) > 200 && GetBValue(c) > 200; }
bool Yellowish(COLORREF c) {
  return GetRValue(c) > 200 && GetGValue(c) > 200 && GetBValue(c) < 100;
}
int CountIn(const Screenshot& s, RECT r, bool (*test)(COLORREF)) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) n += test(s.At(x, y)) ? 1 : 0;
  }
  return n;
}

TEST_F(BalloonWindow, ShowsOnlyItsShapeOverTheCountdownWindow) {
  if (toolkit::TwipsPerPixelX() != 15 || toolkit::TwipsPerPixelY() != 15) {
    GTEST_SKIP() << "the picture lines up with the shape at 15 twips per pixel";
  }
  // Low on the left, out of the way of the other suites' windows on the same screen.
  dir.WriteBytes("Positions\\BalloonL.txt", "1500\r\n");
  dir.WriteBytes("Positions\\BalloonT.txt", "9000\r\n");
  // The countdown window sits inside the balloon's rectangle but outside its shape.
  frmTimer& timer = forms.get<frmTimer>();
  timer.Move(2250, 9750);
  timer.Show();
  PumpFor(300);
  const Screenshot before;

  Balloon& b = Raise("15 Minute Timer", "20 Second Alert!");
  b.Show();
  PumpFor(500);
  const Screenshot after;
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  after.Save(std::string(temp) + "keldmark-balloon.bmp");

  const RECT win = WindowRect(b.Hwnd());
  ASSERT_EQ(win.left, 100);
  ASSERT_EQ(win.top, 600);
  RECT pic = WindowRect(b.Picture1.Hwnd());
  HBITMAP picture = b.Picture1.Picture();
  ASSERT_NE(picture, nullptr);

  // Inside the shape, between the two lines: the picture's own pixel, the body's slate.
  const int x = win.left + 330, y = win.top + 359;
  EXPECT_EQ(after.At(x, y), PicturePixel(picture, x - pic.left, y - pic.top));
  EXPECT_EQ(after.At(x, y), countdown::kBalloonSlate);
  // Outside the shape the balloon draws nothing: the countdown window shows as it did.
  RECT t = WindowRect(timer.Hwnd());
  const int tx = t.left + 5, ty = t.top + 5;
  EXPECT_EQ(after.At(tx, ty), before.At(tx, ty));
  EXPECT_NE(after.At(tx, ty), PicturePixel(picture, tx - pic.left, ty - pic.top));
  // And the bare screen beyond it too.
  EXPECT_EQ(after.At(win.left + 20, win.top + 300), before.At(win.left + 20, win.top + 300));

  // The lines draw over the picture: white and yellow text, the picture between the letters.
  RECT l1 = WindowRect(b.Label1.Hwnd());
  RECT l2 = WindowRect(b.Label2.Hwnd());
  EXPECT_GT(CountIn(after, l1, Whitish), 10);
  EXPECT_GT(CountIn(after, l2, Yellowish), 10);
  // (The first line starts three pixels left of the shape; this point is inside it.)
  EXPECT_EQ(after.At(l1.left + 4, l1.bottom - 1),
            PicturePixel(picture, l1.left + 4 - pic.left, l1.bottom - 1 - pic.top));
}

// The balloon comes up by itself while the user may be in the middle of something: a list
// dropped open in the chooser stays open, and the chooser keeps the keyboard, through the
// balloon's load at the alert and its show 700 ms later.
TEST_F(BalloonWindow, AnAlertsBalloonLeavesTheListTheUserHasOpenAndTheKeyboardWhereTheyWere) {
  testing_support::FakeClock clock;
  frmTimer& timer = forms.get<frmTimer>();
  frmStart& chooser = forms.get<frmStart>();
  chooser.Show();
  PumpFor(150);
  ASSERT_EQ(GetForegroundWindow(), chooser.Hwnd());

  // A real press and release on the time-frame list's drop button.
  RECT combo = WindowRect(chooser.Combo1.Hwnd());
  POINT home{};
  GetCursorPos(&home);
  testing_support::MouseAt({combo.right - 6, (combo.top + combo.bottom) / 2});
  testing_support::MouseButton(MOUSEEVENTF_LEFTDOWN);
  testing_support::MouseButton(MOUSEEVENTF_LEFTUP);
  PumpFor(150);
  SetCursorPos(home.x, home.y);
  ASSERT_TRUE(SendMessageA(chooser.Combo1.Hwnd(), CB_GETDROPPEDSTATE, 0, 0));

  timer.Text3 = "15 Minute Timer";
  timer.Text1 = "20 Second Alert!";
  timer.Command2();
  PumpFor(100);
  EXPECT_TRUE(SendMessageA(chooser.Combo1.Hwnd(), CB_GETDROPPEDSTATE, 0, 0))
      << "the balloon's load closed the list";
  EXPECT_EQ(GetForegroundWindow(), chooser.Hwnd());

  clock.Advance(700);
  PumpFor(100);
  Balloon* balloon = forms.loaded<Balloon>();
  ASSERT_NE(balloon, nullptr);
  EXPECT_TRUE(balloon->Visible());
  EXPECT_TRUE(SendMessageA(chooser.Combo1.Hwnd(), CB_GETDROPPEDSTATE, 0, 0))
      << "the balloon's show closed the list";
  EXPECT_EQ(GetForegroundWindow(), chooser.Hwnd());
  SendMessageA(chooser.Combo1.Hwnd(), CB_SHOWDROPDOWN, FALSE, 0);
}

}  // namespace
