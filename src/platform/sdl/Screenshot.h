#pragma once
// Renders the current frame of an engine to a PNG with SDL's software renderer; needs no
// display or video subsystem.
#include <SDL.h>

#include <string>

namespace qm {

class Engine;

bool saveScreenshot(Engine& e, const std::string& path, int width = 540, int height = 960,
                    std::string* error = nullptr);
// Writes an RGB PNG of a surface (any pixel format).
bool writePng(SDL_Surface* s, const std::string& path, std::string* error = nullptr);

}  // namespace qm
