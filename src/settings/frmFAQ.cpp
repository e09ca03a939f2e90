// The FAQ window: a fixed tool window of labels, the questions on grey bars in the window's bold
// font and the answers below them in regular type.
#include "settings/frmFAQ.h"

#include "tray/frmMenu.h"

namespace {

// Every label spans the whole client area, which the window's size gives.
constexpr int kWidth = 5295;
constexpr int kHeight = 6240;
// Pixels of an answer's colour on either side of its text.
constexpr int kTextMargin = 3;

// Sets no font, so all ten questions follow the form's font_; an answer sets its own. The colours
// are greys with three equal bytes, so byte order does not matter here.
void SetUpQuestion(toolkit::Label& label, int top, const char* text) {
  label.SetBounds(0, top, kWidth, 255);
  label.SetBackColor(0x00808080);
  label.SetForeColor(0x00E0E0E0);
  label.SetAlignment(toolkit::Alignment::Center);
  label.SetCaption(text);
}

void SetUpAnswer(toolkit::Label& label, int top, int height, const char* text) {
  label.SetBounds(0, top, kWidth, height);
  label.SetBackColor(0x00C0C0C0);
  label.SetForeColor(0x00000000);
  label.SetFont(toolkit::Font{"Arial", 9});
  // A line that fills the width would lose its last glyph's edge to the window's.
  label.SetTextMargin(kTextMargin);
  label.SetCaption(text);
}

}  // namespace

frmFAQ::frmFAQ() {
  caption_ = "Keldmark FAQ";
  borderStyle_ = toolkit::BorderStyle::FixedToolWindow;
  startUpPosition_ = toolkit::StartUpPosition::CenterOwner;
  // The size is the inside of the window: measured with the title bar, the last two answers
  // would sit under the frame.
  clientSizeGiven_ = true;
  SetDesignBounds(0, 0, kWidth, kHeight);
  backColor_ = 0x00E0E0E0;
  // Bold for the sake of the questions, which take this font as it is; changing it leaves the
  // title and the answers alone.
  font_ = toolkit::Font{"Arial", 9, true};

  // The title reaches down to 495 while the first question starts at 470; being declared first,
  // the title lies on top in the shared 25.
  Label1.SetBounds(0, 0, kWidth, 495);
  Label1.SetBackColor(0x00C0C0C0);
  Label1.SetForeColor(0x00404040);
  Label1.SetAlignment(toolkit::Alignment::Center);
  Label1.SetFont(toolkit::Font{"Arial", 15.75, true});
  Label1.SetCaption("Keldmark FAQ");
  // Only the title gets a handler, so a press on a question or an answer does not drag the window.
  Label1.MouseDown = [this](int button, int shift, int x, int y) {
    Label1_MouseDown(button, shift, x, y);
  };

  // Tops are absolute: an answer starts 240 below its question, and the next question follows
  // about 240 after a short answer or 480 after a tall one. For example 470, 710, then 1190.
  // Inserting a row means moving every later top.
  SetUpQuestion(Label2, 470, "It says I am missing some OCX or DLL files.");
  SetUpAnswer(Label3, 710, 495,
              "Get the missing run-time files from the operating system maker's web site, or "
              "search the web for the file's name.");
  SetUpQuestion(Label4, 1190, "Help! I can not move or drag the window!");
  SetUpAnswer(Label5, 1430, 495,
              "Each window title is equip. with a drag function. Click and hold the title to "
              "drag.");
  SetUpQuestion(Label6, 1910, "I receive error Messages when alert time has ben reached.");
  SetUpAnswer(Label7, 2150, 255, "C:\\WINDOWS\\MEDIA\\notify.wav  is missing.");
  SetUpQuestion(Label23, 2400, "Where is the location of the config files?");
  // A literal, not built from config::Path, so it does not follow a change of the configuration
  // directory.
  SetUpAnswer(Label24, 2640, 255, "C:\\Program Files\\Quorvane\\Timer\\Config\\");
  SetUpQuestion(Label22, 2880, "What is the Reference Time?");
  SetUpAnswer(Label20, 3120, 495,
              "It allows you to offset the current time of the timer if it is not matching your "
              "charts.");
  SetUpQuestion(Label25, 3600, "What is the difference from Alert this Time and Alert Settings?");
  SetUpAnswer(Label21, 3840, 495,
              "Alert Settings writes this time into the config file.  Alert this time over rides "
              "the config file and uses this time to alert you.");
  SetUpQuestion(Label26, 4320, "Why does  the ccrpprg6.ocx show up as a key logger?");
  SetUpAnswer(Label27, 4560, 255,
              "I have no clue. some spyware progs say its a keylogger. It is not!");
  SetUpQuestion(Label10, 4800, "How long did it take you to make this timer?");
  SetUpAnswer(Label11, 5040, 255, "I have lost count :-( maybe sleepless nights is easier.");
  SetUpQuestion(Label12, 5280, "Can I have the source code?");
  SetUpAnswer(Label13, 5520, 255, "Sure! Just send me an email.");
  SetUpQuestion(Label14, 5760, "Will you program me something?");
  SetUpAnswer(Label15, 6000, 255, "You bet, if the price is right!");
}

// Only the button matters; shift state and position are dropped.
void frmFAQ::Label1_MouseDown(int button, int, int, int) { DragOrShowFunctionsMenu(*this, button); }
