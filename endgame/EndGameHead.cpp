#include "endgame/EndGameHead.h"

void EndGameHead::EatNoodleBottle(int value) {
    for (int i = 0; i < value; ++i) ++eatCount_;
}
