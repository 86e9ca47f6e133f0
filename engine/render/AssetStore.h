#pragma once
#include <memory>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

// Owns the scene's shared assets (meshes, textures, materials, animation and audio clips,
// animator controllers) for as long as the scene lives. Components refer to them by plain
// pointers; the scene destroys its objects before its systems, so no reference outlives its
// asset.
class AssetStore : public SceneSystem {
  public:
    explicit AssetStore(Scene&) {}

    // Makes a new asset of type T and keeps it; the reference stays valid until the scene goes.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto asset = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *asset;
        assets.emplace_back(std::type_index(typeid(T)), std::move(asset));
        return ref;
    }

    // The first asset of type T whose name matches, or nullptr.
    template <class T>
    T* Find(std::string_view name) const {
        const std::type_index key(typeid(T));
        for (const auto& [type, asset] : assets) {
            if (type != key) continue;
            T* typed = static_cast<T*>(asset.get());
            if (typed->name == name) return typed;
        }
        return nullptr;
    }

    // Every asset of type T, in the order they were added.
    template <class T>
    std::vector<T*> All() const {
        const std::type_index key(typeid(T));
        std::vector<T*> out;
        for (const auto& [type, asset] : assets)
            if (type == key) out.push_back(static_cast<T*>(asset.get()));
        return out;
    }

  private:
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> assets;
};

}  // namespace engine
