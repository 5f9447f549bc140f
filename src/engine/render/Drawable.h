#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Brindax::Engine {

struct WorldPass;

/// A component that shows in the world while it is active and enabled. Lower orders are drawn first, and among equal
/// orders the older component.
class Drawable : public Component {
public:
    int Order() const { return mOrder; }
    void SetOrder(int order) { mOrder = order; }

    /// None, the default, stands for the sprite shader.
    const MaterialPtr& GetMaterial() const { return mMaterial; }
    void SetMaterial(MaterialPtr material) { mMaterial = std::move(material); }

protected:
    explicit Drawable(int order) : mOrder(order) {}

private:
    friend class Renderer;

    virtual void draw(const WorldPass& pass) const = 0;

    int mOrder;
    MaterialPtr mMaterial;
};

} // namespace Brindax::Engine
