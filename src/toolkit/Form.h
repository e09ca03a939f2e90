// Form: a top-level window with one instance, in the style of classic form-based programs.
// Its lifecycle is not loaded -> loaded hidden -> loaded shown; Unload destroys it and its state.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/Font.h"
#include "toolkit/Handles.h"

namespace toolkit {

class Control;
class Timer;
class Form;

// Taken before a handler lets events run; afterwards it tells whether the window is still the
// same live instance, or was unloaded meanwhile.
class Alive {
 public:
  Alive() = default;
  explicit operator bool() const { return !life_.expired(); }

 private:
  friend class Form;
  explicit Alive(std::weak_ptr<int> life) : life_(std::move(life)) {}
  std::weak_ptr<int> life_;
};

enum class BorderStyle { None, FixedSingle, Sizable, FixedToolWindow, SizableToolWindow };
enum class StartUpPosition { Manual, CenterOwner, CenterScreen };

class Form {
 public:
  Form();
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Creates the window and its controls and runs the load handler. Does nothing when loaded.
  void Load();
  // Runs the unload handler, then destroys the window. Does nothing when not loaded. The C++
  // object stays valid (marked dead) so that a handler still on the stack can finish.
  void Unload();
  bool IsLoaded() const { return loaded_; }
  // True once this instance was unloaded: the registry makes a fresh one on the next use.
  bool IsDead() const { return dead_; }
  Alive LifeToken() const { return Alive(life_); }

  // Loads when needed, shows the window and brings it forward: to the foreground, unless the
  // form shows without taking it.
  void Show();
  void Hide();
  bool Visible() const;
  // False for a window that appears by itself above the user's work (a notice), which must
  // neither take the keyboard nor close the menu or list the user has open.
  bool Activates() const { return activates_; }

  HWND Hwnd() const { return hwnd_; }
  // The window's small and large icon: the program icon unless a form sets another.
  HICON Icon() const;

  // Place and size of the whole window, in twips.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int twips);
  void SetTop(int twips);
  void Move(int left, int top);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  COLORREF BackColor() const { return backColor_; }
  void SetBackColor(COLORREF c);
  const Font& GetFont() const { return font_; }

  // Our own plumbing, used by the controls.
  void AddControl(Control* c);
  void RemoveControl(Control* c);
  void AddTimer(Timer* t);
  void RemoveTimer(Timer* t);
  HWND Tooltip();
  HFONT FontHandle();

  // True when hwnd is the window of a live form.
  static Form* FromHwnd(HWND hwnd);
  // Called after each unload, once the window is gone: what the program does when one of its
  // windows has closed, whichever it was. One for the program; null for none.
  static void SetAfterUnload(void (*afterUnload)());

 protected:
  // Design-time properties: set them in the constructor.
  std::string caption_ = "Form1";
  BorderStyle borderStyle_ = BorderStyle::Sizable;
  bool showInTaskbar_ = true;
  StartUpPosition startUpPosition_ = StartUpPosition::Manual;
  // The design's size is the client area rather than the whole window.
  bool clientSizeGiven_ = false;
  bool controlBox_ = true;
  bool minButton_ = false;
  bool maxButton_ = false;
  bool activates_ = true;
  COLORREF backColor_ = 0x00C0C0C0;  // overwritten by SetBackColor before load
  Font font_;
  // Centre on this window when startUpPosition_ is CenterOwner; the screen when null.
  HWND centerOn_ = nullptr;

  // The load and unload events.
  virtual void Form_Load() {}
  virtual void Form_Unload() {}
  // The close box: unloads the window unless a form does otherwise.
  virtual void Form_Close() { Unload(); }
  // A form that wants a message before the default handling returns true and sets result. It
  // hears its window from WM_NCCREATE on, while Load is still making it; one that throws leaves
  // the message to the default handling.
  virtual bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);

 private:
  static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  LRESULT Dispatch(UINT msg, WPARAM wp, LPARAM lp);
  Control* ControlFromHwnd(HWND h) const;
  Timer* TimerFromId(UINT_PTR id) const;
  void PlaceAtLoad(int& x, int& y, int& w, int& h, DWORD style, DWORD exStyle);

  HWND hwnd_ = nullptr;
  HWND tooltip_ = nullptr;
  bool loaded_ = false;
  bool dead_ = false;
  bool unloading_ = false;
  bool iconsSet_ = false;  // WM_SETICON sent: at the first Show
  std::shared_ptr<int> life_;
  int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;  // twips, until the window exists
  UniqueBrush backBrush_;
  UniqueFont hfont_;
  std::vector<Control*> controls_;
  std::vector<Timer*> timers_;

 protected:
  // Design place and size; set in the constructor.
  void SetDesignBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
  }
};

}  // namespace toolkit
