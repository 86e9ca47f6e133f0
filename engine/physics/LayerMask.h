#pragma once
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Physics layer masks. GameObject::layer holds a layer index from 0 to 31; a mask selects
// layers by bit, so queries can look at some layers only. The names belong to each physics
// world's LayerTable.
class LayerMask {
  public:
    // Every layer; the mask queries use unless told otherwise.
    static constexpr int All = -1;
    // Index of layer 0, which every object starts on.
    static constexpr int Default = 0;

    // True when the mask selects the layer.
    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
    }
};

// The named layers of one physics world, like a project's layer table: the scene registers the
// names it uses once, when it is built, and everything else only looks them up. A name never
// registered is a mistake in the scene or the game, so it is logged, never quietly added.
class LayerTable {
  public:
    // Holds only "Default", at index 0.
    LayerTable();

    // Registers name and returns its index, the same index again for a name already there;
    // -1, with an error line, when the name is empty or all 32 layers are taken.
    int AddLayer(std::string_view name);
    // The index of a registered layer; -1, with an error line, for any other name.
    int NameToLayer(std::string_view name) const;
    // The name of a layer index, or "" for an index that names no layer.
    std::string LayerToName(int layer) const;
    // The mask with the bits of the named layers set; a name never registered adds nothing
    // (an error line), so a mask of unknown names alone is empty.
    int GetMask(std::initializer_list<std::string_view> names) const;

  private:
    int Find(std::string_view name) const;

    std::array<std::string, 32> names;
};

}  // namespace engine
