// Module1: the open-file and colour dialogs over comdlg32, and the error report they share.
#include "settings/Module1.h"

#include <cstddef>
#include <vector>

#include "toolkit/Events.h"
#include "toolkit/SystemLibrary.h"

namespace {

DialogErrorSource g_dialogError;
OpenFileDialog g_openFileDialog;
ColorDialog g_colorDialog;

// comdlg32 is loaded when a dialog is first wanted, not at start.
constexpr char kDialogs[] = "comdlg32.dll";

// The code of the last failed dialog; 0 when the user cancelled. Without comdlg32 no dialog
// could start, and that is what the code says.
DWORD DialogError() {
  if (g_dialogError) return g_dialogError();
  auto lastError = toolkit::SystemFunction<DWORD(WINAPI*)()>(kDialogs, "CommDlgExtendedError");
  return lastError ? lastError() : CDERR_INITIALIZATION;
}

// A cancel is no error; anything else is worth a word to the user, whose dialog just did not
// come up or did not take the file.
void ReportDialogError(const std::string& title) {
  DWORD code = DialogError();
  if (code != 0) toolkit::MsgBox(std::to_string(code), title);
}

// ---- Open-file dialog ----

// OPENFILENAME_SIZE_VERSION_400A measures through a null pointer, which no constant expression
// may do; this is the same measure, the record up to and with lpTemplateName.
static_assert(offsetof(OPENFILENAMEA, lpTemplateName) + sizeof(OPENFILENAMEA::lpTemplateName) == 76,
              "OPENFILENAME_SIZE_VERSION_400A: the open-file record ends at lpTemplateName");
static_assert((OFN_EXPLORER | OFN_HIDEREADONLY) == 0x80004, "the open-file flags");

// One filter, "wav Files" matching "*.wav": pairs of NUL-ended texts, and one more NUL to end
// the list. The literal's own NUL is that last one.
constexpr char kWavFilter[] = "wav Files\0*.wav\0";
constexpr DWORD kPathChars = 255;
constexpr char kOpenTitle[] = "Select Image";

BOOL RealOpenFileDialog(OPENFILENAMEA& ofn) {
  auto open = toolkit::SystemFunction<BOOL(WINAPI*)(OPENFILENAMEA*)>(kDialogs, "GetOpenFileNameA");
  return open ? open(&ofn) : FALSE;
}

// ---- Colour dialog ----

static_assert(sizeof(CHOOSECOLORA) == 36, "the colour record is nine 32-bit fields");
static_assert(CC_SOLIDCOLOR == 0x80, "the colour dialog's one flag");

constexpr size_t kCustomColors = 16;

BOOL RealColorDialog(CHOOSECOLORA& cc) {
  auto choose = toolkit::SystemFunction<BOOL(WINAPI*)(CHOOSECOLORA*)>(kDialogs, "ChooseColorA");
  return choose ? choose(&cc) : FALSE;
}

}  // namespace

void SetDialogErrorForTesting(DialogErrorSource source) { g_dialogError = std::move(source); }

void SetOpenFileDialogForTesting(OpenFileDialog dialog) { g_openFileDialog = std::move(dialog); }

void SetColorDialogForTesting(ColorDialog dialog) { g_colorDialog = std::move(dialog); }

std::string ShowOpen(HWND hWndOwner) {
  try {
    // The path buffer: 255 characters for the path and one for its ending NUL.
    std::vector<char> file(kPathChars + 1, '\0');
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    ofn.hwndOwner = hWndOwner;
    ofn.lpstrFilter = kWavFilter;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = kPathChars;
    ofn.lpstrTitle = kOpenTitle;
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY;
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

COLORREF ShowColor(HWND hWndOwner, COLORREF currentColor) {
  try {
    // A fresh row of black custom colours every time: what the user mixes in one dialog is gone
    // by the next, and no colour of the caller's is offered as a custom one either.
    std::vector<COLORREF> custom(kCustomColors, 0);
    CHOOSECOLORA cc = {};
    cc.lStructSize = sizeof(CHOOSECOLORA);
    cc.hwndOwner = hWndOwner;
    cc.lpCustColors = custom.data();
    // The short form, solid colours only. No CC_RGBINIT: the dialog starts from black rather than
    // from the swatch that opened it.
    cc.Flags = CC_SOLIDCOLOR;
    BOOL chosen = g_colorDialog ? g_colorDialog(cc) : RealColorDialog(cc);
    if (chosen) return cc.rgbResult;
  } catch (...) {
    // As for the open-file dialog: nothing escapes into the window procedure; the caller keeps
    // its colour.
  }
  ReportDialogError("Error in ShowColor");
  return currentColor;
}
