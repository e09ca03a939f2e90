// ProgressBar: our own progress-bar control, with a caption drawn over the bar, a fore colour and
// a graphical mode that paints the bar from two pictures. The value runs from 0 (empty) to 100.
#pragma once

#include <windows.h>

#include <string>

#include "toolkit/Controls.h"

namespace toolkit {

class ProgressBar : public Control {
 public:
  static constexpr int kMinValue = 0;
  static constexpr int kMaxValue = 100;

  explicit ProgressBar(Form* parent);

  // How far the bar is filled: 1 is nearly empty, 100 full. Values outside are clamped.
  int Value() const { return value_; }
  void SetValue(int value);

  // Drawn centred over the bar; the empty text shows none.
  const std::string& Caption() const { return text_; }
  void SetCaption(const std::string& caption);

  // Plain mode (the default): the filled part in ForeColor on BackColor, and the caption in
  // ForeColor over the empty part and in BackColor over the filled part, so it reads on both.
  // Graphical mode: the bar's empty part shows the track picture and its filled part the fill
  // picture, each stretched over the whole bar, and the caption is drawn in ForeColor. A picture
  // that was not given leaves that part plain.
  bool Graphical() const { return graphical_; }
  void SetGraphical(bool graphical);
  // The pictures stay the caller's; they must outlive the bar or be replaced first.
  HBITMAP TrackPicture() const { return track_; }
  void SetTrackPicture(HBITMAP picture);
  HBITMAP FillPicture() const { return fill_; }
  void SetFillPicture(HBITMAP picture);

  // The width in pixels that a value fills of a bar that is width pixels wide.
  static int FilledWidth(int value, int width);

  // Paints the whole bar into dc, whose area is rect (the client rectangle).
  void Paint(HDC dc, const RECT& rect);

 protected:
  const char* ClassName() const override;
  DWORD Style() const override { return 0; }
  void AfterCreate() override;

 private:
  friend LRESULT CALLBACK ProgressBarProc(HWND, UINT, WPARAM, LPARAM);
  void DrawCaption(HDC dc, const RECT& rect, const RECT& clip, COLORREF color);

  int value_ = kMinValue;
  bool graphical_ = false;
  HBITMAP track_ = nullptr;
  HBITMAP fill_ = nullptr;
  // What WM_SETFONT gave the window, while it exists; the caption is drawn in it. Not ours.
  HFONT windowFont_ = nullptr;
};

}  // namespace toolkit
