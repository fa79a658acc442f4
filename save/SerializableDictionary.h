#pragma once
// A map that a scene serializer can store as two parallel lists.
#include <algorithm>
#include <map>
#include <vector>

namespace Orv::Utilities {

template <class TKey, class TValue>
class SerializableDictionary {
  public:
    virtual ~SerializableDictionary() = default;

    std::map<TKey, TValue>& map() { return map_; }
    // The two lists the scene serializer stores.
    std::vector<TKey> keyData;
    std::vector<TValue> valueData;

    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [k, v] : map_) {
            keyData.push_back(k);
            valueData.push_back(v);
        }
    }
    // Pairs up the lists; a repeated key keeps the later value, surplus entries are ignored.
    void OnAfterDeserialize() {
        map_.clear();
        size_t n = std::min(keyData.size(), valueData.size());
        for (size_t i = 0; i < n; ++i) map_[keyData[i]] = valueData[i];
    }

  protected:
    SerializableDictionary() = default;

  private:
    std::map<TKey, TValue> map_;
};

}  // namespace Orv::Utilities
