#pragma once
// The "Test" scene: sections laid side by side, each built under its own root at its own offset, plus the
// level's cameras. `noodle-runner --scene Test` opens it instead of the stored level. To add a bench,
// append a section to TestSceneSections() in TestScene.cpp.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace content {

struct TestSceneSection {
    std::string name;
    engine::Vector3 offset;  // where its root stands
    std::function<void(engine::Transform* root)> build;
};

const std::vector<TestSceneSection>& TestSceneSections();
void BuildTestScene();

}  // namespace content
