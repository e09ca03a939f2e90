// The application's title and version, as the program's own version resource gives them.
#pragma once

#include <string>

namespace toolkit {

struct AppVersion {
  int major = 0;
  int minor = 0;
  int revision = 0;
};

// "Keldmark": the product name of the version resource. Message boxes and windows use it.
const std::string& AppTitle();

// Major, minor and revision (1.11.16), read once from the version resource of the running
// program.
const AppVersion& AppVersionNumbers();

}  // namespace toolkit
