// ShowOpen: the record it hands to the open-file dialog, what it makes of the answers, and the
// real dialog of the platform taking that record.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "settings/Module1.h"
#include "support/TestSupport.h"
#include "toolkit/Form.h"
#include "toolkit/Registry.h"

namespace {

class Owner : public toolkit::Form {
 public:
  Owner() {
    caption_ = "Dialog owner";
    SetDesignBounds(1500, 1500, 4000, 3000);
  }
};

class OpenFile : public ::testing::Test {
 protected:
  void TearDown() override {
    SetOpenFileDialogForTesting(nullptr);
    SetDialogErrorForTesting(nullptr);
    registry.Reset();
  }
  toolkit::Registry registry;
  testing_support::MsgBoxRecorder boxes;
};

void Put32(std::array<uint8_t, 76>& bytes, size_t at, uint32_t v) {
  std::memcpy(bytes.data() + at, &v, sizeof v);
}
uint32_t Address(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

TEST_F(OpenFile, HandsTheDialogThe76ByteRecord) {
  Owner& owner = registry.get<Owner>();
  std::array<uint8_t, 76> got{}, want{};
  std::string filter, buffer, title;
  SetOpenFileDialogForTesting([&](OPENFILENAMEA& ofn) -> BOOL {
    std::memcpy(got.data(), &ofn, got.size());
    // The record as the 76-byte form lays it out: every field not set is zero; the three
    // texts are where the record points.
    Put32(want, 0, 76);                         // lStructSize
    Put32(want, 4, Address(owner.Hwnd()));      // hwndOwner
    Put32(want, 12, Address(ofn.lpstrFilter));  // lpstrFilter
    Put32(want, 28, Address(ofn.lpstrFile));    // lpstrFile
    Put32(want, 32, 255);                       // nMaxFile
    Put32(want, 48, Address(ofn.lpstrTitle));   // lpstrTitle
    Put32(want, 52, 0x80004);                   // Flags: OFN_EXPLORER | OFN_HIDEREADONLY
    filter.assign(ofn.lpstrFilter, 17);
    buffer.assign(ofn.lpstrFile, 256);
    title = ofn.lpstrTitle;
    return FALSE;
  });
  SetDialogErrorForTesting([] { return 0; });
  EXPECT_EQ(ShowOpen(owner.Hwnd()), "");
  EXPECT_EQ(got, want);
  EXPECT_NE(want[12] | want[13] | want[14] | want[15], 0);
  EXPECT_NE(want[28] | want[29] | want[30] | want[31], 0);
  EXPECT_NE(want[48] | want[49] | want[50] | want[51], 0);
  EXPECT_EQ(filter, std::string("wav Files\0*.wav\0\0", 17));
  EXPECT_EQ(buffer, std::string(256, '\0'));
  EXPECT_EQ(title, "Select Image");
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(OpenFile, ReturnsThePathUpToItsFirstNul) {
  const std::string longest(254, 'a');
  struct Case {
    std::string written;  // what the dialog leaves in the buffer, NULs included
    std::string want;
  } cases[] = {
      {"C:\\Sounds\\ding.wav", "C:\\Sounds\\ding.wav"},
      {std::string("C:\\a.wav\0junk", 13), "C:\\a.wav"},
      {longest, longest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want.size());
    SetOpenFileDialogForTesting([&](OPENFILENAMEA& ofn) -> BOOL {
      std::memcpy(ofn.lpstrFile, c.written.data(), c.written.size());
      return TRUE;
    });
    EXPECT_EQ(ShowOpen(nullptr), c.want);
  }
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(OpenFile, AFailureShowsItsCodeUnlessItWasACancel) {
  struct Case {
    const char* what;
    DWORD code;
    bool throws;
    std::vector<std::string> texts;
  } cases[] = {
      {"cancel", 0, false, {}},
      {"path too long", FNERR_BUFFERTOOSMALL, false, {"12291"}},
      {"bad record", CDERR_STRUCTSIZE, false, {"1"}},
      {"no dialog", CDERR_DIALOGFAILURE, false, {"65535"}},
      // A failure of our own on the way takes the same path as the dialog's.
      {"own failure, no code", 0, true, {}},
      {"own failure with a code", CDERR_INITIALIZATION, true, {"2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.texts.clear();
    boxes.titles.clear();
    int asked = 0;
    SetOpenFileDialogForTesting([&](OPENFILENAMEA& ofn) -> BOOL {
      // A dialog that fails leaves whatever it likes in the buffer; none of it is a path.
      std::strcpy(ofn.lpstrFile, "C:\\half.wav");
      if (c.throws) throw std::runtime_error("no room");
      return FALSE;
    });
    SetDialogErrorForTesting([&] {
      ++asked;
      return c.code;
    });
    EXPECT_EQ(ShowOpen(nullptr), "");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(boxes.texts, c.texts);
    EXPECT_EQ(boxes.titles, std::vector<std::string>(c.texts.size(), "Error in OpenFileName"));
  }
}

// The real dialog, answered by a timer that runs inside its modal loop the way the user would:
// it notes what the dialog shows, then types a name and presses Open, or cancels.
struct RealDialogAnswer {
  std::string type;  // empty: cancel
  bool seen = false;
  HWND ownedBy = nullptr;
  std::string filter;
  LRESULT filters = 0;
  bool readOnlyBoxShown = true;
  int ticks = 0;
};
RealDialogAnswer* g_answer = nullptr;

BOOL CALLBACK CancelDialog(HWND h, LPARAM) {
  char cls[16] = {};
  GetClassNameA(h, cls, sizeof cls);
  if (lstrcmpA(cls, "#32770") == 0) PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
  return TRUE;
}

void CALLBACK AnswerRealDialog(HWND, UINT, UINT_PTR id, DWORD) {
  RealDialogAnswer& a = *g_answer;
  HWND dlg = FindWindowA("#32770", "Select Image");
  if (!dlg) {
    // A dialog under some other title would hold the test for good: cancel whatever is up, so
    // that the test fails instead.
    if (++a.ticks > 100) {
      KillTimer(nullptr, id);
      EnumThreadWindows(GetCurrentThreadId(), &CancelDialog, 0);
    }
    return;
  }
  KillTimer(nullptr, id);
  a.seen = true;
  a.ownedBy = GetWindow(dlg, GW_OWNER);
  char text[64] = {};
  SendDlgItemMessageA(dlg, cmb1, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
  a.filter = text;
  a.filters = SendDlgItemMessageA(dlg, cmb1, CB_GETCOUNT, 0, 0);
  HWND readOnly = GetDlgItem(dlg, chx1);
  a.readOnlyBoxShown = readOnly && IsWindowVisible(readOnly);
  if (a.type.empty()) {
    PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
    return;
  }
  // The file-name field: an edit box, or the combo box of newer dialogs.
  if (!SetDlgItemTextA(dlg, edt1, a.type.c_str())) SetDlgItemTextA(dlg, cmb13, a.type.c_str());
  PostMessageA(dlg, WM_COMMAND, IDOK, 0);
}

TEST_F(OpenFile, ThePlatformDialogTakesTheRecord) {
  testing_support::ScratchConfigDir scratch;
  const std::string wav = scratch.Path() + "chime.wav";
  scratch.WriteBytes("chime.wav", "RIFF");
  Owner& owner = registry.get<Owner>();
  owner.Show();
  // A cancel answers the empty text; the real CommDlgExtendedError says 0 and nothing shows.
  for (const std::string& type : {wav, std::string()}) {
    SCOPED_TRACE(type.empty() ? "cancel" : "open");
    RealDialogAnswer answer;
    answer.type = type;
    g_answer = &answer;
    SetTimer(nullptr, 0, 100, &AnswerRealDialog);
    std::string got = ShowOpen(owner.Hwnd());
    g_answer = nullptr;
    ASSERT_TRUE(answer.seen);
    EXPECT_EQ(answer.ownedBy, owner.Hwnd());
    EXPECT_EQ(answer.filter, "wav Files");
    EXPECT_EQ(answer.filters, 1);
    EXPECT_FALSE(answer.readOnlyBoxShown);
    EXPECT_EQ(got, type);
    EXPECT_TRUE(boxes.texts.empty());
  }
}

}  // namespace
