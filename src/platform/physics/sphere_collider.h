#pragma once
#include "platform/physics/collider.h"

namespace kr {

// A sphere; a non-uniform scale uses its largest axis.
class SphereCollider : public Collider {
    KR_COMPONENT(SphereCollider)
public:
    float radius() const { return radius_; }
    void setRadius(float r);  // at least 0

    ColliderShape shape() const override { return ColliderShape::Sphere; }
    float volume(Vec3 lossyScale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace kr
