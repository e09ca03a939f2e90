// The check-and-create routine: makes sure the configuration directory holds its directories and
// the seventeen default files. The splash window runs its start-up form over a progress bar, the
// repair window its repair form with a status label; both show their progress through a face.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace startup {

// Where the routine shows what it does.
class RoutineFace {
 public:
  virtual ~RoutineFace() = default;
  // The progress bar's fore colour, given as a colour text ("0,0,255", "80,255,0", "255,0,255",
  // "50,255,5"); the face converts it with ColorFromText. A face without a bar ignores it.
  virtual void Bar(const std::string& colorText) = 0;
  // The status line; the empty text blanks it.
  virtual void Status(const std::string& text) = 0;
  // Holds the status for ms milliseconds while events run (TimedWait). False when the face's
  // window was unloaded meanwhile: the routine then stops and touches nothing more.
  virtual bool Wait(DWORD ms) = 0;
  // A file, by its catalogue name, that the routine could not write: read-only, held open
  // elsewhere, its name taken by a folder, or its folder not to be written. The routine goes on
  // with its steps all the same; a face may tell the user once it has finished.
  virtual void Unwritten(std::string_view) {}
};

enum class RoutineForm {
  StartUp,  // the splash window's
  Repair,   // the repair window's
};

// Runs the routine in the given form. Returns false when it stopped early because its window
// went away during a wait.
bool CheckAndCreate(RoutineFace& face, RoutineForm form);

}  // namespace startup
