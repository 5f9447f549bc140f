#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Brindax::Engine {

class Shader;
using ShaderPtr = std::shared_ptr<const Shader>;

/// A program in GLSL ES 3.00, kept in one .glsl file without a version or a precision. It is compiled when it is
/// first drawn; a mistake is logged as an error with its line, and what uses the shader stays invisible.
///
/// The file is the fragment stage. These are declared for it:
///
///     in vec2 vUv;                 the place in the sprite's texture, (0, 0) at its bottom left
///     in vec2 vWorld;              the place in the world
///     in vec4 vColor;              the renderer's tint
///     uniform sampler2D _MainTex;  the sprite's texture
///     uniform vec4 _ViewRect;      what the camera sees: left, bottom, width and height, in world units
///     uniform vec2 _ScreenSize;    in pixels
///     out vec4 fragColor;
///
/// Textures, the tint and `fragColor` are premultiplied. Every other uniform (float, vec2, vec3, vec4 or sampler2D) is
/// a property that the `Material` sets by its name; one that it leaves out reads as zero, or as a white texture.
///
/// A file that needs its own vertex stage has two sections, begun by the lines `#stage vertex` and `#stage fragment`.
/// What stands above the first belongs to both. The vertex stage has the uniforms above, and:
///
///     in vec2 aWorld; in vec2 aUv; in vec4 aColor;
///     void emit(vec2 world);       places the vertex at `world`, and sets vWorld, vUv and vColor
class Shader {
public:
    /// The texture times the tint: what a renderer without a material uses.
    static const ShaderPtr& ForSprites();

    Shader(std::string name, std::string_view source);

    const std::string& Name() const { return mName; }
    /// The complete stages.
    const std::string& VertexSource() const { return mVertexSource; }
    const std::string& FragmentSource() const { return mFragmentSource; }

private:
    std::string mName;
    std::string mVertexSource;
    std::string mFragmentSource;
};

} // namespace Brindax::Engine
