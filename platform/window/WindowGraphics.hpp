// How the window's frames reach the screen: the GL backend in an OpenGL context
// on the window (ES 2 where the driver has it, desktop 2.1 otherwise), or SDL's
// own renderer where there is no graphics device or no OpenGL.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>

#include "engine/RenderBackend.hpp"
#include "platform/gl/GlBackend.hpp"
#include "platform/sdl/GlContext.hpp"
#include "platform/sdl/SdlBackend.hpp"

namespace ck::window {

class WindowGraphics {
public:
    // Whether to draw with GL: there is a graphics device (on a Linux desktop without one GL is
    // Mesa's software rasteriser, about 0.1 s and 80 MB to start), and no SDL renderer is named.
    static bool worthGl();
    // Starts drawing in `window` (made with SDL_WINDOW_OPENGL when `gl`); false, SDL's reason kept,
    // when nothing can.
    bool open(SDL_Window* window, bool gl);
    ~WindowGraphics();

    RenderBackend& backend();
    // Shows the frame drawn; with vsync it waits for the display.
    void present();
    bool vsync() const { return vsync_; }
    // Device pixels a design point on a phone, a window point on a desktop: 2 on a display scaled 2x.
    double pixelsPerPoint() const;
    // Textures made since the window opened (each picture once, again after a lost context).
    std::size_t texturesMade() const;
    // Holds the window within kMostPixels: a bigger one (a full screen on a bigger display, a size the
    // window manager or a tool gave it) takes the largest size within, as a window.
    void keepWithinMostPixels();
    // Full screen and back; on a display bigger than kMostPixels the window takes the largest size within.
    void toggleFullscreen();

private:
    // The most window points in each direction.
    int mostWide() const;
    int mostHigh() const;
    bool drawableSize(int& width, int& height) const;

    SDL_Window* window_ = nullptr;
    std::unique_ptr<sdl::GlContext> context_;
    std::unique_ptr<gl::GlBackend> gl_;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<sdl::SdlBackend> sdl_;
    bool vsync_ = false;
};

}  // namespace ck::window
