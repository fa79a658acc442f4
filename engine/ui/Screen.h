#pragma once
// The screen (window) size in pixels and its dots per inch. The front-end keeps it current.

namespace engine {

struct Screen {
    static int width();
    static int height();
    static float dpi();
    static void Set(int width, int height, float dpi);
};

}  // namespace engine
