// The check-and-create routine: the whole-directory phase when "Colors\" is missing, the verify
// step, the sixteen file checks and the closing, in the splash window's form and the repair's.
#include "startup/CheckAndCreate.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "config/Catalogue.h"
#include "config/Config.h"

namespace startup {
namespace {

// The bar colours, as colour texts.
constexpr std::string_view kRed = "0,0,255";
constexpr std::string_view kOrangeRed = "80,255,0";
constexpr std::string_view kYellow = "255,0,255";
constexpr std::string_view kGreen = "50,255,5";

constexpr DWORD kNoWait = 0;

// One create step of the whole-directory phase.
struct BuildStep {
  std::string_view file;
  std::string_view status;
  DWORD waitMs;  // kNoWait: the next step follows at once
  bool blanks;   // false: the status stands until the next one replaces it
};

constexpr BuildStep kTimeFont{config::kTimeFontTxt, "Creating \\TimeFont.txt", 300, true};
constexpr BuildStep kTimeBack{config::kTimeBackTxt, "Creating \\TimeBack.txt", 300, true};
constexpr BuildStep kTimeNFont{config::kTimeNFontTxt, "Creating \\TimeNFont.txt", 300, true};
constexpr BuildStep kTimeNBack{config::kTimeNBackTxt, "Creating \\TimeNBack.txt", 300, true};
constexpr BuildStep kSound{config::kSoundTxt, "Creating \\Sound.txt", 300, true};
constexpr BuildStep kHelp{config::kHelpTxt, "Creating \\Help.txt", 300, true};
constexpr BuildStep kSoundSwitch{config::kSoundCfg, "Creating \\sound.cfg", 300, true};
constexpr BuildStep kBalloonSwitch{config::kBalloonCfg, "Creating \\balloon.cfg", 300, true};
constexpr BuildStep kOntop{config::kOntopCfg, "Creating \\ontop.cfg", 300, true};
constexpr BuildStep kVerify{config::kVerifyCfg, "Creating \\verify.cfg", 300, true};
constexpr BuildStep kMinutes{config::kMinutesTxt, "Creating \\Minutes.txt", 300, false};
constexpr BuildStep kAlertTime{config::kAlertTimeTxt, "Creating \\alertTime.txt", 300, false};
constexpr BuildStep kTimerL{config::kTimerLTxt, "Creating \\TimerL.txt", 300, false};
constexpr BuildStep kTimerT{config::kTimerTTxt, "Creating \\TimerT.txt", 300, false};
constexpr BuildStep kBalloonL{config::kBalloonLTxt, "Creating \\BalloonL.txt", 300, false};
constexpr BuildStep kBalloonT{config::kBalloonTTxt, "Creating \\BalloonT.txt", kNoWait, false};
constexpr BuildStep kASeconds{config::kASecondsTxt, "Creating \\ASeconds.txt", 300, false};
// The alert-colour switch shows the offsets list's name here, as it always has.
constexpr BuildStep kAColors{config::kAColorsCfg, "Creating \\ASeconds.cfg", 300, false};

// The splash builds the files in catalogue order.
constexpr std::array<BuildStep, 17> kStartUpBuild = {
    kTimeFont,      kTimeBack, kTimeNFont, kTimeNBack, kSound,     kSoundSwitch,
    kBalloonSwitch, kOntop,    kVerify,    kMinutes,   kAlertTime, kTimerL,
    kTimerT,        kBalloonL, kBalloonT,  kASeconds,  kAColors};

// The repair adds the note for hand editors of the colour files and writes its last files in an
// order of its own.
constexpr std::array<BuildStep, 18> kRepairBuild = {
    kTimeFont,    kTimeBack,      kTimeNFont, kTimeNBack, kSound,    kHelp,
    kSoundSwitch, kBalloonSwitch, kOntop,     kVerify,    kMinutes,  kAlertTime,
    kTimerL,      kTimerT,        kBalloonL,  kASeconds,  kBalloonT, kAColors};

constexpr std::array<std::string_view, 5> kDirectoryStatuses = {
    "Creating C:\\Program Files\\Quorvane", "Creating \\Timer", "Creating \\Config",
    "Creating \\Colors", "Creating \\Positions"};

// One check step of the file-check phase.
struct CheckStep {
  std::string_view file;
  std::string_view present;
  std::string_view missing;
  bool announcesWrite;  // shows its missing status once more, before the write
};

constexpr std::array<CheckStep, 16> kChecks = {{
    {config::kTimeFontTxt, "\\TimeFont.txt Exsists", "Creating \\TimeFont.txt", false},
    {config::kTimeBackTxt, "\\TimeBack.txt Exsists", "Creating \\TimeBack.txt", false},
    {config::kTimeNFontTxt, "\\TimeNFont.txt Exsists", "Creating \\TimeNFont.txt", false},
    {config::kTimeNBackTxt, "\\TimeNBack.txt Exsists", "Creating \\TimeNBack.txt", false},
    {config::kOntopCfg, "\\ontop.cfg Exsists", "Creating \\ontop.cfg", true},
    {config::kSoundCfg, "\\sound.cfg Exsists", "Creating \\sound.cfg", true},
    {config::kBalloonCfg, "\\balloon.cfg Exsists", "Creating \\balloon.cfg", false},
    {config::kAlertTimeTxt, "\\alertTime.txt Exsists", "Creating \\alertTime.txt", false},
    {config::kSoundTxt, "\\Sound.txt Exsists", "Creating \\Sound.txt", false},
    {config::kTimerLTxt, "\\TimerL.txt Exsists", "Creating \\TimerL.txt", false},
    {config::kTimerTTxt, "\\TimerT.txt Exsists", "Creating \\TimerT.txt", false},
    {config::kBalloonLTxt, "\\BalloonL.txt Exsists", "Creating \\BalloonL.txt", false},
    {config::kBalloonTTxt, "\\BalloonT.txt Exsists", "Creating \\BalloonT.txt", false},
    {config::kMinutesTxt, "\\Minutes.txt Exsists", "Creating \\Minutes.txt", false},
    // Both present texts name the offsets list, and the switch's missing text calls it a .txt:
    // the texts the routine has always shown.
    {config::kASecondsTxt, "\\ASeconds Exsists", "Creating \\ASeconds.txt", false},
    {config::kAColorsCfg, "\\ASeconds Exsists", "Creating \\AColors.txt", false},
}};

const config::DefaultFile* DefaultFor(std::string_view name) {
  for (const config::DefaultFile& file : config::ConfigDefaults) {
    if (file.name == name) return &file;
  }
  return nullptr;
}

// Outside the whole-directory phase every write replaces, "Sound.txt" included. False when the
// file could not be written.
bool WriteDefault(std::string_view name) {
  if (const config::DefaultFile* file = DefaultFor(name)) {
    return config::WriteValueFile(config::Path(name), file->Text());
  }
  return true;
}

// The whole-directory phase runs because "Colors\" is gone, which says nothing about the other
// files: a user who lost only the colours must keep the lists, switches, positions and sound.
// So the phase only fills in what is not on disk at all. It asks the file system whether
// anything is there rather than FileExists, which also calls a hidden file missing: a file that
// is there, hidden or not, is the user's, and whether it needs its default is the file-check
// phase's question, which follows. A file that is not there is written as the phase always
// wrote it; an append to a missing file gives the same bytes as a replace. False when a write
// was due and failed.
bool BuildFile(std::string_view name) {
  const std::string path = config::Path(name);
  if (name == config::kHelpTxt) {
    // The note goes in at every rebuild; nothing reads the file, and a person who opens it
    // should find the advice whatever else is in there.
    return config::AppendValueFile(path, config::kHelpNote);
  }
  if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
  const config::DefaultFile* file = DefaultFor(name);
  if (!file) return true;
  return file->appendsWhenBuilding ? config::AppendValueFile(path, file->Text())
                                   : config::WriteValueFile(path, file->Text());
}

// The face with the form's bar rule: the repair window has no bar.
class Steps {
 public:
  Steps(RoutineFace& face, RoutineForm form) : face_(face), bars_(form == RoutineForm::StartUp) {}

  void Bar(std::string_view colorText) {
    if (bars_) face_.Bar(std::string(colorText));
  }
  void Status(std::string_view text) { face_.Status(std::string(text)); }
  void Blank() { face_.Status(std::string()); }
  bool Wait(DWORD ms) { return face_.Wait(ms); }
  // The outcome of a step's write: one that failed is passed on to the face.
  void Wrote(std::string_view file, bool written) {
    if (!written) face_.Unwritten(file);
  }

 private:
  RoutineFace& face_;
  bool bars_;
};

bool WholeDirectoryPhase(Steps& steps, std::span<const BuildStep> build) {
  steps.Bar(kRed);
  steps.Status("Files are NOT ok! Now creating them.");
  if (!steps.Wait(700)) return false;
  steps.Bar(kOrangeRed);

  // A chain that sits close to a drive's root is shorter; its outermost steps then have nothing
  // to create but still show. A directory that is there already fails to be created, silently.
  const std::vector<std::string> chain = config::DirectoryChain();
  const size_t skipped =
      chain.size() < kDirectoryStatuses.size() ? kDirectoryStatuses.size() - chain.size() : 0;
  for (size_t i = 0; i < kDirectoryStatuses.size(); ++i) {
    if (i >= skipped) CreateDirectoryA(chain[i - skipped].c_str(), nullptr);
    steps.Status(kDirectoryStatuses[i]);
    if (!steps.Wait(300)) return false;
    steps.Blank();
  }

  for (const BuildStep& step : build) {
    steps.Wrote(step.file, BuildFile(step.file));
    steps.Status(step.status);
    if (step.waitMs != kNoWait && !steps.Wait(step.waitMs)) return false;
    if (step.blanks) steps.Blank();
  }

  steps.Bar(kGreen);
  steps.Status("All Files created!");
  return steps.Wait(500);
}

bool VerifyStep(Steps& steps) {
  if (config::FileExists(config::Path(config::kVerifyCfg))) {
    steps.Bar(kYellow);
    steps.Status("importing \\verify.cfg");
    if (!steps.Wait(600)) return false;
  } else {
    steps.Wrote(config::kVerifyCfg, WriteDefault(config::kVerifyCfg));
    steps.Bar(kRed);
    steps.Status("Creating \\verify.cfg");
    if (!steps.Wait(300)) return false;
  }
  steps.Blank();
  return true;
}

// Only a missing "Colors\" rebuilds the directories, so a lost "Positions\" would otherwise stay
// lost: the position files could never be written again, and every start would show their
// failing steps. It comes back quietly, with no step of its own.
void EnsurePositionsDir() {
  const std::string positions = config::Path(config::kPositionsDir);
  if (!config::DirectoryExists(positions)) CreateDirectoryA(positions.c_str(), nullptr);
}

// Tests existence only: a file that is there stays as it is, whatever it holds.
bool FileCheckPhase(Steps& steps) {
  bool positionsChecked = false;
  for (const CheckStep& check : kChecks) {
    if (!positionsChecked && check.file.starts_with(config::kPositionsDir)) {
      EnsurePositionsDir();
      positionsChecked = true;
    }
    if (config::FileExists(config::Path(check.file))) {
      steps.Bar(kYellow);
      steps.Status(check.present);
      if (!steps.Wait(100)) return false;
    } else {
      if (check.announcesWrite) steps.Status(check.missing);
      steps.Wrote(check.file, WriteDefault(check.file));
      steps.Bar(kGreen);
      steps.Status(check.missing);
      if (!steps.Wait(300)) return false;
    }
    steps.Blank();
  }
  return true;
}

bool Closing(Steps& steps) {
  steps.Bar(kGreen);
  steps.Status("Evrything is OK!");
  if (!steps.Wait(500)) return false;
  steps.Status("Loading Timer");
  if (!steps.Wait(100)) return false;
  steps.Blank();
  return true;
}

}  // namespace

bool CheckAndCreate(RoutineFace& face, RoutineForm form) {
  Steps steps(face, form);
  // The test is on "Colors\", not on the directory itself: a directory without its colours is
  // rebuilt, and one with them goes straight to the checks, whatever else is missing.
  if (!config::DirectoryExists(config::Path(config::kColorsDir))) {
    const bool repair = form == RoutineForm::Repair;
    const std::span<const BuildStep> build = repair ? std::span<const BuildStep>(kRepairBuild)
                                                    : std::span<const BuildStep>(kStartUpBuild);
    if (!WholeDirectoryPhase(steps, build)) return false;
  }
  return VerifyStep(steps) && FileCheckPhase(steps) && Closing(steps);
}

}  // namespace startup
