#pragma once

#include "engine/render/device/Program.h"
#include "engine/render/device/TextureCache.h"
#include "engine/render/device/Vertex.h"

namespace Brindax::Engine {

/// Draws triangles with the current OpenGL ES context, which frees in the end whatever has been made on it.
class Device {
public:
    explicit Device(Log& log);

    void BeginFrame(Vec2i screenSize, Color clearColor);
    Vec2i ScreenSize() const { return mScreenSize; }
    /// The coordinates of the screen's bottom left corner, and its extent. A negative height counts y downward.
    void SetView(const Rect& view) { mView = view; }
    /// In pixels from the top left.
    void SetClip(const Rect& clip);

    void Draw(const Material& material, const TexturePtr& texture, std::span<const Vertex> vertices,
              std::span<const std::uint32_t> indices);

    void Finish();
    Image ReadBack();

private:
    void setUniforms(const Program& program, const Material& material, const TexturePtr& mainTexture);
    Vec4 valueOf(std::string_view uniform, const Material& material) const;

    Log& mLog;
    TextureCache mTextures;
    std::map<ShaderPtr, Program> mPrograms;
    Vec2i mScreenSize{0};
    Rect mView;
};

} // namespace Brindax::Engine
