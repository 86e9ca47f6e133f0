/*
 * Get looks a glyph up by face, pixel size and code point; on a miss it reserves a place through
 * Pack, rasterises the coverage into memory and queues it. Upload later copies the queue into the
 * texture, so it has to run after the Get calls of a frame and before their quads are drawn. When
 * no room is left, Restart drops cache and queue together and TakeReset reports it, since texture
 * coordinates handed out earlier no longer hold. DecodeUtf8 turns strings into the code points Get
 * takes.
 */
#include "engine/render/gl/FontAtlas.h"

#include <stb_truetype.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/gl/GlError.h"

namespace engine::gl {

namespace {
// The order must follow FontAtlas::Face, whose values index the faces loaded from this list.
const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

// Face, size and code point take separate bits, so keys cannot collide: bold (1) at 16 pixels for
// 'A' (0x41) gives 0x0100001000000041.
std::uint64_t Key(int face, int size, char32_t cp) {
    return (static_cast<std::uint64_t>(face) << 56) | (static_cast<std::uint64_t>(size) << 32) |
           static_cast<std::uint64_t>(cp);
}
}  // namespace

// A font file mapped read-only: the system shares its pages, and only the tables and glyphs
// read are ever brought in.
class MappedFile {
  public:
    explicit MappedFile(const char* path) {
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_size > 0) {
            void* at =
                ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (at != MAP_FAILED) {
                bytes = static_cast<const unsigned char*>(at);
                length = static_cast<size_t>(st.st_size);
            }
        }
        ::close(fd);
    }
    ~MappedFile() {
        if (bytes) ::munmap(const_cast<unsigned char*>(bytes), length);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    const unsigned char* data() const { return bytes; }

  private:
    const unsigned char* bytes = nullptr;
    size_t length = 0;
};

// stb_truetype keeps a pointer to the font bytes inside info, so the mapping must live as long as
// info does; holding both here ensures it.
struct FontAtlas::FaceData {
    explicit FaceData(const char* path) : file(path) {}
    MappedFile file;
    stbtt_fontinfo info{};
};

FontAtlas::FontAtlas() : atlas(MakeTexture()) {
    for (const char* path : kFontFiles) {
        auto face = std::make_unique<FaceData>(path);
        if (!face->file.data() ||
            !stbtt_InitFont(&face->info, face->file.data(),
                            stbtt_GetFontOffsetForIndex(face->file.data(), 0))) {
            Log::Error(std::string("Render: cannot read the font ") + path +
                       " (install fonts-dejavu-core); its text is not drawn");
            face.reset();
        }
        // A failed face is stored as null rather than skipped, so that the bold face keeps index 1
        // when the regular one is missing.
        faces.push_back(std::move(face));
    }
    glBindTexture(GL_TEXTURE_2D, atlas.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    CheckGl("making the font atlas");
}

// Defined here because FaceData is incomplete in the header, and the unique_ptrs need its full
// type to delete it.
FontAtlas::~FontAtlas() = default;

bool FontAtlas::HasFace(Face face) const {
    return faces[face] != nullptr;
}

FontMetrics FontAtlas::Metrics(Face face, int px) const {
    // A missing bold face borrows the regular one's metrics. With neither, fixed proportions keep
    // layout working: 20 pixels give ascent 16, descent -4 and line height 23.
    const FaceData* f = faces[face] ? faces[face].get() : faces[kRegular].get();
    if (!f) return FontMetrics{px * 0.8f, -px * 0.2f, px * 1.15f};
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&f->info, &ascent, &descent, &gap);
    const float s = stbtt_ScaleForPixelHeight(&f->info, static_cast<float>(px));
    return FontMetrics{ascent * s, descent * s, (ascent - descent + gap) * s};
}

float FontAtlas::Kerning(Face face, int px, char32_t a, char32_t b) const {
    const FaceData* f = faces[face].get();
    if (!f) return 0;
    const float s = stbtt_ScaleForPixelHeight(&f->info, static_cast<float>(px));
    return stbtt_GetCodepointKernAdvance(&f->info, static_cast<int>(a), static_cast<int>(b)) * s;
}

// Fills shelves from left to right with one empty pixel between glyphs. A 10x12 glyph placed at
// (1, 1) moves shelfX to 12; when the row is full, the next shelf starts at y = 1 + 12 + 1 = 14.
// Returns false when the glyph does not fit in the height left, or is too large even for an empty
// atlas.
bool FontAtlas::Pack(int w, int h, int& x, int& y) {
    if (w + 2 > kSize || h + 2 > kSize) return false;
    if (shelfX + w + 1 > kSize) {
        shelfY += shelfHeight + 1;
        shelfX = 1;
        shelfHeight = 0;
    }
    if (shelfY + h + 1 > kSize) return false;
    x = shelfX;
    y = shelfY;
    shelfX += w + 1;
    shelfHeight = std::max(shelfHeight, h);
    return true;
}

void FontAtlas::Restart() {
    glyphs.clear();
    pending.clear();
    shelfX = shelfY = 1;
    shelfHeight = 0;
    clearFirst = true;
    wasReset = true;
}

// The pointer returned stays valid while further glyphs are added, as unordered_map does not move
// its elements, but a restart during a later Get invalidates it.
const Glyph* FontAtlas::Get(Face face, int px, char32_t cp) {
    FaceData* f = faces[face].get();
    if (!f || px <= 0) return nullptr;
    px = std::min(px, 400);
    const std::uint64_t key = Key(face, px, cp);
    if (auto it = glyphs.find(key); it != glyphs.end()) return &it->second;

    const float s = stbtt_ScaleForPixelHeight(&f->info, static_cast<float>(px));
    int glyphIndex = stbtt_FindGlyphIndex(&f->info, static_cast<int>(cp));
    // Index 0 is the font's missing glyph; a question mark is drawn in its place, cached under the
    // code point asked for.
    if (glyphIndex == 0 && cp != U'?') glyphIndex = stbtt_FindGlyphIndex(&f->info, '?');
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&f->info, glyphIndex, &advance, &bearing);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&f->info, glyphIndex, s, s, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    Glyph g;
    g.advance = advance * s;
    // A glyph without ink, such as a space, takes no room in the atlas and is cached with its
    // advance alone.
    if (w > 0 && h > 0) {
        int ax = 0, ay = 0;
        if (!Pack(w, h, ax, ay)) {
            Restart();
            if (!Pack(w, h, ax, ay)) return nullptr;
        }
        // stb rasterises top row first; the atlas is stored as drawn, and uvs flip it.
        PendingGlyph& p = pending.emplace_back();
        p = {ax, ay, w, h, std::vector<std::uint8_t>(static_cast<size_t>(w) * h, 0)};
        stbtt_MakeGlyphBitmap(&f->info, p.coverage.data(), w, h, w, s, s, glyphIndex);
        g.uvMin = Vec2(static_cast<float>(ax) / kSize, static_cast<float>(ay + h) / kSize);
        g.uvMax = Vec2(static_cast<float>(ax + w) / kSize, static_cast<float>(ay) / kSize);
        // stb measures y downwards from the baseline and glyphs here measure it upwards: a box
        // from y0 = -15 to y1 = 4 gets a bottom offset of -4 and a height of 19.
        g.offset = Vec2(static_cast<float>(x0), static_cast<float>(-y1));
        g.size = Vec2(static_cast<float>(w), static_cast<float>(h));
    }
    return &glyphs.emplace(key, g).first->second;
}

void FontAtlas::Upload() {
    if (!clearFirst && pending.empty()) return;
    glBindTexture(GL_TEXTURE_2D, atlas.get());
    // Rows are tightly packed single bytes. With GL's default alignment of 4, a 10-pixel row would
    // be read as 12 bytes and the glyph would come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Clearing has to come before the pending glyphs, or it would wipe them out.
    if (clearFirst) {
        // Linear filtering reads the gap around each glyph, so the gaps must be empty.
        const std::vector<std::uint8_t> empty(static_cast<size_t>(kSize) * kSize, 0);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSize, kSize, GL_RED, GL_UNSIGNED_BYTE,
                        empty.data());
        clearFirst = false;
    }
    for (const PendingGlyph& p : pending)
        glTexSubImage2D(GL_TEXTURE_2D, 0, p.x, p.y, p.width, p.height, GL_RED, GL_UNSIGNED_BYTE,
                        p.coverage.data());
    pending.clear();
}

bool FontAtlas::TakeReset() {
    return std::exchange(wasReset, false);
}

// Each lead byte gives the top bits and the number of bytes to follow, which add six bits each: C3
// A9 becomes (0x03 << 6) | 0x29 = U+00E9.
std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text becomes one replacement character and ends the
        // decoding, so the loop below never reads past the end.
        if (i + static_cast<size_t>(extra) >= text.size() && extra > 0) {
            out.push_back(U'\uFFFD');
            break;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Only the lead byte is skipped, so a valid character right after a broken sequence is
            // still decoded.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace engine::gl
