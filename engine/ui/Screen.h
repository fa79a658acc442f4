#pragma once
// The screen (window) size in pixels and its dots per inch (0 when the screen does not report it). The
// front-end keeps it current.

namespace engine {

struct Screen {
    static int width();
    static int height();
    static float dpi();
    static void Set(int width, int height, float dpi);
};

}  // namespace engine
