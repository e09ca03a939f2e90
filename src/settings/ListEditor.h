// ListEditor: the one window design of the two list editors. Each shows its list file whole in a
// multi-line box, one entry a line, and "Save Me" writes the box back and refills the chooser.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

class frmStart;

// What tells the two editors apart; places and sizes in twips.
struct ListEditorDesign {
  const char* caption;
  int width, height;  // the client area, grown to hold "Save Me"
  int textLeft, textWidth;
  int saveWidth;
  std::string_view file;    // in the configuration directory
  const char* missingText;  // put into the box when the file is missing at load
  bool closesAfterSave;
};

class ListEditor : public toolkit::Form {
 public:
  // The editor's whole state: one list entry per line, lines separated by CR LF.
  class FlatTextBox : public toolkit::TextBox {
   public:
    using TextBox::TextBox;

   protected:
    DWORD ExStyle() const override { return 0; }  // flat on the window, no border of its own
  };
  FlatTextBox Text1{this};
  toolkit::CommandButton Command1{this};  // "Save Me"

  // The hidden "Load" button: fills the box from the file. Without the file it calls for the
  // repair and closes the editor.
  void Load_Click();
  // "Save Me": writes the box to the file as it stands and refills the chooser's lists from it.
  // A save that cannot be written says so in a message box and changes nothing else; when no
  // list is left afterwards, it calls for the repair as well.
  void Command1_Click();

 protected:
  explicit ListEditor(const ListEditorDesign& design);
  void Form_Load() override;
  // Empties the chooser's lists for this file and fills them with the entries, in file order.
  virtual void Refill(frmStart& chooser, const std::vector<std::string>& entries) = 0;

 private:
  std::string FilePath() const;

  std::string_view file_;
  const char* missingText_;
  bool closesAfterSave_;
};
