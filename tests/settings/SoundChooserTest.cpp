// The sound chooser: its window, the fill from Sound.txt, Find through the open-file dialog,
// Test through the countdown window's sound alert, and what Ok and Cancel leave on disk.
#include <gtest/gtest.h>

#include <optional>

#include "app/Forms.h"
#include "config/Config.h"
#include "countdown/Sound.h"
#include "countdown/frmTimer.h"
#include "settings/Module1.h"
#include "settings/frmSound.h"
#include "startup/frmOops.h"
#include "support/TestSupport.h"
#include "toolkit/Twips.h"
#include "tray/frmMenu.h"

namespace {

const std::string kDefaultSound(config::DefaultSoundFile);

bool RepairShown() {
  frmOops* oops = forms.loaded<frmOops>();
  return oops && oops->Visible();
}

class SoundChooser : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.WriteDefaults();
    countdown::SetSoundHandler([this](const std::string& path, unsigned flags) {
      played.push_back(path);
      EXPECT_EQ(flags, 0x20001u);
    });
  }
  void TearDown() override {
    forms.Reset();
    countdown::SetSoundHandler(nullptr);
    SetOpenFileDialogForTesting(nullptr);
    SetDialogErrorForTesting(nullptr);
  }
  // The dialog answers with path (true) or with a cancel (nullopt, false), and remembers the
  // owner it was shown for.
  void AnswerDialog(std::optional<std::string> path, DWORD error = 0) {
    SetOpenFileDialogForTesting([this, path](OPENFILENAMEA& ofn) -> BOOL {
      ++dialogs;
      dialogOwner = ofn.hwndOwner;
      if (!path) return FALSE;
      lstrcpynA(ofn.lpstrFile, path->c_str(), static_cast<int>(ofn.nMaxFile));
      return TRUE;
    });
    SetDialogErrorForTesting([error] { return error; });
  }

  testing_support::ScratchConfigDir dir;
  testing_support::MsgBoxRecorder boxes;
  std::vector<std::string> played;
  int dialogs = 0;
  HWND dialogOwner = nullptr;
};

TEST_F(SoundChooser, WindowAsDesigned) {
  frmSound& s = forms.get<frmSound>();
  s.Show();
  HWND h = s.Hwnd();
  char caption[64] = {};
  GetWindowTextA(h, caption, sizeof caption);
  EXPECT_STREQ(caption, "Find Sound File");
  LONG style = GetWindowLongA(h, GWL_STYLE);
  LONG ex = GetWindowLongA(h, GWL_EXSTYLE);
  EXPECT_TRUE(ex & WS_EX_TOOLWINDOW);
  EXPECT_TRUE(style & WS_SYSMENU);  // the close box
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
  const int tx = toolkit::TwipsPerPixelX(), ty = toolkit::TwipsPerPixelY();
  RECT wr, cr, ok;
  GetWindowRect(h, &wr);
  GetClientRect(h, &cr);
  EXPECT_EQ(cr.right, 2550 / tx);
  EXPECT_EQ(cr.bottom, 1035 / ty);
  // The whole Ok and Cancel row lies inside the window.
  GetWindowRect(s.Ok.Hwnd(), &ok);
  MapWindowPoints(nullptr, h, reinterpret_cast<POINT*>(&ok), 2);
  EXPECT_LE(ok.bottom, cr.bottom);
  // Opened with no owner of its own, it sits in the middle of the screen.
  EXPECT_NEAR((wr.left + wr.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((wr.top + wr.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
  EXPECT_EQ(s.BackColor(), 0x00E0E0E0u);

  struct Row {
    toolkit::Control* c;
    const char* text;
    int left, top, width, height;
  } rows[] = {
      {&s.Test, "Test", 120, 50, 495, 255},    {&s.find, "Find", 900, 50, 615, 255},
      {&s.Reset, "Reset", 1800, 50, 615, 255}, {&s.Text1, nullptr, 0, 360, 2535, 285},
      {&s.Ok, "Ok", 600, 720, 375, 255},       {&s.Cancel, "Cancel", 1440, 720, 615, 255},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text ? r.text : "Text1");
    RECT cr;
    GetWindowRect(r.c->Hwnd(), &cr);
    MapWindowPoints(nullptr, h, reinterpret_cast<POINT*>(&cr), 2);
    EXPECT_EQ(cr.left, r.left / tx);
    EXPECT_EQ(cr.top, r.top / ty);
    EXPECT_EQ(cr.right - cr.left, r.width / tx);
    EXPECT_EQ(cr.bottom - cr.top, r.height / ty);
    if (!r.text) continue;
    char text[32] = {};
    GetWindowTextA(r.c->Hwnd(), text, sizeof text);
    EXPECT_STREQ(text, r.text);
    auto* b = static_cast<toolkit::CommandButton*>(r.c);
    EXPECT_TRUE(b->Graphical());
    EXPECT_EQ(b->BackColor(), 0x00FFFFFFu);
    EXPECT_EQ(b->GetFont().name, "Arial");
    EXPECT_DOUBLE_EQ(b->GetFont().size, 8.25);
  }

  // The path box paints grey on darker grey.
  HDC dc = CreateCompatibleDC(nullptr);
  auto brush = reinterpret_cast<HBRUSH>(SendMessageA(
      h, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(s.Text1.Hwnd())));
  LOGBRUSH lb = {};
  ASSERT_TRUE(GetObjectA(brush, sizeof lb, &lb));
  EXPECT_EQ(lb.lbColor, 0x00808080u);
  EXPECT_EQ(GetTextColor(dc), 0x00E0E0E0u);
  DeleteDC(dc);
}

TEST_F(SoundChooser, FillsFromSoundTxtAtLoadAndAtReset) {
  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // nullopt: Sound.txt missing
    std::string want;
    bool repair;
  } cases[] = {
      {"default", std::string(kDefaultSound) + "\r\n", kDefaultSound, false},
      {"another path", "C:\\Sounds\\ding.wav\r\n", "C:\\Sounds\\ding.wav", false},
      {"empty line", "\r\n", kDefaultSound, false},
      {"no bytes", "", kDefaultSound, false},
      {"quoted comma path", "\"C:\\Sounds\\a,b.wav\"\r\n", "C:\\Sounds\\a,b.wav", false},
      {"missing", std::nullopt, kDefaultSound, true},
      {"byte-order mark and LF line ends",
       "\xEF\xBB\xBF"
       "C:\\old.wav\nC:\\Sounds\\ding.wav\n",
       "C:\\Sounds\\ding.wav", false},
      // A path no file can have is none: the longest one that can stays.
      {"longest path", "C:\\" + std::string(MAX_PATH - 4, 'a') + "\r\n",
       "C:\\" + std::string(MAX_PATH - 4, 'a'), false},
      {"path too long", "C:\\" + std::string(MAX_PATH - 3, 'a') + "\r\n", kDefaultSound, false},
      {"one line of 1 MB", std::string(1 << 20, 'a'), kDefaultSound, false},
  };
  for (bool byReset : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (byReset ? " (Reset)" : " (load)"));
      if (byReset) {
        // Loaded from a sound file in order, and typed over since.
        dir.WriteBytes("Sound.txt", kDefaultSound + "\r\n");
        forms.get<frmSound>().Text1.SetText("C:\\typed.wav");
      }
      if (c.bytes) {
        dir.WriteBytes("Sound.txt", *c.bytes);
      } else {
        dir.Delete("Sound.txt");
      }
      // An alert's read of the path box: it loads the window unseen.
      frmSound& s = forms.get<frmSound>();
      if (byReset) s.Reset.PerformClick();
      EXPECT_EQ(s.Text1.Text(), c.want);
      EXPECT_FALSE(s.Visible());
      EXPECT_EQ(RepairShown(), c.repair);
      // A fill writes nothing, not even the default it falls back on.
      EXPECT_EQ(dir.ReadBytes("Sound.txt"), c.bytes.value_or("<missing>"));
      if (!byReset) forms.unload<frmSound>();
      forms.unload<frmOops>();
    }
  }
}

TEST_F(SoundChooser, OkSavesThePathSoThatItReadsBackWhole) {
  struct Case {
    std::string path;
    std::string bytes;
  } cases[] = {
      {"C:\\Sounds\\ding.wav", "C:\\Sounds\\ding.wav\r\n"},
      {"C:\\My Sounds\\bell 2.wav", "C:\\My Sounds\\bell 2.wav\r\n"},
      // A bare comma would end the field on reading; between quotes it is part of the path.
      {"C:\\Sounds\\a,b.wav", "\"C:\\Sounds\\a,b.wav\"\r\n"},
      {"C:\\x,y\\a,b,c.wav", "\"C:\\x,y\\a,b,c.wav\"\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    frmSound& s = forms.get<frmSound>();
    s.Text1.SetText(c.path);
    s.Ok.PerformClick();
    EXPECT_EQ(dir.ReadBytes("Sound.txt"), c.bytes);
    EXPECT_EQ(config::ReadLastField(config::Path(config::kSoundTxt)), c.path);
    // Still loaded: the box stays the alert sound.
    ASSERT_EQ(forms.loaded<frmSound>(), &s);
    EXPECT_EQ(s.Text1.Text(), c.path);
    // The next load fills the box with the whole path again.
    forms.unload<frmSound>();
    EXPECT_EQ(forms.get<frmSound>().Text1.Text(), c.path);
    forms.unload<frmSound>();
  }
}

TEST_F(SoundChooser, OkLoadsTheCountdownWindowUnseenAndCreatesAMissingFile) {
  frmSound& s = forms.get<frmSound>();
  s.Show();
  dir.Delete("Sound.txt");
  s.Text1.SetText("C:\\Sounds\\ding.wav");
  ASSERT_EQ(forms.loaded<frmTimer>(), nullptr);
  s.Ok.PerformClick();
  EXPECT_EQ(dir.ReadBytes("Sound.txt"), "C:\\Sounds\\ding.wav\r\n");
  frmTimer* timer = forms.loaded<frmTimer>();
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(timer->Visible());
  EXPECT_FALSE(s.Visible());
}

TEST_F(SoundChooser, OkWhoseWriteFailsStillHidesAndKeepsThePath) {
  frmSound& s = forms.get<frmSound>();
  s.Show();
  s.Text1.SetText("C:\\Sounds\\ding.wav");
  SetFileAttributesA((dir.Path() + "Sound.txt").c_str(), FILE_ATTRIBUTE_READONLY);
  s.Ok.PerformClick();
  SetFileAttributesA((dir.Path() + "Sound.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(dir.ReadBytes("Sound.txt"), kDefaultSound + "\r\n");
  EXPECT_FALSE(s.Visible());
  EXPECT_EQ(forms.get<frmSound>().Text1.Text(), "C:\\Sounds\\ding.wav");
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(SoundChooser, CancelAndTheCloseBoxDropAnUnsavedPathAndWriteNothing) {
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "Cancel");
    const auto before = dir.Snapshot();
    frmSound& s = forms.get<frmSound>();
    s.Text1.SetText("C:\\Sounds\\unsaved.wav");
    if (closeBox) {
      SendMessageA(s.Hwnd(), WM_CLOSE, 0, 0);
    } else {
      s.Cancel.PerformClick();
    }
    EXPECT_EQ(forms.loaded<frmSound>(), nullptr);
    EXPECT_EQ(dir.Snapshot(), before);
    // The next read fills a fresh window from the file.
    EXPECT_EQ(forms.get<frmSound>().Text1.Text(), kDefaultSound);
    forms.unload<frmSound>();
  }
}

TEST_F(SoundChooser, FindPutsAChosenPathInTheBoxAndWritesNothing) {
  const auto before = dir.Snapshot();
  frmSound& s = forms.get<frmSound>();
  AnswerDialog("C:\\Sounds\\picked.wav");
  s.find.PerformClick();
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(dialogOwner, s.Hwnd());
  EXPECT_EQ(s.Text1.Text(), "C:\\Sounds\\picked.wav");
  EXPECT_EQ(dir.Snapshot(), before);
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(SoundChooser, FindThatIsCancelledOrFailsLeavesTheBox) {
  struct Case {
    DWORD error;
    std::vector<std::string> texts;
  } cases[] = {
      {0, {}},                            // the user cancelled
      {FNERR_BUFFERTOOSMALL, {"12291"}},  // a path longer than the buffer
      {CDERR_DIALOGFAILURE, {"65535"}},   // no dialog at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    boxes.texts.clear();
    boxes.titles.clear();
    frmSound& s = forms.get<frmSound>();
    s.Text1.SetText("C:\\Sounds\\kept.wav");
    AnswerDialog(std::nullopt, c.error);
    s.find.PerformClick();
    EXPECT_EQ(s.Text1.Text(), "C:\\Sounds\\kept.wav");
    EXPECT_EQ(boxes.texts, c.texts);
    EXPECT_EQ(boxes.titles, std::vector<std::string>(c.texts.size(), "Error in OpenFileName"));
  }
}

TEST_F(SoundChooser, TestPlaysTheBoxAsItStandsUnlessSoundIsDisabled) {
  frmSound& s = forms.get<frmSound>();
  AnswerDialog("C:\\Sounds\\picked.wav");
  s.find.PerformClick();
  s.Test.PerformClick();
  // A picked path plays before it is saved.
  EXPECT_EQ(played, std::vector<std::string>{"C:\\Sounds\\picked.wav"});
  forms.MenuWindow().mnuDisSound.SetChecked(true);
  s.Test.PerformClick();
  EXPECT_EQ(played.size(), 1u);
  forms.MenuWindow().mnuDisSound.SetChecked(false);
  // Cancel drops the pick: the next play is the saved sound again.
  s.Cancel.PerformClick();
  forms.get<frmSound>().Test.PerformClick();
  EXPECT_EQ(played, (std::vector<std::string>{"C:\\Sounds\\picked.wav", kDefaultSound}));
}

}  // namespace
