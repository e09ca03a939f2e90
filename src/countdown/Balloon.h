// Balloon: the borderless, always-on-top window cut to the shape of a speech balloon, whose two
// lines carry the alert. It closes itself 4500 ms after its load, or at a click on a line.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>

#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/Handles.h"

namespace countdown {

// The balloon's eight points, in design pixels (15 twips per pixel) from the window's corner.
inline constexpr std::array<POINT, 8> kBalloonShape = {{{382, 395},
                                                        {372, 380},
                                                        {309, 380},
                                                        {309, 339},
                                                        {417, 339},
                                                        {417, 379},
                                                        {392, 379},
                                                        {384, 393}}};

// A design point on a screen of the given twips per pixel: each coordinate times its scale times
// 15 / twips per pixel, plus the offset, rounded with halves to the even neighbour. The window's
// size is fixed in twips, so the factor keeps the shape in the same place of it.
POINT BalloonRegionPoint(int16_t x, int16_t y, float xScale, float yScale, int16_t xOffset,
                         int16_t yOffset, int twipsPerPixelX, int twipsPerPixelY);

// All eight, in the order the region joins them.
std::array<POINT, 8> BalloonRegionPoints(float xScale, float yScale, int16_t xOffset,
                                         int16_t yOffset, int twipsPerPixelX, int twipsPerPixelY);

}  // namespace countdown

class Balloon : public toolkit::Form {
 public:
  Balloon();

  toolkit::PictureBox Picture1{this};
  toolkit::Label Label1{this};  // the first line: the time frame's " Minute Timer"
  toolkit::Label Label2{this};  // the second line: the offset's " Second Alert!"
  // The self-close: 4500 ms from the load, once.
  toolkit::Timer Timer1{this};

  // -1 above all other windows, 0 back among normal windows; other values do nothing.
  void TopMost(int value);

 protected:
  void Form_Load() override;
  void Form_Unload() override;
  bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

 private:
  // Hands ownership of the region to the caller; Load gives it to the window.
  toolkit::UniqueRegion MakeBalloonRegion(float xScale, float yScale, int16_t xOffset,
                                          int16_t yOffset);
  static int16_t BalloonPointX(int16_t index);
  static int16_t BalloonPointY(int16_t index);

  void Close();
  // Paints the part of the picture that lies under a line, before the line draws its text.
  void PaintUnder(HWND line, HDC dc);

  // The background picture, which Picture1 shows but does not own.
  toolkit::UniqueBitmap picture_;
  // Where the picture does not reach, the box and the lines show the body's colour.
  toolkit::UniqueBrush slate_;
};
