#pragma once

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <glm/vec4.hpp>

#include <map>

namespace Brindax::Engine {

using Vec4 = glm::vec4;

class Material;
using MaterialPtr = std::shared_ptr<Material>;

enum class TextureWrap { Clamp, Repeat, Mirror };

/// How a shader reads a texture.
struct Sampling {
    TextureFilter Filter = TextureFilter::Bilinear;
    TextureWrap WrapX = TextureWrap::Clamp;
    TextureWrap WrapY = TextureWrap::Clamp;

    // The comparison that the compiler writes compares with a literal zero, which looks like a null pointer.
    auto operator<=>(const Sampling&) const = default; // NOLINT(modernize-use-nullptr)
};

/// A shader with values for its properties. A property that the shader lacks is kept, and has no effect.
class Material {
public:
    /// The property that holds the sprite's own texture.
    static constexpr std::string_view MAIN_TEXTURE = "_MainTex";

    /// Throws `ArgumentNullError` without a shader.
    static MaterialPtr Create(std::string name, ShaderPtr shader = Shader::ForSprites());

    Material(std::string name, ShaderPtr shader);

    const std::string& Name() const { return mName; }
    const ShaderPtr& GetShader() const { return mShader; }

    /// An opaque material replaces what is behind it, which is faster than blending.
    bool IsOpaque() const { return mbOpaque; }
    void SetOpaque(bool opaque) { mbOpaque = opaque; }

    void SetFloat(std::string_view property, float value) { SetVector(property, {value, 0.0f, 0.0f, 0.0f}); }
    void SetVector(std::string_view property, Vec4 value) { slot(property).Value = value; }
    /// The shader gets the channels as they are, not premultiplied.
    void SetColor(std::string_view property, Color value) { SetVector(property, {value.R, value.G, value.B, value.A}); }
    void SetTexture(std::string_view property, TexturePtr texture) { slot(property).Picture = std::move(texture); }
    /// Without this a texture is read with its own filter, clamped. It also serves for `MAIN_TEXTURE`.
    void SetSampling(std::string_view property, Sampling sampling) { slot(property).Reading = sampling; }

    // What has not been set reads as zero or none.
    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    Vec4 GetVector(std::string_view property) const { return find(property).Value; }
    const TexturePtr& GetTexture(std::string_view property) const { return find(property).Picture; }
    std::optional<Sampling> GetSampling(std::string_view property) const { return find(property).Reading; }

private:
    struct Property {
        Vec4 Value{0.0f};
        TexturePtr Picture;
        std::optional<Sampling> Reading;
    };

    Property& slot(std::string_view property) { return mProperties[std::string(property)]; }
    const Property& find(std::string_view property) const;

    std::string mName;
    ShaderPtr mShader;
    std::map<std::string, Property, std::less<>> mProperties;
    bool mbOpaque = false;
};

} // namespace Brindax::Engine
