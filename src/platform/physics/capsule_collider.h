#pragma once
#include "platform/physics/collider.h"

namespace kr {

// A capsule along one of the object's own axes. `height` is the whole length,
// caps included; a height below twice the radius makes it a sphere.
class CapsuleCollider : public Collider {
    KR_COMPONENT(CapsuleCollider)
public:
    enum Direction { X = 0, Y = 1, Z = 2 };

    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    Direction direction() const { return direction_; }
    void setDirection(Direction d);

    ColliderShape shape() const override { return ColliderShape::Capsule; }
    float volume(Vec3 lossyScale) const override;
    // Radius and height in world units for a scale (radius uses the larger of the two
    // axes across the direction).
    void scaledDimensions(Vec3 lossyScale, float& radius, float& height) const;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Direction direction_ = Y;
};

}  // namespace kr
