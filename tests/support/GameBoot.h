#pragma once
// The real game booted headless from its build list, with scripted input: for tests that play levels.
#include <memory>
#include <string>

#include "engine/input/ScriptedInput.h"
#include "support/EventRecorder.h"
#include "support/TestWorld.h"

namespace testing_support {

class GameBootTest : public WorldTest {
  protected:
    // Registers the build list, loads "Boot" and watches the flow's events under their own names.
    void Boot();
    // Steps until the level scene has been announced (false after `seconds` without).
    bool WaitForLevel(float seconds = 5.0f);
    // Plays from a copy of the shipped assets in which the level `scene` reads `json`; call before Boot.
    void UseLevelFile(const std::string& scene, const std::string& json);
    // A short press at the screen centre, starting the level.
    void Press();
    double Now() { return world().time().unscaledTime(); }
    // Steps frames until `done` holds, for at most `seconds`; false when it never did.
    template <class F>
    bool StepUntil(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    std::shared_ptr<engine::ScriptedInput> input_;
    EventRecorder events_;
    TempDir assets_;
};

}  // namespace testing_support
