// Module1: the open-file dialog over comdlg32, and the error report shared by the common dialogs.
#include "settings/Module1.h"

#include <cstddef>
#include <vector>

#include "toolkit/Events.h"

namespace {

DialogErrorSource g_dialogError;
OpenFileDialog g_openFileDialog;

// The code of the last failed dialog; 0 when the user cancelled.
DWORD DialogError() { return g_dialogError ? g_dialogError() : CommDlgExtendedError(); }

// A cancel is no error; anything else is worth a word to the user, whose dialog just did not
// come up or did not take the file.
void ReportDialogError(const std::string& title) {
  DWORD code = DialogError();
  if (code != 0) toolkit::MsgBox(std::to_string(code), title);
}

// ---- Open-file dialog ----

static_assert(offsetof(OPENFILENAMEA, lpTemplateName) + sizeof(LPCSTR) == kOpenFileNameSize,
              "the open-file record ends at lpTemplateName");

// One filter, "wav Files" matching "*.wav": pairs of NUL-ended texts, and one more NUL to end
// the list. The literal's own NUL is that last one.
constexpr char kWavFilter[] = "wav Files\0*.wav\0";
constexpr DWORD kPathChars = 255;
constexpr char kOpenTitle[] = "Select Image";

BOOL RealOpenFileDialog(OPENFILENAMEA& ofn) { return GetOpenFileNameA(&ofn); }

}  // namespace

void SetDialogErrorForTesting(DialogErrorSource source) { g_dialogError = std::move(source); }

void SetOpenFileDialogForTesting(OpenFileDialog dialog) { g_openFileDialog = std::move(dialog); }

std::string ShowOpen(HWND hWndOwner) {
  try {
    // The path buffer: 255 characters for the path and one for its ending NUL.
    std::vector<char> file(kPathChars + 1, '\0');
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = kOpenFileNameSize;
    ofn.hwndOwner = hWndOwner;
    ofn.lpstrFilter = kWavFilter;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = kPathChars;
    ofn.lpstrTitle = kOpenTitle;
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY;  // 0x80004
    BOOL chosen = g_openFileDialog ? g_openFileDialog(ofn) : RealOpenFileDialog(ofn);
    if (chosen) {
      // The dialog writes at most nMaxFile characters, its NUL included, so the last byte is
      // still NUL; setting it again keeps any answer from running the text off the end.
      file.back() = '\0';
      return std::string(file.data());
    }
  } catch (...) {
    // Nothing of ours may escape into the window procedure that called us; the dialog's own
    // error code, if any, is what the user gets to see.
  }
  ReportDialogError("Error in OpenFileName");
  return std::string();
}
