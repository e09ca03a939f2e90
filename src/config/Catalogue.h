// The catalogue of the configuration directory: where it is, the names of its files, and the
// default content that the start-up check and the repair write into it.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace config {

// Where the settings live in the product. Nothing the user does moves it; only the tests do,
// through SetDirForTesting.
inline constexpr std::string_view kProductDir = "C:\\Program Files\\Quorvane\\Timer\\Config\\";

// The configuration directory, always with its trailing backslash. Every path of the program
// is built from this one place.
const std::string& Dir();

// Points Dir() at a scratch directory; a missing trailing backslash is added. An empty text
// puts it back to kProductDir.
void SetDirForTesting(std::string dir);

// The absolute path of a catalogue name: Dir() followed by the name.
std::string Path(std::string_view name);

// The directories that building the configuration directory creates, outermost first and
// without trailing backslashes: its two parents, itself, then Colors and Positions inside it.
// For kProductDir that is "C:\Program Files\Quorvane" ... "...\Config\Positions".
std::vector<std::string> DirectoryChain();

// The two subdirectories, relative to Dir(), with their trailing backslash.
inline constexpr std::string_view kColorsDir = "Colors\\";
inline constexpr std::string_view kPositionsDir = "Positions\\";

// The nineteen files, relative to Dir(), in catalogue order.
inline constexpr std::string_view kTimeFontTxt = "Colors\\TimeFont.txt";
inline constexpr std::string_view kTimeBackTxt = "Colors\\TimeBack.txt";
inline constexpr std::string_view kTimeNFontTxt = "Colors\\TimeNFont.txt";
inline constexpr std::string_view kTimeNBackTxt = "Colors\\TimeNBack.txt";
inline constexpr std::string_view kSoundTxt = "Sound.txt";
inline constexpr std::string_view kSoundCfg = "sound.cfg";
inline constexpr std::string_view kBalloonCfg = "balloon.cfg";
inline constexpr std::string_view kOntopCfg = "ontop.cfg";
inline constexpr std::string_view kVerifyCfg = "verify.cfg";
inline constexpr std::string_view kMinutesTxt = "Minutes.txt";
inline constexpr std::string_view kAlertTimeTxt = "alertTime.txt";
inline constexpr std::string_view kTimerLTxt = "Positions\\TimerL.txt";
inline constexpr std::string_view kTimerTTxt = "Positions\\TimerT.txt";
inline constexpr std::string_view kBalloonLTxt = "Positions\\BalloonL.txt";
inline constexpr std::string_view kBalloonTTxt = "Positions\\BalloonT.txt";
inline constexpr std::string_view kASecondsTxt = "ASeconds.txt";
inline constexpr std::string_view kAColorsCfg = "AColors.cfg";
inline constexpr std::string_view kHelpTxt = "Colors\\Help.txt";
inline constexpr std::string_view kBalloonIconCfg = "BalloonIcon.cfg";

inline constexpr std::array<std::string_view, 19> kCatalogue = {
    kTimeFontTxt,  kTimeBackTxt, kTimeNFontTxt, kTimeNBackTxt,  kSoundTxt,
    kSoundCfg,     kBalloonCfg,  kOntopCfg,     kVerifyCfg,     kMinutesTxt,
    kAlertTimeTxt, kTimerLTxt,   kTimerTTxt,    kBalloonLTxt,   kBalloonTTxt,
    kASecondsTxt,  kAColorsCfg,  kHelpTxt,      kBalloonIconCfg};

// The alert sound when nothing else is chosen, and the default content of Sound.txt.
inline constexpr std::string_view DefaultSoundFile = "C:\\WINDOWS\\Media\\notify.wav";

// The line the repair appends to Colors\Help.txt when it rebuilds the whole directory.
inline constexpr std::string_view kHelpNote =
    "Use decimal values or numeric HEX only. Decimal Values can not be ReApended";

// One default file: its name relative to Dir() and its lines, each of which lands on disk
// followed by CR LF.
struct DefaultFile {
  std::string_view name;
  std::span<const std::string_view> lines;
  // Sound.txt, sound.cfg and balloon.cfg are appended to when the whole directory is built,
  // so that the default line follows whatever they held and reads as the value; every other
  // file, and every write outside that phase, replaces.
  bool appendsWhenBuilding;

  // The lines joined by CR LF, without a final one: the text to hand to WriteValueFile or
  // AppendValueFile, which add it. All lines so go out in one write.
  std::string Text() const;
  // The exact bytes of the file as the default writes it.
  std::string Bytes() const;
};

// The seventeen default files, in the order in which the whole directory is built.
extern const std::array<DefaultFile, 17> ConfigDefaults;

}  // namespace config
