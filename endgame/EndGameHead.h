#pragma once
// The head at the end of the track that eats noodles: projectiles that fly into it and the bottles that
// platforms deliver. Reached by others through its single Instance().
#include "core/ComponentSingleton.h"

class EndGameHead : public ComponentSingleton<EndGameHead> {
  public:
    // The number of noodles eaten; only grows.
    int EatCount() const { return eatCount_; }
    // Eats `value` noodles at once (a bottle worth 0 eats nothing).
    void EatNoodleBottle(int value);

  private:
    int eatCount_ = 0;
};
