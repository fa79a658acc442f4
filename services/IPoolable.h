#pragma once

// Implemented by components of pooled objects that want to know when they are handed out or returned.
class IPoolable {
  public:
    virtual ~IPoolable() = default;
    virtual void Initilize() = 0;
    virtual void Dispose() = 0;
};
