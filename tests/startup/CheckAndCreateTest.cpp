// The check-and-create routine in both forms: every bar colour, status and wait it shows, in
// order, for the usual layouts of the configuration directory, and what it leaves on disk.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "config/Catalogue.h"
#include "config/Config.h"
#include "startup/CheckAndCreate.h"
#include "support/TestSupport.h"
#include "ui/WindowOps.h"

namespace {

using startup::CheckAndCreate;
using startup::RoutineForm;
using testing_support::ScratchConfigDir;
using Trace = std::vector<std::string>;

// Writes down everything the routine shows. Its wait answers false at the stopAt-th wait, as a
// window unloaded during that wait would.
class RecordingFace : public startup::RoutineFace {
 public:
  explicit RecordingFace(int stopAt = 0) : stopAt_(stopAt) {}
  void Bar(const std::string& colorText) override { trace.push_back("bar " + colorText); }
  void Status(const std::string& text) override {
    trace.push_back(text.empty() ? "blank" : "status " + text);
  }
  bool Wait(DWORD ms) override {
    trace.push_back("wait " + std::to_string(ms));
    return ++waits_ != stopAt_;
  }
  Trace trace;

 private:
  int stopAt_;
  int waits_ = 0;
};

// ---- What the routine shows, stage by stage ----

// The whole-directory phase, one step a line, in the splash window's form and in the repair's.
// clang-format off
const Trace kStartUpBuild = {
    "bar 0,0,255", "status Files are NOT ok! Now creating them.", "wait 700",
    "bar 80,255,0",
    "status Creating C:\\Program Files\\Quorvane", "wait 300", "blank",
    "status Creating \\Timer", "wait 300", "blank",
    "status Creating \\Config", "wait 300", "blank",
    "status Creating \\Colors", "wait 300", "blank",
    "status Creating \\Positions", "wait 300", "blank",
    "status Creating \\TimeFont.txt", "wait 300", "blank",
    "status Creating \\TimeBack.txt", "wait 300", "blank",
    "status Creating \\TimeNFont.txt", "wait 300", "blank",
    "status Creating \\TimeNBack.txt", "wait 300", "blank",
    "status Creating \\Sound.txt", "wait 300", "blank",
    "status Creating \\sound.cfg", "wait 300", "blank",
    "status Creating \\balloon.cfg", "wait 300", "blank",
    "status Creating \\ontop.cfg", "wait 300", "blank",
    "status Creating \\verify.cfg", "wait 300", "blank",
    "status Creating \\Minutes.txt", "wait 300",
    "status Creating \\alertTime.txt", "wait 300",
    "status Creating \\TimerL.txt", "wait 300",
    "status Creating \\TimerT.txt", "wait 300",
    "status Creating \\BalloonL.txt", "wait 300",
    "status Creating \\BalloonT.txt",
    "status Creating \\ASeconds.txt", "wait 300",
    "status Creating \\ASeconds.cfg", "wait 300",
    "bar 50,255,5", "status All Files created!", "wait 500",
};

const Trace kRepairBuild = {
    "status Files are NOT ok! Now creating them.", "wait 700",
    "status Creating C:\\Program Files\\Quorvane", "wait 300", "blank",
    "status Creating \\Timer", "wait 300", "blank",
    "status Creating \\Config", "wait 300", "blank",
    "status Creating \\Colors", "wait 300", "blank",
    "status Creating \\Positions", "wait 300", "blank",
    "status Creating \\TimeFont.txt", "wait 300", "blank",
    "status Creating \\TimeBack.txt", "wait 300", "blank",
    "status Creating \\TimeNFont.txt", "wait 300", "blank",
    "status Creating \\TimeNBack.txt", "wait 300", "blank",
    "status Creating \\Sound.txt", "wait 300", "blank",
    "status Creating \\Help.txt", "wait 300", "blank",
    "status Creating \\sound.cfg", "wait 300", "blank",
    "status Creating \\balloon.cfg", "wait 300", "blank",
    "status Creating \\ontop.cfg", "wait 300", "blank",
    "status Creating \\verify.cfg", "wait 300", "blank",
    "status Creating \\Minutes.txt", "wait 300",
    "status Creating \\alertTime.txt", "wait 300",
    "status Creating \\TimerL.txt", "wait 300",
    "status Creating \\TimerT.txt", "wait 300",
    "status Creating \\BalloonL.txt", "wait 300",
    "status Creating \\ASeconds.txt", "wait 300",
    "status Creating \\BalloonT.txt",
    "status Creating \\ASeconds.cfg", "wait 300",
    "status All Files created!", "wait 500",
};
// clang-format on

const Trace kVerifyPresent = {"bar 255,0,255", "status importing \\verify.cfg", "wait 600",
                              "blank"};
const Trace kVerifyMissing = {"bar 0,0,255", "status Creating \\verify.cfg", "wait 300", "blank"};

struct CheckRow {
  std::string file;
  std::string present;
  std::string missing;
  bool twice;  // the missing status also shows once before the write
};

const CheckRow kCheckRows[] = {
    {"Colors\\TimeFont.txt", "\\TimeFont.txt Exsists", "Creating \\TimeFont.txt", false},
    {"Colors\\TimeBack.txt", "\\TimeBack.txt Exsists", "Creating \\TimeBack.txt", false},
    {"Colors\\TimeNFont.txt", "\\TimeNFont.txt Exsists", "Creating \\TimeNFont.txt", false},
    {"Colors\\TimeNBack.txt", "\\TimeNBack.txt Exsists", "Creating \\TimeNBack.txt", false},
    {"ontop.cfg", "\\ontop.cfg Exsists", "Creating \\ontop.cfg", true},
    {"sound.cfg", "\\sound.cfg Exsists", "Creating \\sound.cfg", true},
    {"balloon.cfg", "\\balloon.cfg Exsists", "Creating \\balloon.cfg", false},
    {"alertTime.txt", "\\alertTime.txt Exsists", "Creating \\alertTime.txt", false},
    {"Sound.txt", "\\Sound.txt Exsists", "Creating \\Sound.txt", false},
    {"Positions\\TimerL.txt", "\\TimerL.txt Exsists", "Creating \\TimerL.txt", false},
    {"Positions\\TimerT.txt", "\\TimerT.txt Exsists", "Creating \\TimerT.txt", false},
    {"Positions\\BalloonL.txt", "\\BalloonL.txt Exsists", "Creating \\BalloonL.txt", false},
    {"Positions\\BalloonT.txt", "\\BalloonT.txt Exsists", "Creating \\BalloonT.txt", false},
    {"Minutes.txt", "\\Minutes.txt Exsists", "Creating \\Minutes.txt", false},
    {"ASeconds.txt", "\\ASeconds Exsists", "Creating \\ASeconds.txt", false},
    {"AColors.cfg", "\\ASeconds Exsists", "Creating \\AColors.txt", false},
};

const std::set<std::string> kPositionFiles = {"Positions\\TimerL.txt", "Positions\\TimerT.txt",
                                              "Positions\\BalloonL.txt", "Positions\\BalloonT.txt"};

// The sixteen check steps, with the named files found missing.
Trace Checks(const std::set<std::string>& missing = {}) {
  Trace out;
  for (const CheckRow& row : kCheckRows) {
    if (missing.count(row.file)) {
      if (row.twice) out.push_back("status " + row.missing);
      out.insert(out.end(), {"bar 50,255,5", "status " + row.missing, "wait 300", "blank"});
    } else {
      out.insert(out.end(), {"bar 255,0,255", "status " + row.present, "wait 100", "blank"});
    }
  }
  return out;
}

const Trace kClosing = {"bar 50,255,5", "status Evrything is OK!",
                        "wait 500",     "status Loading Timer",
                        "wait 100",     "blank"};

Trace Join(std::initializer_list<Trace> parts) {
  Trace out;
  for (const Trace& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// The repair window has no bar.
Trace WithoutBars(Trace trace) {
  std::erase_if(trace, [](const std::string& line) { return line.rfind("bar ", 0) == 0; });
  return trace;
}

std::pair<int, int> WaitsAndTotal(const Trace& trace) {
  int waits = 0, total = 0;
  for (const std::string& line : trace) {
    if (line.rfind("wait ", 0) == 0) {
      ++waits;
      total += std::stoi(line.substr(5));
    }
  }
  return {waits, total};
}

Trace UpToWait(const Trace& trace, int n) {
  Trace out;
  for (const std::string& line : trace) {
    out.push_back(line);
    if (line.rfind("wait ", 0) == 0 && --n == 0) break;
  }
  return out;
}

// The whole runs of the usual situations.
Trace AllMissingChecks() {
  std::set<std::string> all;
  for (const CheckRow& row : kCheckRows) all.insert(row.file);
  return Checks(all);
}
Trace FirstRun(RoutineForm form) {
  if (form == RoutineForm::Repair) {
    return Join({kRepairBuild, WithoutBars(Join({kVerifyPresent, Checks(), kClosing}))});
  }
  return Join({kStartUpBuild, kVerifyPresent, Checks(), kClosing});
}
Trace Present(RoutineForm form) {
  const Trace trace = Join({kVerifyPresent, Checks(), kClosing});
  return form == RoutineForm::Repair ? WithoutBars(trace) : trace;
}
Trace EveryFileWritten(RoutineForm form) {
  const Trace trace = Join({kVerifyMissing, AllMissingChecks(), kClosing});
  return form == RoutineForm::Repair ? WithoutBars(trace) : trace;
}
Trace PositionsWritten(RoutineForm form) {
  const Trace trace = Join({kVerifyPresent, Checks(kPositionFiles), kClosing});
  return form == RoutineForm::Repair ? WithoutBars(trace) : trace;
}

// ---- The directory on disk ----

// The configuration directory sits three levels down the scratch folder, so that the two
// directories above it are the scratch folder's own and a first run creates all five.
const std::string kConfig = "Quorvane\\Timer\\Config\\";
const std::string kHelpBytes =
    "Use decimal values or numeric HEX only. Decimal Values can not be ReApended\r\n";

// A user's own settings, none of them the default.
const std::map<std::string, std::string> kUserFiles = {
    {"Sound.txt", "D:\\Sounds\\gong.wav\r\n"},
    {"sound.cfg", "\r\n"},
    {"balloon.cfg", "\r\n"},
    {"ontop.cfg", "\r\n"},
    {"verify.cfg", "On\r\n"},
    {"Minutes.txt", "25\r\n50\r\n"},
    {"alertTime.txt", "45\r\n"},
    {"Positions\\TimerL.txt", " 13110 \r\n"},
    {"Positions\\TimerT.txt", "-150 \r\n"},
    {"Positions\\BalloonL.txt", " 200 \r\n"},
    {"Positions\\BalloonT.txt", " 300 \r\n"},
    {"ASeconds.txt", "5\r\n"},
    {"AColors.cfg", "\r\n"},
};

using Files = std::map<std::string, std::string>;  // name under the scratch folder -> bytes

std::string DefaultBytes(const std::string& name) {
  for (const auto& f : config::ConfigDefaults) {
    if (f.name == name) return f.Bytes();
  }
  ADD_FAILURE() << "no default for " << name;
  return {};
}

// The configuration directory and the two above it, with the subdirectories named.
Files Dirs(std::initializer_list<const char*> sub) {
  Files out = {{"Quorvane\\", "<dir>"},
               {"Quorvane\\Timer\\", "<dir>"},
               {"Quorvane\\Timer\\Config\\", "<dir>"}};
  for (const char* s : sub) out[kConfig + s] = "<dir>";
  return out;
}

Files Defaults(const std::set<std::string>& except = {}) {
  Files out;
  for (const auto& f : config::ConfigDefaults) {
    if (!except.count(std::string(f.name))) out[kConfig + std::string(f.name)] = f.Bytes();
  }
  return out;
}

Files In(std::initializer_list<std::pair<const std::string, std::string>> files) {
  Files out;
  for (const auto& [name, bytes] : files) out[kConfig + name] = bytes;
  return out;
}

Files User() {
  Files out;
  for (const auto& [name, bytes] : kUserFiles) out[kConfig + name] = bytes;
  return out;
}

// Where two parts name the same file, the earlier one wins.
Files Merge(std::initializer_list<Files> parts) {
  Files out;
  for (const Files& part : parts) out.insert(part.begin(), part.end());
  return out;
}

enum class Layout {
  Nothing,        // not even the directories above the configuration directory
  Everything,     // the defaults, as a first run leaves them
  EmptyDirs,      // every directory, no file
  NoPositions,    // "Positions\" and its four files gone, the rest the defaults
  UserNoColors,   // the user's own files, with "Colors\" and the colour files gone
  BlockedParent,  // a file where the outermost directory should be
};

Files LayoutFiles(Layout layout) {
  switch (layout) {
    case Layout::Nothing:
      return {};
    case Layout::Everything:
      return Merge({Dirs({"Colors\\", "Positions\\"}), Defaults()});
    case Layout::EmptyDirs:
      return Dirs({"Colors\\", "Positions\\"});
    case Layout::NoPositions:
      return Merge({Dirs({"Colors\\"}), Defaults(kPositionFiles)});
    case Layout::UserNoColors:
      return Merge({Dirs({"Positions\\"}), User()});
    case Layout::BlockedParent:
      return {{"Quorvane", "not a directory\r\n"}};
  }
  return {};
}

class CheckAndCreateTest : public ::testing::Test {
 protected:
  CheckAndCreateTest() { config::SetDirForTesting(scratch_.Path() + kConfig); }

  void LayOut(Layout layout) {
    // A directory sorts before everything inside it.
    for (const auto& [name, bytes] : LayoutFiles(layout)) {
      if (bytes == "<dir>") {
        CreateDirectoryA((scratch_.Path() + name).c_str(), nullptr);
      } else {
        scratch_.WriteBytes(name, bytes);
      }
    }
  }
  // What the routine can have touched: the blocking file or the tree under "Quorvane". The
  // scratch folder's name can come round again in a later test process, so anything else in
  // it may be another suite's leftovers.
  Files OnDisk() const {
    Files out;
    for (auto& [name, bytes] : scratch_.Snapshot()) {
      if (name.rfind("Quorvane", 0) == 0) out[name] = bytes;
    }
    return out;
  }

  ScratchConfigDir scratch_;
};

// ---- Every layout in both forms ----

struct Case {
  const char* name;
  RoutineForm form;
  Layout layout;
  Trace trace;
  int waits;
  int totalMs;
  Files after;
};

std::vector<Case> Cases() {
  using enum RoutineForm;
  const Files allDirs = Dirs({"Colors\\", "Positions\\"});
  const Files help = In({{"Colors\\Help.txt", kHelpBytes}});
  const Files rebuiltAroundUser = Merge({allDirs, User(), Defaults()});

  return {
      {"FirstRun", StartUp, Layout::Nothing, FirstRun(StartUp), 42, 10300,
       Merge({allDirs, Defaults()})},
      {"RepairFirstRun", Repair, Layout::Nothing, FirstRun(Repair), 43, 10600,
       Merge({allDirs, Defaults(), help})},
      {"EverythingPresent", StartUp, Layout::Everything, Present(StartUp), 19, 2800,
       LayoutFiles(Layout::Everything)},
      {"RepairEverythingPresent", Repair, Layout::Everything, Present(Repair), 19, 2800,
       LayoutFiles(Layout::Everything)},
      {"EveryFileMissing", StartUp, Layout::EmptyDirs, EveryFileWritten(StartUp), 19, 5700,
       Merge({allDirs, Defaults()})},
      {"RepairEveryFileMissing", Repair, Layout::EmptyDirs, EveryFileWritten(Repair), 19, 5700,
       Merge({allDirs, Defaults()})},
      // A lost "Positions\" comes back before its files' checks, with no step of its own, so
      // the four position files are written and the next start finds them.
      {"PositionsMissing", StartUp, Layout::NoPositions, PositionsWritten(StartUp), 19, 3600,
       Merge({allDirs, Defaults()})},
      {"RepairPositionsMissing", Repair, Layout::NoPositions, PositionsWritten(Repair), 19, 3600,
       Merge({allDirs, Defaults()})},
      // Only the colours were lost: they come back, and every other file stays the user's,
      // with no default line added to the sound path or the switches.
      {"ColorsLostKeepsTheRest", StartUp, Layout::UserNoColors, FirstRun(StartUp), 42, 10300,
       rebuiltAroundUser},
      {"RepairColorsLostKeepsTheRest", Repair, Layout::UserNoColors, FirstRun(Repair), 43, 10600,
       Merge({rebuiltAroundUser, help})},
      // Nothing can be created: every step still shows its status and wait, and nothing lands.
      {"NothingCanBeCreated", StartUp, Layout::BlockedParent,
       Join({kStartUpBuild, EveryFileWritten(StartUp)}), 42, 13200,
       LayoutFiles(Layout::BlockedParent)},
  };
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CheckAndCreateRuns : public CheckAndCreateTest, public ::testing::WithParamInterface<Case> {};

TEST_P(CheckAndCreateRuns, ShowEveryStepInOrderAndLeaveTheDirectoryAsExpected) {
  const Case& c = GetParam();
  LayOut(c.layout);
  // The expectation itself holds the waits this situation is known to take.
  EXPECT_EQ(WaitsAndTotal(c.trace), std::make_pair(c.waits, c.totalMs));

  RecordingFace face;
  EXPECT_TRUE(CheckAndCreate(face, c.form));

  EXPECT_EQ(face.trace, c.trace);
  EXPECT_EQ(OnDisk(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Layouts, CheckAndCreateRuns, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The start after a lost "Positions\" came back finds every file there: no step shows a
// "Creating" status again.
TEST_F(CheckAndCreateTest, AfterPositionsCameBackTheNextRunFindsEveryFile) {
  LayOut(Layout::NoPositions);
  RecordingFace first;
  EXPECT_TRUE(CheckAndCreate(first, RoutineForm::StartUp));
  RecordingFace next;
  EXPECT_TRUE(CheckAndCreate(next, RoutineForm::StartUp));
  EXPECT_EQ(next.trace, Present(RoutineForm::StartUp));
}

// ---- A window that goes away during a wait ----

struct StopCase {
  const char* name;
  RoutineForm form;
  Layout layout;
  Trace full;  // what the run shows when nothing stops it
  int stopAt;
  Files after;  // the directory as the routine left it when it stopped
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class CheckAndCreateStops : public CheckAndCreateTest,
                            public ::testing::WithParamInterface<StopCase> {};

TEST_P(CheckAndCreateStops, AtTheFailedWaitAndTouchNothingMore) {
  const StopCase& c = GetParam();
  LayOut(c.layout);

  RecordingFace face(c.stopAt);
  EXPECT_FALSE(CheckAndCreate(face, c.form));

  EXPECT_EQ(face.trace, UpToWait(c.full, c.stopAt));
  EXPECT_EQ(OnDisk(), c.after);
}

std::vector<StopCase> StopCases() {
  using enum RoutineForm;
  const Files allDirs = Dirs({"Colors\\", "Positions\\"});
  return {
      {"AtTheFirstStatus", StartUp, Layout::Nothing, FirstRun(StartUp), 1, {}},
      {"AfterTwoDirectories",
       StartUp,
       Layout::Nothing,
       FirstRun(StartUp),
       3,
       {{"Quorvane\\", "<dir>"}, {"Quorvane\\Timer\\", "<dir>"}}},
      {"AfterTheFirstFile", Repair, Layout::Nothing, FirstRun(Repair), 7,
       Merge({allDirs, In({{"Colors\\TimeFont.txt", DefaultBytes("Colors\\TimeFont.txt")}})})},
      {"AfterTheHelpNote", Repair, Layout::Nothing, FirstRun(Repair), 12,
       Merge({allDirs, In({{"Colors\\Help.txt", kHelpBytes}}),
              Defaults({"sound.cfg", "balloon.cfg", "ontop.cfg", "verify.cfg", "Minutes.txt",
                        "alertTime.txt", "Positions\\TimerL.txt", "Positions\\TimerT.txt",
                        "Positions\\BalloonL.txt", "Positions\\BalloonT.txt", "ASeconds.txt",
                        "AColors.cfg"})})},
      {"AtTheLastBuildWait", StartUp, Layout::Nothing, FirstRun(StartUp), 23,
       Merge({allDirs, Defaults()})},
      {"InTheChecks", StartUp, Layout::EmptyDirs, EveryFileWritten(StartUp), 2,
       Merge({allDirs, In({{"verify.cfg", DefaultBytes("verify.cfg")},
                           {"Colors\\TimeFont.txt", DefaultBytes("Colors\\TimeFont.txt")}})})},
      {"AtAFileFound", StartUp, Layout::Everything, Present(StartUp), 5,
       LayoutFiles(Layout::Everything)},
      {"AtTheVeryLastWait", Repair, Layout::Everything, Present(Repair), 19,
       LayoutFiles(Layout::Everything)},
  };
}

INSTANTIATE_TEST_SUITE_P(Waits, CheckAndCreateStops, ::testing::ValuesIn(StopCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The real waits ----

class TimedFace : public startup::RoutineFace {
 public:
  void Bar(const std::string&) override {}
  void Status(const std::string&) override {}
  bool Wait(DWORD ms) override {
    ui::TimedWait(ms);
    return true;
  }
};

TEST_F(CheckAndCreateTest, EverythingPresentTakesAboutItsWaitsOnTheRealClock) {
  LayOut(Layout::Everything);
  TimedFace face;
  const ULONGLONG start = GetTickCount64();
  EXPECT_TRUE(CheckAndCreate(face, RoutineForm::StartUp));
  const ULONGLONG took = GetTickCount64() - start;
  EXPECT_GE(took, 2700u);
  EXPECT_LE(took, 6000u);
}

}  // namespace
