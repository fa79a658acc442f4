#pragma once
// Helpers of the front-end tests: run the real executable (under the display ./test provides: Xvfb with
// Mesa's software GL), read the PNG it writes, and check pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/TestWorld.h"

namespace frontend_test {

namespace fs = std::filesystem;
inline constexpr int kWidth = 540;
inline constexpr int kHeight = 960;

struct Pixel {
    int r, g, b;
};

struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    // x, y in pixels from the top-left, as the PNG stores them.
    Pixel At(int x, int y) const;
    // Pixels in the box [x0, x1) x [y0, y1) (clipped) that pass `test`.
    int Count(int x0, int y0, int x1, int y1, bool (*test)(Pixel)) const;
};

Image LoadPng(const fs::path& path);

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// Runs the game with `args`, `env` prefixed to the command. Leak checking is off in the child: the GL driver
// and the display libraries leave allocations behind at exit.
RunResult RunGame(const std::string& args, const fs::path& dir, const std::string& env = "");

bool HaveDisplay();

::testing::AssertionResult Looks(const Image& img, std::pair<int, int> at, const char* what,
                                 bool (*test)(Pixel));

inline bool IsWhite(Pixel p) {
    return p.r > 235 && p.g > 235 && p.b > 235;
}

// A test that needs the display; it takes screenshots into its own folder.
class ScreenshotFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    // Runs `args` plus --screenshot and --at, with a fresh data folder per picture, in a window of
    // `width` x `height`.
    Image Shoot(const std::string& name, float at, const std::string& args, int width = kWidth,
                int height = kHeight);

    testing_support::TempDir dir_;
};

}  // namespace frontend_test
