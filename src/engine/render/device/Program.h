#pragma once

#include "engine/render/Material.h"

namespace Brindax::Engine {

class Log;

/// A shader, compiled on the device. It lasts as long as the drawing context.
class Program {
public:
    struct Uniform {
        std::string Name;
        int Location = 0;
        /// The OpenGL constant.
        unsigned Type = 0;

        bool IsTexture() const;
        /// Sends as many of the components as the type has.
        void Set(Vec4 value) const;
    };

    /// Logs an error when the shader does not compile.
    Program(const Shader& shader, Log& log);

    /// Makes it the current program; false when it did not compile.
    bool Use() const;
    /// Those that the shader really reads.
    std::span<const Uniform> Uniforms() const { return mUniforms; }

private:
    void listUniforms();

    unsigned mName = 0;
    std::vector<Uniform> mUniforms;
};

} // namespace Brindax::Engine
