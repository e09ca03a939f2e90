// The standard controls of a form: label, command button, text box, combo box, check box,
// picture box and the interval timer. Places and sizes are in twips; colours are COLORREFs.
// A control is a member of its form; its properties can be set before the form loads (the design)
// and after (at run time).
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Font.h"
#include "toolkit/Handles.h"

namespace toolkit {

class Form;

enum MouseButton { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum class Alignment { Left, Right, Center };

// Mouse events carry the button (for MouseMove: the buttons held), the shift state and the
// position in twips within the control.
using MouseHandler = std::function<void(int button, int shift, int x, int y)>;
using Handler = std::function<void()>;

class Control {
 public:
  explicit Control(Form* parent);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  HWND Hwnd() const { return hwnd_; }
  Form* Parent() const { return parent_; }

  void SetBounds(int left, int top, int width, int height);
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);

  const Font& GetFont() const;
  void SetFont(const Font& f);

  COLORREF ForeColor() const { return foreColor_; }
  void SetForeColor(COLORREF c);
  COLORREF BackColor() const { return backColor_; }
  void SetBackColor(COLORREF c);

  const std::string& ToolTipText() const { return toolTip_; }
  void SetToolTipText(const std::string& text);

  void SetFocus();

  MouseHandler MouseDown;
  MouseHandler MouseUp;
  MouseHandler MouseMove;
  Handler Click;

  // Plumbing for the form.
  void Create();
  void Destroy();
  // WM_CTLCOLOR*: the brush for this control's background, or null for the default.
  virtual HBRUSH CtlColor(HDC dc);
  virtual void Command(WORD code) { (void)code; }
  virtual bool DrawItem(const DRAWITEMSTRUCT&) { return false; }
  // True for a window that is part of this control without being the control's own window.
  virtual bool OwnsPart(HWND) const { return false; }
  // A control that paints itself (WM_PAINT, WM_PRINTCLIENT) rather than leaving it to its class.
  virtual bool PaintsItself() const { return false; }
  virtual void Paint(HDC) {}

 protected:
  virtual const char* ClassName() const = 0;
  virtual DWORD Style() const = 0;
  virtual DWORD ExStyle() const { return 0; }
  virtual void AfterCreate() {}
  // Window text as stored before the window exists.
  std::string text_;
  bool hasColors_ = false;  // ForeColor/BackColor set: paint them through WM_CTLCOLOR*
  bool transparent_ = false;
  COLORREF foreColor_ = 0x00000000;
  COLORREF backColor_ = 0x00C0C0C0;
  void Repaint();
  // A brush of the back colour, kept until the colour changes or the window goes.
  HBRUSH BackBrush();
  void SetWindowTextSafe(const std::string& text);
  std::string WindowText() const;

 private:
  static LRESULT CALLBACK SubclassProc(HWND h, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id,
                                       DWORD_PTR self);
  // True while h is still subclassed for self: a handler may have unloaded the form meanwhile.
  static bool StillOn(HWND h, const Control* self);
  void AddTool();

  Form* parent_;
  HWND hwnd_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 1200, height_ = 375;
  bool visible_ = true;
  bool enabled_ = true;
  bool pressed_ = false;
  std::optional<Font> font_;
  UniqueFont hfont_;
  UniqueBrush brush_;
  COLORREF brushColor_ = CLR_INVALID;
  std::string toolTip_;
};

class Label : public Control {
 public:
  explicit Label(Form* parent) : Control(parent) {}
  const std::string& Caption() const { return text_; }
  void SetCaption(const std::string& caption);
  void SetAlignment(Alignment a) { alignment_ = a; }
  void SetWordWrap(bool w) { wordWrap_ = w; }
  // Opaque labels paint their BackColor; transparent ones show the form through.
  void SetTransparent(bool t) { transparent_ = t; }
  // Pixels kept clear of text at the left and the right, in the label's colour: a line that
  // fills the label would otherwise lose the pixel that a glyph inks past its advance, at the
  // label's edge. A label with a margin paints itself; the margin is also the label's window
  // property kTextMarginProp, for whoever measures the text.
  void SetTextMargin(int pixels);
  static constexpr char kTextMarginProp[] = "KeldmarkTextMargin";

  bool PaintsItself() const override { return margin_ > 0; }
  void Paint(HDC dc) override;

 protected:
  const char* ClassName() const override { return "STATIC"; }
  DWORD Style() const override;
  void AfterCreate() override;

 private:
  Alignment alignment_ = Alignment::Left;
  bool wordWrap_ = true;
  int margin_ = 0;
};

class CommandButton : public Control {
 public:
  explicit CommandButton(Form* parent) : Control(parent) {}
  const std::string& Caption() const { return text_; }
  void SetCaption(const std::string& caption);
  // A graphical button paints itself flat in its BackColor (the design's white buttons), inside
  // a one-pixel border of this colour.
  static constexpr COLORREF kFlatBorderColor = 0x00808080;
  void SetGraphical(bool g) { graphical_ = g; }
  bool Graphical() const { return graphical_; }
  // Presses the button from code: its Click runs at once.
  void PerformClick() {
    if (Click) Click();
  }

  void Command(WORD code) override;
  bool DrawItem(const DRAWITEMSTRUCT& di) override;

 protected:
  const char* ClassName() const override { return "BUTTON"; }
  DWORD Style() const override;

 private:
  bool graphical_ = false;
  UniqueBrush border_;  // the flat border's, made at the first paint and kept
};

class TextBox : public Control {
 public:
  explicit TextBox(Form* parent) : Control(parent) { backColor_ = 0x00FFFFFF; }
  std::string Text() const;
  // Sets the text; Change runs when the window exists, as for a typed change.
  void SetText(const std::string& text);
  void SetMultiLine(bool m) { multiLine_ = m; }
  Handler Change;

  void Command(WORD code) override;

 protected:
  const char* ClassName() const override { return "EDIT"; }
  DWORD Style() const override;
  DWORD ExStyle() const override { return WS_EX_CLIENTEDGE; }

 private:
  bool multiLine_ = false;
  bool settingText_ = false;
};

// An editable drop-down list. Click runs when the selected entry changes by the mouse or the
// arrow keys, never on typing; by then Text is the picked entry.
class ComboBox : public Control {
 public:
  explicit ComboBox(Form* parent) : Control(parent) { backColor_ = 0x00FFFFFF; }
  void AddItem(const std::string& item);
  void Clear();
  int ListCount() const { return static_cast<int>(items_.size()); }
  const std::string& List(int i) const { return items_.at(static_cast<size_t>(i)); }
  int ListIndex() const;
  void SetListIndex(int i);
  std::string Text() const;
  void SetText(const std::string& text);
  Handler Change;

  void Command(WORD code) override;
  bool OwnsPart(HWND h) const override;

 protected:
  const char* ClassName() const override { return "COMBOBOX"; }
  DWORD Style() const override;
  void AfterCreate() override;

 private:
  std::vector<std::string> items_;
  int listIndex_ = -1;
};

class CheckBox : public Control {
 public:
  explicit CheckBox(Form* parent) : Control(parent) {}
  const std::string& Caption() const { return text_; }
  void SetCaption(const std::string& caption);
  // 0 unchecked, 1 checked.
  int Value() const;
  void SetValue(int v);
  void Command(WORD code) override;

 protected:
  const char* ClassName() const override { return "BUTTON"; }
  DWORD Style() const override;
  void AfterCreate() override;

 private:
  int value_ = 0;
};

// Shows a bitmap that the form owns, at its natural size from the top-left corner.
class PictureBox : public Control {
 public:
  explicit PictureBox(Form* parent) : Control(parent) {}
  void SetPicture(HBITMAP picture);  // not owned
  HBITMAP Picture() const { return picture_; }

 protected:
  const char* ClassName() const override;
  DWORD Style() const override;
  void AfterCreate() override;

 private:
  friend LRESULT CALLBACK PictureProc(HWND, UINT, WPARAM, LPARAM);
  HBITMAP picture_ = nullptr;
};

// An interval timer of a form. Its Timer event never runs inside itself: a tick that falls due
// while the previous one still runs (letting events run) is dropped.
class Timer {
 public:
  explicit Timer(Form* parent);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  UINT_PTR Id() const { return id_; }
  Handler Tick;

  // Plumbing for the form.
  void Start();
  void Stop();
  void Fire();

 private:
  Form* parent_;
  UINT_PTR id_;
  int interval_ = 0;
  bool enabled_ = true;
  bool running_ = false;
  bool inTick_ = false;
};

}  // namespace toolkit
