/*
 * Creates materials and looks up their properties by name.
 */
#include "engine/render/Material.h"

#include "engine/core/Errors.h"

namespace Brindax::Engine {

MaterialPtr Material::Create(std::string name, ShaderPtr shader) {
    return std::make_shared<Material>(std::move(name), std::move(shader));
}

Material::Material(std::string name, ShaderPtr shader) : mName(std::move(name)), mShader(std::move(shader)) {
    if (!mShader) throw ArgumentNullError("shader");
}

// Adds no entry for an unknown name. The shared empty property is static, so that the getters can
// return references into it.
const Material::Property& Material::find(std::string_view property) const {
    static const Property unset;
    const auto found = mProperties.find(property);
    return found != mProperties.end() ? found->second : unset;
}

} // namespace Brindax::Engine
