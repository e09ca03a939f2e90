// Module1: the common dialogs the settings windows open (the open-file and the colour dialog), and
// the seams through which tests answer them in place of the user.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include <functional>
#include <string>

// ---- Shared by the common dialogs ----

// The reason the last common dialog returned false: CommDlgExtendedError in the product, 0 when
// the user cancelled.
using DialogErrorSource = std::function<DWORD()>;
// Tests give the code; null puts CommDlgExtendedError back.
void SetDialogErrorForTesting(DialogErrorSource source);

// ---- Open-file dialog ----

// The open-file dialog for a .wav file, modal to the owner, handed the record in its 76-byte form
// (OPENFILENAME_SIZE_VERSION_400A, ending at lpTemplateName), which every version of the dialog
// accepts. Returns the chosen full path, or the empty text when the user cancels or the dialog
// fails; a failure other than a cancel shows its code in a message box titled "Error in
// OpenFileName".
std::string ShowOpen(HWND hWndOwner);

// Shows the dialog for the record and says whether the user chose a file: GetOpenFileNameA in
// the product. Tests answer it, and may write a path into the record's buffer.
using OpenFileDialog = std::function<BOOL(OPENFILENAMEA&)>;
// Null puts GetOpenFileNameA back.
void SetOpenFileDialogForTesting(OpenFileDialog dialog);

// ---- Colour dialog ----

// The colour dialog in its short form, modal to the owner, handed the whole CHOOSECOLORA record
// (nine 32-bit fields, 36 bytes), with sixteen black custom colours and nothing preselected.
// Returns the chosen colour (0x00BBGGRR), or currentColor when the user cancels or the dialog
// fails; a failure other than a cancel shows its code in a message box titled "Error in
// ShowColor". Nothing is kept from one call to the next.
COLORREF ShowColor(HWND hWndOwner, COLORREF currentColor);

// Shows the dialog for the record and says whether the user chose a colour: ChooseColorA in the
// product. Tests answer it, and may set rgbResult.
using ColorDialog = std::function<BOOL(CHOOSECOLORA&)>;
// Null puts ChooseColorA back.
void SetColorDialogForTesting(ColorDialog dialog);
