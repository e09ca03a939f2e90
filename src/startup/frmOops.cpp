// The repair window: two seconds after the first call for repair it closes the windows that work
// on the configuration, runs the check-and-create routine with its status on Label3, and hands
// the user back to the chooser, reset. Showing it while it is open only brings it forward.
#include "startup/frmOops.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/CloseDowns.h"
#include "app/Forms.h"
#include "config/Catalogue.h"
#include "countdown/frmStart.h"
#include "startup/CheckAndCreate.h"
#include "toolkit/Events.h"
#include "ui/WindowOps.h"

namespace {

constexpr COLORREF kLightGrey = 0x00C0C0C0;
constexpr COLORREF kGrey = 0x00808080;
constexpr COLORREF kDarkGrey = 0x00404040;
constexpr COLORREF kRed = 0x000000FF;

// The routine's face on this window: no progress bar, the status on Label3. Once the window is
// gone (its close box, or an Exit chosen elsewhere while a wait lets events run) the face says
// so and the routine stops, so nothing loads the window, or any other, anew behind the user.
class RepairFace : public startup::RoutineFace {
 public:
  explicit RepairFace(frmOops& form) : form_(form), alive_(form.LifeToken()) {}

  void Bar(const std::string&) override {}
  void Status(const std::string& text) override {
    if (alive_) form_.Label3.SetCaption(text);
  }
  bool Wait(DWORD ms) override {
    ui::TimedWait(ms);
    return static_cast<bool>(alive_);
  }
  // A file can fail in the whole-directory phase and again at its check: it is named once.
  void Unwritten(std::string_view file) override {
    if (std::find(unwritten.begin(), unwritten.end(), file) == unwritten.end()) {
      unwritten.emplace_back(file);
    }
  }

  std::vector<std::string> unwritten;

 private:
  frmOops& form_;
  toolkit::Alive alive_;
};

// What is still missing keeps the program from working, and a reader that finds it missing calls
// for the repair again; without a word, the user would only see the repair come back and back.
std::string CouldNotCreateMessage(const std::vector<std::string>& files) {
  std::string folder = config::Dir();
  if (folder.size() > 1 && folder.back() == '\\') folder.pop_back();
  const std::string where = " could not be created in the folder " + folder +
                            ", so the configuration is still not complete";
  const std::string advice =
      "Make sure that the folder can be written to and that no other "
      "program has " +
      std::string(files.size() == 1 ? "the file" : "these files") + " open, then try again.";
  if (files.size() == 1) return files.front() + where + ". " + advice;
  std::string list;
  for (const std::string& file : files) list += file + "\r\n";
  return "These files" + where + ":\r\n\r\n" + list + "\r\n" + advice;
}

}  // namespace

frmOops::frmOops() {
  caption_ = "oops what happend";
  borderStyle_ = toolkit::BorderStyle::FixedToolWindow;
  showInTaskbar_ = false;
  startUpPosition_ = toolkit::StartUpPosition::CenterScreen;
  clientSizeGiven_ = true;
  backColor_ = kLightGrey;
  SetDesignBounds(0, 0, 3345, 1470);

  // Both wider than the window by a little; the window clips them.
  Label1.SetBounds(0, 0, 3375, 375);
  Label1.SetCaption("Oops Whats happend?");
  Label1.SetForeColor(kLightGrey);
  Label1.SetBackColor(kGrey);
  Label1.SetFont({"Arial", 14.25, true});
  Label1.SetAlignment(toolkit::Alignment::Center);

  Label2.SetBounds(0, 360, 3375, 1095);
  Label2.SetCaption(
      "There has ben a problem with your directory structure or config files. I am now fixing "
      "them and reloading Me");
  Label2.SetForeColor(kDarkGrey);
  Label2.SetBackColor(kLightGrey);
  Label2.SetFont({"Arial", 9.75});
  Label2.SetAlignment(toolkit::Alignment::Left);
  Label2.SetWordWrap(true);

  Label3.SetBounds(480, 1200, 2415, 255);
  Label3.SetCaption("Waiting......");
  Label3.SetForeColor(kRed);
  Label3.SetBackColor(kLightGrey);
  Label3.SetAlignment(toolkit::Alignment::Center);

  // Runs from the load; a Show of the loaded window does not start it again, so one repair
  // serves every caller.
  Timer1.SetInterval(2000);
  Timer1.Tick = [this] { Timer1_Timer(); };
}

void frmOops::Form_Load() { TopMost(-1); }

void frmOops::Timer1_Timer() {
  Timer1.SetEnabled(false);
  const toolkit::Alive alive = this->LifeToken();
  // The windows that read or write the configuration, so that none of them works on a file
  // while it is being recreated. Unloading one that is not loaded does nothing.
  app::RunCloseDown(app::kRepairCloseDown);
  if (alive) Command1();
}

void frmOops::Command1() {
  const toolkit::Alive alive = this->LifeToken();
  RepairFace face(*this);
  const bool finished = startup::CheckAndCreate(face, startup::RoutineForm::Repair);
  // Closed during a wait: the user or an Exit meant it. Touch no window, so that an Exit ends
  // the program and a closed repair does not bring the chooser back.
  if (!finished || !alive) return;
  if (!face.unwritten.empty()) {
    toolkit::MsgBox(CouldNotCreateMessage(face.unwritten));
    // The message lets events run: an Exit may have come meanwhile.
    if (!alive) return;
  }

  frmStart& chooser = forms.get<frmStart>();
  chooser.Show();
  // The Reset reads the time frames afresh; should they still be missing, its call for repair
  // only brings this closing window forward.
  chooser.Command3_Click();
  if (alive) Unload();
}

void frmOops::TopMost(int value) { ui::TopMost(*this, value); }
