/*
 * Starts the game as a child process through the shell, collects its exit code and output, and
 * loads the PNG it leaves behind into an Image whose pixels the tests can probe. Shoot ties these
 * steps together, building the command line for RunGame and then calling LoadPng. RunGame blocks
 * until the child ends, so the log and the PNG are read only afterwards. A failed load yields an
 * Image without pixels instead of an error.
 */
#include "Screenshots.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace frontend_test {

Pixel Image::At(int x, int y) const {
    // Rows lie one after another at four bytes a pixel: in a 540 wide picture (45, 600) starts at
    // (600 * 540 + 45) * 4 = 1296180. Nothing checks the range here, so callers must.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
}

int Image::Count(int x0, int y0, int x1, int y1, bool (*test)(Pixel)) const {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(width, x1); ++x)
            if (test(At(x, y))) ++n;
    return n;
}

Image LoadPng(const fs::path& path) {
    Image img;
    int channels = 0;
    // Asking for 4 channels makes stb expand an RGB file to RGBA, which the stride in At relies
    // on; `channels` only receives the file's own count.
    unsigned char* data = stbi_load(path.c_str(), &img.width, &img.height, &channels, 4);
    if (data) {
        img.rgba.assign(data, data + static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4);
        stbi_image_free(data);
    }
    return img;
}

RunResult RunGame(const std::string& args, const fs::path& dir, const std::string& env) {
    const fs::path log = dir / "output.txt";
    // `env` comes unquoted before the executable, so it may hold variable settings, a wrapper such
    // as timeout 60, or both. `args` is unquoted too, so callers quote their own paths.
    const std::string cmd = "env ASAN_OPTIONS=detect_leaks=0 " + env + " '" +
                            std::string(NOODLE_RUNNER_PATH) + "' " + args + " > '" + log.string() + "' 2>&1";
    RunResult r;
    const int status = std::system(cmd.c_str());
    // std::system returns a wait status, not an exit code; anything but a normal exit becomes -1.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    r.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return r;
}

bool HaveDisplay() {
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

::testing::AssertionResult Looks(const Image& img, std::pair<int, int> at, const char* what,
                                 bool (*test)(Pixel)) {
    // At does not check its range, so this must come first; a 0 x 0 Image fails here for any
    // point.
    if (at.first < 0 || at.second < 0 || at.first >= img.width || at.second >= img.height)
        return ::testing::AssertionFailure() << what << " is off the picture";
    Pixel p = img.At(at.first, at.second);
    if (test(p)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " at (" << at.first << ", " << at.second << ") is rgb("
                                         << p.r << ", " << p.g << ", " << p.b << ")";
}

void ScreenshotFixture::SetUp() {
    if (!HaveDisplay()) GTEST_SKIP() << "needs a display: ./test runs the suites under Xvfb";
}

Image ScreenshotFixture::Shoot(const std::string& name, float at, const std::string& args, int width,
                               int height) {
    const fs::path png = dir_.path() / (name + ".png");
    const fs::path data = dir_.path() / ("data-" + name);
    const std::string size = width == kWidth && height == kHeight ? std::string()
                                                                  : " --width " + std::to_string(width) +
                                                                        " --height " + std::to_string(height);
    RunResult r = RunGame(args + size + " --screenshot '" + png.string() + "' --at " + std::to_string(at) +
                              " --data-dir '" + data.string() + "'",
                          dir_.path());
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_EQ(r.exitCode, 0) << r.output;
    Image img = LoadPng(png);
    EXPECT_EQ(img.width, width) << r.output;
    EXPECT_EQ(img.height, height);
    // Kept for a look after a failure.
    if (const char* keep = std::getenv("NOODLE_KEEP_SCREENSHOTS"); keep && *keep)
        fs::copy_file(png, fs::path(keep) / (name + ".png"), fs::copy_options::overwrite_existing);
    return img;
}

}  // namespace frontend_test
