#pragma once
// Plays a named sound each time an event of its own object is raised, for as long as it is active: the
// one line that gives a gameplay object a sound, in its template:
//     root.AddComponent<SoundCue>()->On(events->OnFired, sound::kShot);
// The events must live on the same object (or its children), so they live as long as the cue.
#include <functional>
#include <string>
#include <vector>

#include "content/GameSounds.h"
#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"

class SoundCue : public engine::Component {
  public:
    // The listener holds only the cue and the clip's place in it, so a pooled object that comes and goes
    // subscribes without allocating.
    template <class... Args>
    SoundCue& On(engine::Event<Args...>& event, std::string clip) {
        clips_.push_back(std::move(clip));
        hooks_.push_back([this, &event, index = clips_.size() - 1](engine::Subscriptions& subs) {
            subs.Listen(event, [this, index](Args...) { GameSounds::Play(clips_[index]); });
        });
        if (active_) hooks_.back()(subs_);
        return *this;
    }

    void OnActivate() override {
        active_ = true;
        for (const auto& hook : hooks_) hook(subs_);
    }
    void OnDeactivate() override {
        active_ = false;
        subs_.Clear();
    }

  private:
    std::vector<std::string> clips_;
    std::vector<std::function<void(engine::Subscriptions&)>> hooks_;
    bool active_ = false;
    engine::Subscriptions subs_;
};
