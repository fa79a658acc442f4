#pragma once
// The slots that share one tween id: nearly always one or two, so they live inline in the id's entry.
#include <cstdint>
#include <vector>

namespace engine::tween_detail {

class SlotList {
  public:
    bool empty() const { return count_ == 0; }
    uint32_t back() const { return count_ <= kInline ? inline_[count_ - 1] : more_.back(); }
    void push_back(uint32_t s) {
        if (count_ < kInline)
            inline_[count_] = s;
        else
            more_.push_back(s);
        ++count_;
    }
    void remove(uint32_t s) {
        for (uint32_t i = 0; i < count_; ++i) {
            uint32_t& at = i < kInline ? inline_[i] : more_[i - kInline];
            if (at != s) continue;
            at = back();
            if (count_ > kInline) more_.pop_back();
            --count_;
            return;
        }
    }

  private:
    static constexpr uint32_t kInline = 3;
    uint32_t inline_[kInline] = {};
    uint32_t count_ = 0;
    std::vector<uint32_t> more_;
};

}  // namespace engine::tween_detail
