// The title and version come from the version resource linked into the program.
#include "toolkit/AppInfo.h"

#include <gtest/gtest.h>

TEST(AppInfo, TitleAndVersionComeFromTheResource) {
  EXPECT_EQ(toolkit::AppTitle(), "Keldmark");
  const auto& v = toolkit::AppVersionNumbers();
  EXPECT_EQ(v.major, 1);
  EXPECT_EQ(v.minor, 11);
  EXPECT_EQ(v.revision, 16);
}
