// A font as the design names it (face, size in points, weight), and its GDI handle.
#pragma once

#include <windows.h>

#include <string>

#include "toolkit/Handles.h"

namespace toolkit {

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;

  bool operator==(const Font&) const = default;
};

// Creates the GDI font for the screen's vertical DPI.
UniqueFont MakeFont(const Font& f);

}  // namespace toolkit
