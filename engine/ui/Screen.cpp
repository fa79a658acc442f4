#include "engine/ui/Screen.h"

namespace engine {

namespace {
// A phone-like portrait screen until a front-end says otherwise.
int g_width = 1080;
int g_height = 1920;
float g_dpi = 440.0f;
}  // namespace

int Screen::width() {
    return g_width;
}
int Screen::height() {
    return g_height;
}
float Screen::dpi() {
    return g_dpi;
}
void Screen::Set(int width, int height, float dpi) {
    g_width = width > 0 ? width : 1;
    g_height = height > 0 ? height : 1;
    // 0 is what a screen that does not know its density reports; readers choose their own fallback.
    g_dpi = dpi > 0 ? dpi : 0.0f;
}

}  // namespace engine
