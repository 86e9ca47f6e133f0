#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Named physics layers. GameObject::layer holds a layer index from 0 to 31; a mask selects
// layers by bit, so queries can look at some layers only.
class LayerMask {
  public:
    // Every layer; the mask queries use unless told otherwise.
    static constexpr int All = -1;
    // Index of layer 0, which every object starts on.
    static constexpr int Default = 0;

    // The index of the named layer; a name not seen before takes the next free index.
    // -1 when all 32 layers are taken or the name is empty.
    static int NameToLayer(std::string_view name);
    // The name of a layer index, or "" for an index that names no layer.
    static std::string LayerToName(int layer);
    // The mask with the bits of the named layers set (registering new names as above).
    static int GetMask(std::initializer_list<std::string_view> names);
    // True when the mask selects the layer.
    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
    }
};

}  // namespace engine
