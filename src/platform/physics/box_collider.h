#pragma once
#include "platform/physics/collider.h"

namespace kr {

// An axis-aligned box in the object's own space.
class BoxCollider : public Collider {
    KR_COMPONENT(BoxCollider)
public:
    Vec3 size() const { return size_; }
    void setSize(Vec3 s);  // negative extents are taken as positive

    ColliderShape shape() const override { return ColliderShape::Box; }
    float volume(Vec3 lossyScale) const override;

private:
    Vec3 size_{1, 1, 1};
};

}  // namespace kr
