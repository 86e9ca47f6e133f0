/*
 * Records an interleaved float layout in the bound vertex array, slot by slot.
 */
#include "engine/render/gl/VertexLayout.h"

namespace engine::gl {

void BindLayout(std::size_t stride, std::initializer_list<AttributeSlot> slots) {
    for (const AttributeSlot& slot : slots) {
        glEnableVertexAttribArray(slot.location);
        // GL takes the offset as a pointer but reads it as bytes into the bound buffer.
        glVertexAttribPointer(slot.location, slot.floats, GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(slot.offset));
    }
}

}  // namespace engine::gl
