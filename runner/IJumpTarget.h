#pragma once

namespace Orv::SplineMovementSystem {

// Something a jump pad can throw.
class IJumpTarget {
  public:
    virtual ~IJumpTarget() = default;
    virtual void Jump(float jumpForce) = 0;
};

}  // namespace Orv::SplineMovementSystem
