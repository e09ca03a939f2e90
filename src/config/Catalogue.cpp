// The configuration directory's location and the default content of its files. Plain data and
// string work only, so that it builds anywhere.
#include "config/Catalogue.h"

#include <utility>

namespace config {
namespace {

std::string& DirSlot() {
  static std::string dir(kProductDir);
  return dir;
}

constexpr std::string_view kFontLines[] = {"\"0,0,0\""};
constexpr std::string_view kBackLines[] = {"12632256"};
constexpr std::string_view kSoundLines[] = {DefaultSoundFile};
constexpr std::string_view kOneLines[] = {"1"};
constexpr std::string_view kMinutesLines[] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",
                                              "8",  "9",  "10", "11", "12", "13", "14",
                                              "15", "21", "30", "45", "60"};
constexpr std::string_view kAlertTimeLines[] = {"20"};
// Written plain, without the blanks a window adds when it saves its edge.
constexpr std::string_view kPositionLines[] = {"1000"};
constexpr std::string_view kASecondsLines[] = {"10", "15", "20", "30", "40"};
constexpr std::string_view kOnLines[] = {"On"};

constexpr std::string_view kLineEnd = "\r\n";

bool IsDriveOrEmpty(std::string_view path) {
  return path.empty() || (path.size() == 2 && path[1] == ':');
}

}  // namespace

const std::string& Dir() { return DirSlot(); }

void SetDirForTesting(std::string dir) {
  if (dir.empty()) dir = kProductDir;
  if (dir.back() != '\\') dir += '\\';
  DirSlot() = std::move(dir);
}

std::string Path(std::string_view name) {
  std::string path = Dir();
  path += name;
  return path;
}

std::vector<std::string> DirectoryChain() {
  std::string config = Dir();
  config.pop_back();  // Dir() always ends in a backslash

  // Walk back over the last three components. A drive ("C:") is never created, so a directory
  // that sits close to the root simply has a shorter chain.
  std::vector<std::string> ancestors;
  std::string current = config;
  for (int level = 0; level < 3 && !IsDriveOrEmpty(current); ++level) {
    ancestors.push_back(current);
    const size_t slash = current.find_last_of('\\');
    if (slash == std::string::npos) break;
    current.resize(slash);
  }

  std::vector<std::string> chain(ancestors.rbegin(), ancestors.rend());
  chain.push_back(config + "\\Colors");
  chain.push_back(config + "\\Positions");
  return chain;
}

std::string DefaultFile::Text() const {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += kLineEnd;
    out += lines[i];
  }
  return out;
}

std::string DefaultFile::Bytes() const {
  std::string out;
  for (std::string_view line : lines) {
    out += line;
    out += kLineEnd;
  }
  return out;
}

const std::array<DefaultFile, 17> ConfigDefaults = {{
    {kTimeFontTxt, kFontLines, false},
    {kTimeBackTxt, kBackLines, false},
    {kTimeNFontTxt, kFontLines, false},
    {kTimeNBackTxt, kBackLines, false},
    {kSoundTxt, kSoundLines, true},
    {kSoundCfg, kOneLines, true},
    {kBalloonCfg, kOneLines, true},
    {kOntopCfg, kOneLines, false},
    {kVerifyCfg, kOneLines, false},
    {kMinutesTxt, kMinutesLines, false},
    {kAlertTimeTxt, kAlertTimeLines, false},
    {kTimerLTxt, kPositionLines, false},
    {kTimerTTxt, kPositionLines, false},
    {kBalloonLTxt, kPositionLines, false},
    {kBalloonTTxt, kPositionLines, false},
    {kASecondsTxt, kASecondsLines, false},
    {kAColorsCfg, kOnLines, false},
}};

}  // namespace config
