#include "engine/render/Shader.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brindax::Engine {

namespace {

constexpr std::string_view VERTEX_MARK = "#stage vertex";
constexpr std::string_view FRAGMENT_MARK = "#stage fragment";

constexpr std::string_view PRELUDE = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform vec4 _ViewRect;
uniform vec2 _ScreenSize;
)";

// The locations are the order of the fields of `Vertex`.
constexpr std::string_view VERTEX_PRELUDE = R"(
layout(location = 0) in vec2 aWorld;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec2 vWorld;
out vec4 vColor;
void emit(vec2 world) {
    vWorld = world;
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4((world - _ViewRect.xy) / _ViewRect.zw * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view FRAGMENT_PRELUDE = R"(
in vec2 vUv;
in vec2 vWorld;
in vec4 vColor;
out vec4 fragColor;
)";

constexpr std::string_view PLAIN_VERTEX_STAGE = "void main() { emit(aWorld); }\n";
// The bias picks the larger of the two nearest mipmaps: as crisp as blending both, for half the reads.
constexpr std::string_view SPRITE_SHADER = "void main() { fragColor = texture(_MainTex, vUv, -0.5) * vColor; }\n";

/// What both stages share, then the section that `mark` begins, with the line numbers of the file.
std::string Section(std::string_view source, std::string_view mark) {
    const std::size_t start = source.find(mark);
    const auto nextMark = [source](std::size_t from) {
        return std::min(source.find(VERTEX_MARK, from), source.find(FRAGMENT_MARK, from));
    };
    const std::string_view shared = source.substr(0, nextMark(0));
    if (start == std::string_view::npos) return fmt::format("#line 1\n{}", shared);

    const std::size_t body = start + mark.size();
    const auto line = 1 + std::ranges::count(source.substr(0, start), '\n');
    return fmt::format("#line 1\n{}\n#line {}\n{}", shared, line, source.substr(body, nextMark(body) - body));
}

} // namespace

const ShaderPtr& Shader::ForSprites() {
    static const ShaderPtr shader = std::make_shared<const Shader>("Sprite", SPRITE_SHADER);
    return shader;
}

Shader::Shader(std::string name, std::string_view source) : mName(std::move(name)) {
    const bool hasVertexStage = source.find(VERTEX_MARK) != std::string_view::npos;
    mVertexSource = fmt::format("{}{}{}", PRELUDE, VERTEX_PRELUDE,
                                hasVertexStage ? Section(source, VERTEX_MARK) : std::string(PLAIN_VERTEX_STAGE));
    mFragmentSource = fmt::format("{}{}{}", PRELUDE, FRAGMENT_PRELUDE, Section(source, FRAGMENT_MARK));
}

} // namespace Brindax::Engine
