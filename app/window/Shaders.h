#pragma once

#include <string>

namespace sundown::window {

// The scene's GLSL 3.30 programs: the lit world, the shadow map, the sky and billboards.
class Shaders {
public:
    // Compiles and links a program; 0, with `error` set, when that fails.
    static unsigned link(const char* vertex, const char* fragment, std::string& error);

    static const char* worldVertex();
    static const char* worldFragment();
    static const char* shadowVertex();
    static const char* shadowFragment();
    static const char* skyVertex();
    static const char* skyFragment();
    static const char* billboardVertex();
    static const char* billboardFragment();
};

} // namespace sundown::window
