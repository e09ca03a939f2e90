// ShowColor: the record it hands to the colour dialog, what it makes of the answers, and the real
// dialog of the platform taking that record.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "settings/Module1.h"
#include "support/TestSupport.h"
#include "toolkit/Form.h"
#include "toolkit/Registry.h"

namespace {

class Owner : public toolkit::Form {
 public:
  Owner() {
    caption_ = "Colour owner";
    SetDesignBounds(1500, 1500, 4000, 3000);
  }
};

class ColorDialogTest : public ::testing::Test {
 protected:
  void TearDown() override {
    SetColorDialogForTesting(nullptr);
    SetDialogErrorForTesting(nullptr);
    registry.Reset();
  }
  toolkit::Registry registry;
  testing_support::MsgBoxRecorder boxes;
};

using Record = std::array<uint8_t, 36>;

uint32_t Address(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

// The record as its nine 32-bit fields lay it out: size, owner, no instance, black on entry, the
// custom colours, CC_SOLIDCOLOR alone, and nothing else.
Record WantRecord(HWND owner, const void* custom) {
  const uint32_t fields[9] = {36, Address(owner), 0, 0, Address(custom), 0x80, 0, 0, 0};
  Record r{};
  std::memcpy(r.data(), fields, sizeof fields);
  return r;
}

Record Bytes(const CHOOSECOLORA& cc) {
  Record r{};
  std::memcpy(r.data(), &cc, r.size());
  return r;
}

std::vector<COLORREF> Custom(const CHOOSECOLORA& cc) {
  return std::vector<COLORREF>(cc.lpCustColors, cc.lpCustColors + 16);
}

TEST_F(ColorDialogTest, HandsTheDialogThe36ByteRecord) {
  Owner& owner = registry.get<Owner>();
  Record got{}, want{};
  std::vector<COLORREF> custom;
  SetColorDialogForTesting([&](CHOOSECOLORA& cc) -> BOOL {
    got = Bytes(cc);
    want = WantRecord(owner.Hwnd(), cc.lpCustColors);
    custom = Custom(cc);
    return FALSE;
  });
  SetDialogErrorForTesting([] { return 0; });
  // The caller's colour is no preselection: the record starts from black all the same.
  EXPECT_EQ(ShowColor(owner.Hwnd(), 0x00C0C0C0), 0x00C0C0C0u);
  EXPECT_EQ(got, want);
  EXPECT_NE(want[16] | want[17] | want[18] | want[19], 0);  // a buffer is there
  EXPECT_EQ(custom, std::vector<COLORREF>(16, 0));
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(ColorDialogTest, EveryCallStartsFromSixteenBlackCustomColours) {
  std::vector<std::vector<COLORREF>> seen;
  std::vector<Record> records;
  SetColorDialogForTesting([&](CHOOSECOLORA& cc) -> BOOL {
    seen.push_back(Custom(cc));
    records.push_back(Bytes(cc));
    EXPECT_EQ(Bytes(cc), WantRecord(nullptr, cc.lpCustColors));
    // The user defines custom colours and picks one of them.
    for (int i = 0; i < 16; ++i) cc.lpCustColors[i] = 0x00010101u * static_cast<COLORREF>(i + 1);
    cc.rgbResult = cc.lpCustColors[3];
    return TRUE;
  });
  EXPECT_EQ(ShowColor(nullptr, 0), 0x00040404u);
  EXPECT_EQ(ShowColor(nullptr, 0x00040404), 0x00040404u);
  ASSERT_EQ(seen.size(), 2u);
  // What the first dialog defined is gone by the second, and the second's last pick is not
  // offered either.
  EXPECT_EQ(seen[1], std::vector<COLORREF>(16, 0));
  EXPECT_EQ(records[1][12] | records[1][13] | records[1][14] | records[1][15], 0);
}

TEST_F(ColorDialogTest, ReturnsThePickedColourOrTheCurrentOne) {
  struct Case {
    const char* what;
    BOOL chosen;
    COLORREF result;  // what the dialog leaves in rgbResult
    COLORREF current;
    COLORREF want;
  } cases[] = {
      {"picked", TRUE, 0x00123456, 0x00C0C0C0, 0x00123456},
      {"picked black", TRUE, 0, 0x00C0C0C0, 0},
      {"picked the same", TRUE, 0x00C0C0C0, 0x00C0C0C0, 0x00C0C0C0},
      // A dialog that gives up may have moved its selection; that is no pick.
      {"cancelled", FALSE, 0x00FF0000, 0x00C0C0C0, 0x00C0C0C0},
      {"cancelled, current black", FALSE, 0x00FF0000, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetColorDialogForTesting([&](CHOOSECOLORA& cc) -> BOOL {
      cc.rgbResult = c.result;
      return c.chosen;
    });
    SetDialogErrorForTesting([] { return 0; });
    EXPECT_EQ(ShowColor(nullptr, c.current), c.want);
  }
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(ColorDialogTest, AFailureShowsItsCodeUnlessItWasACancel) {
  struct Case {
    const char* what;
    DWORD code;
    bool throws;
    std::vector<std::string> texts;
  } cases[] = {
      {"cancel", 0, false, {}},
      {"bad record", CDERR_STRUCTSIZE, false, {"1"}},
      {"no dialog", CDERR_DIALOGFAILURE, false, {"65535"}},
      {"no memory", CDERR_MEMALLOCFAILURE, false, {"9"}},
      // A failure of our own on the way takes the same path as the dialog's.
      {"own failure, no code", 0, true, {}},
      {"own failure with a code", CDERR_INITIALIZATION, true, {"2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.texts.clear();
    boxes.titles.clear();
    int asked = 0;
    SetColorDialogForTesting([&](CHOOSECOLORA& cc) -> BOOL {
      cc.rgbResult = 0x00FF00FF;
      if (c.throws) throw std::runtime_error("no room");
      return FALSE;
    });
    SetDialogErrorForTesting([&] {
      ++asked;
      return c.code;
    });
    EXPECT_EQ(ShowColor(nullptr, 0x00ABCDEF), 0x00ABCDEFu);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(boxes.texts, c.texts);
    EXPECT_EQ(boxes.titles, std::vector<std::string>(c.texts.size(), "Error in ShowColor"));
  }
}

// The real dialog, answered by a timer that runs inside its modal loop the way the user would:
// it notes what the dialog shows, then presses OK or Cancel.
struct RealDialogAnswer {
  HWND owner = nullptr;
  bool ok = false;
  bool seen = false;
  bool mixButtonEnabled = false;
  bool mixingAreaShown = true;
  int ticks = 0;
};
RealDialogAnswer* g_answer = nullptr;

struct Found {
  HWND owner;
  HWND dialog;
};

BOOL CALLBACK FindDialog(HWND h, LPARAM lp) {
  auto& f = *reinterpret_cast<Found*>(lp);
  char cls[16] = {};
  GetClassNameA(h, cls, sizeof cls);
  if (lstrcmpA(cls, "#32770") == 0 && (!f.owner || GetWindow(h, GW_OWNER) == f.owner)) {
    f.dialog = h;
    return FALSE;
  }
  return TRUE;
}

void CALLBACK AnswerRealDialog(HWND, UINT, UINT_PTR id, DWORD) {
  RealDialogAnswer& a = *g_answer;
  Found f{a.owner, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), &FindDialog, reinterpret_cast<LPARAM>(&f));
  if (!f.dialog) {
    // A dialog owned by some other window would hold the test for good: cancel whatever is up,
    // so that the test fails instead.
    if (++a.ticks > 100) {
      KillTimer(nullptr, id);
      Found any{nullptr, nullptr};
      EnumThreadWindows(GetCurrentThreadId(), &FindDialog, reinterpret_cast<LPARAM>(&any));
      if (any.dialog) PostMessageA(any.dialog, WM_COMMAND, IDCANCEL, 0);
    }
    return;
  }
  KillTimer(nullptr, id);
  a.seen = true;
  HWND mix = GetDlgItem(f.dialog, 719);  // "Define Custom Colors >>"
  a.mixButtonEnabled = mix && IsWindowEnabled(mix);
  // In the short form the mixing area with its red, green and blue boxes lies outside the
  // window.
  RECT client, red;
  GetClientRect(f.dialog, &client);
  HWND redBox = GetDlgItem(f.dialog, 706);
  a.mixingAreaShown = false;
  if (redBox && IsWindowVisible(redBox) && GetWindowRect(redBox, &red)) {
    MapWindowPoints(nullptr, f.dialog, reinterpret_cast<POINT*>(&red), 2);
    a.mixingAreaShown = red.left < client.right;
  }
  PostMessageA(f.dialog, WM_COMMAND, a.ok ? IDOK : IDCANCEL, 0);
}

TEST_F(ColorDialogTest, ThePlatformDialogTakesTheRecord) {
  Owner& owner = registry.get<Owner>();
  owner.Show();
  struct Case {
    const char* what;
    bool ok;
    COLORREF want;
  } cases[] = {
      // Nothing preselected: OK straight away is black, not the caller's colour.
      {"ok", true, 0},
      {"cancel", false, 0x00C0C0C0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RealDialogAnswer answer;
    answer.owner = owner.Hwnd();
    answer.ok = c.ok;
    g_answer = &answer;
    SetTimer(nullptr, 0, 100, &AnswerRealDialog);
    const COLORREF got = ShowColor(owner.Hwnd(), 0x00C0C0C0);
    g_answer = nullptr;
    ASSERT_TRUE(answer.seen);
    EXPECT_TRUE(answer.mixButtonEnabled);
    EXPECT_FALSE(answer.mixingAreaShown);
    EXPECT_EQ(got, c.want);
    // The real CommDlgExtendedError says 0 after a cancel: no message.
    EXPECT_TRUE(boxes.texts.empty());
  }
}

}  // namespace
