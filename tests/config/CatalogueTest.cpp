// Tests of the configuration catalogue: where the directory is, how paths are made, and the
// exact default content of every file. No Windows calls.
#include "config/Catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Puts the directory back for the tests that follow, whatever a test did to it.
class CatalogueDir : public ::testing::Test {
 protected:
  void TearDown() override { config::SetDirForTesting(""); }
};

TEST_F(CatalogueDir, PathsAreBuiltFromTheOneDirectory) {
  EXPECT_EQ(config::Dir(), "C:\\Program Files\\Quorvane\\Timer\\Config\\");
  EXPECT_EQ(config::Path(config::kTimeFontTxt),
            "C:\\Program Files\\Quorvane\\Timer\\Config\\Colors\\TimeFont.txt");

  config::SetDirForTesting("D:\\scratch\\cfg");
  EXPECT_EQ(config::Dir(), "D:\\scratch\\cfg\\");
  EXPECT_EQ(config::Path(config::kVerifyCfg), "D:\\scratch\\cfg\\verify.cfg");

  config::SetDirForTesting("D:\\other\\");
  EXPECT_EQ(config::Path(config::kBalloonLTxt), "D:\\other\\Positions\\BalloonL.txt");

  config::SetDirForTesting("");
  EXPECT_EQ(config::Dir(), config::kProductDir);
}

TEST_F(CatalogueDir, DirectoryChainRunsFromTheOutermostParent) {
  EXPECT_EQ(config::DirectoryChain(), (std::vector<std::string>{
                                          "C:\\Program Files\\Quorvane",
                                          "C:\\Program Files\\Quorvane\\Timer",
                                          "C:\\Program Files\\Quorvane\\Timer\\Config",
                                          "C:\\Program Files\\Quorvane\\Timer\\Config\\Colors",
                                          "C:\\Program Files\\Quorvane\\Timer\\Config\\Positions",
                                      }));

  // Close to the root there is less to create; the drive itself never is.
  config::SetDirForTesting("C:\\cfg\\");
  EXPECT_EQ(config::DirectoryChain(),
            (std::vector<std::string>{"C:\\cfg", "C:\\cfg\\Colors", "C:\\cfg\\Positions"}));
}

TEST(ConfigDefaults, HoldTheExactDefaultBytesInBuildOrder) {
  struct Expected {
    std::string_view name;
    std::string_view bytes;
    size_t size;
    bool appends;
  };
  const Expected expected[] = {
      {"Colors\\TimeFont.txt", "\"0,0,0\"\r\n", 9, false},
      {"Colors\\TimeBack.txt", "12632256\r\n", 10, false},
      {"Colors\\TimeNFont.txt", "\"0,0,0\"\r\n", 9, false},
      {"Colors\\TimeNBack.txt", "12632256\r\n", 10, false},
      {"Sound.txt", "C:\\WINDOWS\\Media\\notify.wav\r\n", 29, true},
      {"sound.cfg", "1\r\n", 3, true},
      {"balloon.cfg", "1\r\n", 3, true},
      {"ontop.cfg", "1\r\n", 3, false},
      {"verify.cfg", "1\r\n", 3, false},
      {"Minutes.txt",
       "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n"
       "21\r\n30\r\n45\r\n60\r\n",
       67, false},
      {"alertTime.txt", "20\r\n", 4, false},
      {"Positions\\TimerL.txt", "1000\r\n", 6, false},
      {"Positions\\TimerT.txt", "1000\r\n", 6, false},
      {"Positions\\BalloonL.txt", "1000\r\n", 6, false},
      {"Positions\\BalloonT.txt", "1000\r\n", 6, false},
      {"ASeconds.txt", "10\r\n15\r\n20\r\n30\r\n40\r\n", 20, false},
      {"AColors.cfg", "On\r\n", 4, false},
  };
  ASSERT_EQ(std::size(expected), config::ConfigDefaults.size());
  for (size_t i = 0; i < std::size(expected); ++i) {
    const config::DefaultFile& file = config::ConfigDefaults[i];
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(file.name, expected[i].name);
    EXPECT_EQ(file.name, config::kCatalogue[i]);
    EXPECT_EQ(file.Bytes(), expected[i].bytes);
    EXPECT_EQ(file.Bytes().size(), expected[i].size);
    EXPECT_EQ(file.appendsWhenBuilding, expected[i].appends);
    // A writer adds the last line end itself, so the text handed to it lacks exactly that.
    EXPECT_EQ(file.Text() + "\r\n", file.Bytes());
  }
}

}  // namespace
