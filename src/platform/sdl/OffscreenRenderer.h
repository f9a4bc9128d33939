#pragma once
// Renders draw lists into a memory surface with SDL's software renderer: headless runs and
// tests get real frames (and PNG screenshots) with no display or video driver at all.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSession.h"

namespace farm {

class OffscreenRenderer {
public:
    /// A `width` × `height` target. Null with the reason in `*error` (a missing font is named).
    static std::unique_ptr<OffscreenRenderer> create(int width, int height,
                                                     const SpriteCatalog& catalog, Log& log,
                                                     const RendererOptions& options,
                                                     std::string* error);

    void render(const DrawList& list) { renderer_->draw(list); }
    /// The last rendered frame as a PNG.
    bool savePng(const std::filesystem::path& file, std::string* error) const {
        return renderer_->savePng(file, error);
    }
    /// One pixel of the last frame, for tests; opaque black outside the target.
    Color pixel(int x, int y) const;
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    SdlRenderer& renderer() { return *renderer_; }

private:
    OffscreenRenderer() = default;
    // Declared in build order, so textures go before their renderer and it before its surface.
    std::unique_ptr<SdlSession> session_;
    SurfacePtr surface_;
    RendererPtr sdl_;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace farm
