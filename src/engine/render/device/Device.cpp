/*
 * Draws indexed triangles through the current OpenGL ES context. The constructor binds one vertex
 * buffer and one index buffer and leaves them bound, so that a `Draw` only has to refill them.
 * `BeginFrame` comes first in a frame, because it stores the screen size that `SetClip`,
 * `ReadBack` and the `_ScreenSize` uniform work from. `Draw` finds the program of the material's
 * shader, fills its uniforms from the view and the material, and gets its textures through the
 * cache.
 */
#include "engine/render/device/Device.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>

namespace Brindax::Engine {

namespace {

struct Attribute {
    GLint Count;
    GLenum Type;
    std::size_t Offset;
};

// The index here is the attribute's location, so the order has to agree with the locations of the
// shaders' inputs.
constexpr std::array<Attribute, 3> ATTRIBUTES{{{2, GL_FLOAT, offsetof(Vertex, Position)},
                                               {2, GL_FLOAT, offsetof(Vertex, Uv)},
                                               {4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint)}}};

// The buffer stays bound, which `glVertexAttribPointer` and `Fill` rely on.
void BindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
}

template <typename T>
void Fill(GLenum target, std::span<const T> content) {
    glBufferData(target, static_cast<GLsizeiptr>(content.size_bytes()), content.data(), GL_STREAM_DRAW);
}

} // namespace

Device::Device(Log& log) : mLog(log) {
    BindNewBuffer(GL_ARRAY_BUFFER);
    BindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    for (GLuint location = 0; location < ATTRIBUTES.size(); ++location) {
        const Attribute& attribute = ATTRIBUTES[location];
        glEnableVertexAttribArray(location);
        // Only the tint is normalised: its byte 255 reaches the shader as 1.0.
        glVertexAttribPointer(location, attribute.Count, attribute.Type, attribute.Type != GL_FLOAT, sizeof(Vertex),
                              // The device takes an offset into the buffer in the form of a pointer.
                              reinterpret_cast<const void*>(attribute.Offset)); // NOLINT(performance-no-int-to-ptr)
    }
    // The source is added as it is, because tints and texels are multiplied by their alpha
    // beforehand.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Device::BeginFrame(Vec2i screenSize, Color clearColor) {
    mTextures.DropUnused();
    mScreenSize = screenSize;
    glViewport(0, 0, screenSize.x, screenSize.y);
    // Clearing obeys the scissor test, so the last clip of the previous frame would limit it.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(clearColor.R, clearColor.G, clearColor.B, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::SetClip(const Rect& clip) {
    // The edges are rounded, not the size, so that clips which share an edge neither overlap nor
    // leave a gap. With X 10.4 and Width 10.4 the clip runs from 10 to 21.
    const Vec2i min(RoundToInt(clip.X), RoundToInt(clip.Y));
    const Vec2i max(RoundToInt(clip.Max().x), RoundToInt(clip.Max().y));
    glEnable(GL_SCISSOR_TEST);
    // OpenGL counts rows from the bottom: on a screen 600 high, a clip from 100 to 150 starts at
    // 600 - 150 = 450.
    glScissor(min.x, mScreenSize.y - max.y, max.x - min.x, max.y - min.y);
}

void Device::Draw(const Material& material, const TexturePtr& texture, std::span<const Vertex> vertices,
                  std::span<const std::uint32_t> indices) {
    // Compiles at the first use only. A program that failed stays in the map too, so its error is
    // logged once. The material must have a shader.
    const Program& program = mPrograms.try_emplace(material.GetShader(), *material.GetShader(), mLog).first->second;
    if (!program.Use()) return;
    setUniforms(program, material, texture);
    (material.IsOpaque() ? glDisable : glEnable)(GL_BLEND);
    Fill(GL_ARRAY_BUFFER, vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
}

void Device::Finish() {
    glFinish();
}

Image Device::ReadBack() {
    Image image = Image::Filled(mScreenSize);
    glReadPixels(0, 0, mScreenSize.x, mScreenSize.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
    for (Color32& pixel : image.Pixels) pixel.A = 255;
    return image;
}

void Device::setUniforms(const Program& program, const Material& material, const TexturePtr& mainTexture) {
    unsigned unit = 0;
    for (const Program::Uniform& uniform : program.Uniforms()) {
        if (!uniform.IsTexture()) {
            uniform.Set(valueOf(uniform.Name, material));
            continue;
        }
        const bool isMain = uniform.Name == Material::MAIN_TEXTURE;
        const TexturePtr& given = isMain ? mainTexture : material.GetTexture(uniform.Name);
        // A texture that is not given reads as white, which leaves whatever it is multiplied with
        // unchanged.
        const TexturePtr& texture = given ? given : Texture::White();
        mTextures.Bind(unit, texture, material.GetSampling(uniform.Name).value_or(Sampling{texture->Filter()}));
        uniform.Set(Vec4(static_cast<float>(unit++)));
    }
}

Vec4 Device::valueOf(std::string_view uniform, const Material& material) const {
    // These two names belong to the device and win over a material's vector of the same name.
    if (uniform == "_ViewRect") return {mView.X, mView.Y, mView.Width, mView.Height};
    if (uniform == "_ScreenSize") return {Vec2(mScreenSize), 0.0f, 0.0f};
    return material.GetVector(uniform);
}

} // namespace Brindax::Engine
