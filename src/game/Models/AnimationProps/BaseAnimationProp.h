#pragma once

namespace vc {

// A prop that plays along with a character animation (sparks, a shown object, a trail).
class BaseAnimationProp {
public:
    virtual ~BaseAnimationProp() = default;
    virtual void LaunchAnimation() {}
    virtual void StopAnimation() {}
};

}  // namespace vc
