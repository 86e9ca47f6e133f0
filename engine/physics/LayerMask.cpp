/*
 * Keeps layer names in 32 slots, where the slot index is the layer number and an empty string
 * marks a free slot. Lookups and registration share one linear search.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"

namespace engine {

LayerTable::LayerTable() {
    names[0] = "Default";
}

int LayerTable::Find(std::string_view name) const {
    // Without this, an empty name would match the first free slot.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

int LayerTable::AddLayer(std::string_view name) {
    // Uses Find, not NameToLayer, so a new name logs no error.
    if (const int found = Find(name); found >= 0) return found;
    if (!name.empty()) {
        for (int i = 1; i < 32; ++i) {
            if (names[static_cast<size_t>(i)].empty()) {
                names[static_cast<size_t>(i)] = std::string(name);
                return i;
            }
        }
    }
    Log::Error(name.empty() ? std::string("A physics layer needs a name")
                            : "No physics layer is left for " + std::string(name));
    return -1;
}

int LayerTable::NameToLayer(std::string_view name) const {
    const int found = Find(name);
    if (found < 0) Log::Error("Unknown physics layer \"" + std::string(name) + "\"");
    return found;
}

std::string LayerTable::LayerToName(int layer) const {
    if (layer < 0 || layer >= 32) return "";
    return names[static_cast<size_t>(layer)];
}

int LayerTable::GetMask(std::initializer_list<std::string_view> list) const {
    unsigned mask = 0;
    for (std::string_view name : list) {
        const int layer = NameToLayer(name);
        // Layers 0 and 2 give 1 | 4 = 5. An unknown name's -1 must not reach the shift, and the
        // unsigned 1 lets layer 31 use the top bit.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace engine
