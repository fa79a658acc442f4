#pragma once
// The slots that share one tween id: nearly always one, so the first lives inline in the id's entry and
// the entry stays small enough to share a cache line with its hash node.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::tween_detail {

class SlotList {
  public:
    bool empty() const { return count_ == 0; }
    uint32_t size() const { return count_; }
    uint32_t back() const { return count_ == 1 ? first_ : more_->back(); }
    template <class F>
    void ForEach(F&& f) const {
        if (count_ == 0) return;
        f(first_);
        if (more_)
            for (uint32_t s : *more_) f(s);
    }
    void push_back(uint32_t s) {
        if (count_ == 0) {
            first_ = s;
        } else {
            if (!more_) more_ = std::make_unique<std::vector<uint32_t>>();
            more_->push_back(s);
        }
        ++count_;
    }
    void remove(uint32_t s) {
        if (count_ == 0) return;
        if (first_ == s) {
            if (count_ > 1) {
                first_ = more_->back();
                more_->pop_back();
            }
            --count_;
            return;
        }
        if (!more_) return;
        auto& rest = *more_;
        for (auto& at : rest) {
            if (at != s) continue;
            at = rest.back();
            rest.pop_back();
            --count_;
            return;
        }
    }

  private:
    uint32_t first_ = 0;
    uint32_t count_ = 0;
    std::unique_ptr<std::vector<uint32_t>> more_;  // second and later slots
};

}  // namespace engine::tween_detail
