// The list editors' shared window: its face, the fill from the list file, and "Save Me", which
// rewrites the file and hands the new list to the chooser.
#include "settings/ListEditor.h"

#include <algorithm>
#include <string>

#include "app/Forms.h"
#include "app/Repair.h"
#include "config/Catalogue.h"
#include "config/Config.h"
#include "countdown/frmStart.h"
#include "toolkit/Events.h"
#include "ui/FlatButton.h"

namespace {

constexpr COLORREF kFaceColor = 0x00E0E0E0;
constexpr COLORREF kTextColor = 0x00404040;
constexpr int kSaveTop = 2880, kSaveHeight = 255;

}  // namespace

ListEditor::ListEditor(const ListEditorDesign& design)
    : file_(design.file),
      missingText_(design.missingText),
      closesAfterSave_(design.closesAfterSave) {
  caption_ = design.caption;
  borderStyle_ = toolkit::BorderStyle::FixedToolWindow;
  showInTaskbar_ = false;
  startUpPosition_ = toolkit::StartUpPosition::CenterOwner;
  // The size is the inside of the window, grown to hold "Save Me": taken as the whole window,
  // the title bar and frame would cut off the lower part of the text box and all of the button,
  // which is also a little wider and lower than the given size. So the button is the width of
  // the window, and shows whole.
  clientSizeGiven_ = true;
  SetDesignBounds(0, 0, std::max(design.width, design.saveWidth),
                  std::max(design.height, kSaveTop + kSaveHeight));
  backColor_ = kFaceColor;

  Text1.SetMultiLine(true);
  Text1.SetBounds(design.textLeft, 0, design.textWidth, 2895);
  Text1.SetBackColor(kFaceColor);
  Text1.SetForeColor(kTextColor);

  ui::SetUpFlatButton(Command1, "Save Me", 0, kSaveTop, design.saveWidth, kSaveHeight);
  Command1.Click = [this] { Command1_Click(); };
}

std::string ListEditor::FilePath() const { return config::Path(file_); }

void ListEditor::Form_Load() { Load_Click(); }

void ListEditor::Load_Click() {
  const std::string path = FilePath();
  if (!config::FileExists(path)) {
    Text1.SetText(missingText_);
    app::CallForRepair();
    // Still inside our own load: the editor goes before it was ever seen.
    Unload();
    return;
  }
  const config::ListRead list = config::ReadList(path);
  // The box must hold the whole list, or "Save Me" would write back what it shows and the rest
  // would be gone. A list past the read bound is not read whole, and the box ends its text at a
  // NUL; either way the user hears why, and the editor goes before it was ever seen.
  const bool hasNul = std::any_of(list.entries.begin(), list.entries.end(),
                                  [](const auto& e) { return e.find('\0') != std::string::npos; });
  if (!list.whole || hasNul) {
    const std::string why = !list.whole ? " is longer than " + std::to_string(config::kReadBound) +
                                              " bytes, which is more than the editor reads"
                                        : " holds a NUL character, which the editor cannot show";
    toolkit::MsgBox(std::string(file_) + why +
                    ". It was not opened, so that nothing of it is lost by a save.");
    Unload();
    return;
  }
  std::string text;
  for (const std::string& entry : list.entries) text += entry + "\r\n";
  Text1.SetText(text);
}

// Nothing in the box is checked or tidied: whatever the user typed is the list. The file is read
// back rather than the box split, so the chooser gets exactly what a later start would read.
void ListEditor::Command1_Click() {
  const std::string path = FilePath();
  if (!config::WriteListFile(path, Text1.Text())) {
    // The old list, if there was one, is still there as it was (a read-only one too). The user
    // hears of it, and keeps the window and the typed text to try again; the chooser keeps the
    // lists it has.
    toolkit::MsgBox(std::string(file_) + " could not be written, so the list was not saved.");
    // No list is left at all (its folder went, say): as for a list found missing anywhere else,
    // the repair is called to put one back. The editor stays open beside it with what was typed.
    if (!config::FileExists(path)) app::CallForRepair();
    return;
  }
  // A refill only: the lists keep their locks, and a running countdown keeps its frame until
  // its next restart reads the chooser's text.
  Refill(forms.get<frmStart>(), config::ReadListFile(path));
  if (closesAfterSave_) Unload();
}
