/*
 * Bakes a regular and a bold font into one single-channel texture and turns UTF-8 text into quads
 * that sample it. Load must succeed before text is measured or drawn, because both go through the
 * face pointers it fills. Both also decode the text with the same function and add up the same
 * glyph advances. Lengths stay in baked pixels until the end and are then divided by the baked
 * height, so one line height becomes 1 and the caller's vectors set the real size.
 */
#ifdef NOODLE_HAVE_WINDOW
#include "FontAtlas.h"

#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>

namespace window {

namespace {

constexpr int kFirstChar = 32;
constexpr int kCharCount = 224;  // up to U+00FF

// The lead byte's top bits give the number of continuation bytes, and each of those adds six bits.
// For C3 A9, extra is 1, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 gives U+00E9. A byte that cannot lead
// a sequence, or a sequence cut off by the end of the string, yields one '?' and decoding resumes
// at the next byte.
std::vector<uint32_t> DecodeUtf8(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
            out.push_back('?');
            ++i;
            continue;
        }
        uint32_t cp = extra == 0 ? c : (c & (0x3Fu >> extra));
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3Fu);
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace

struct FontAtlas::Face {
    std::vector<unsigned char> data;
    // Holds pointers into `data`, so `data` must not be reallocated while this is in use.
    stbtt_fontinfo info{};
    stbtt_packedchar chars[kCharCount]{};
    float ascent = 0, descent = 0, lineAdvance = 0;

    // Maps a code point to its slot in `chars`: 'A' (65) gives 33, and U+0416, outside the baked
    // range, gives 31, the slot of '?'. The result is a valid index for whatever code point comes
    // in.
    int IndexOf(uint32_t cp) const {
        if (cp == 0x2212) cp = '-';  // minus sign
        if (cp < kFirstChar || cp >= kFirstChar + kCharCount) cp = '?';
        return static_cast<int>(cp) - kFirstChar;
    }
    float Advance(uint32_t cp) const { return chars[IndexOf(cp)].xadvance; }
};

FontAtlas::FontAtlas() = default;

// Defined here, where Face is complete, because unique_ptr<Face> cannot destroy an incomplete
// type.
FontAtlas::~FontAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

bool FontAtlas::Load(const std::string& regularPath, const std::string& boldPath, std::string& error) {
    std::vector<unsigned char> pixels(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, pixels.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr)) {
        error = "cannot start packing the font atlas";
        return false;
    }
    stbtt_PackSetOversampling(&pack, 2, 2);
    const std::string paths[2] = {regularPath, boldPath};
    for (int f = 0; f < 2; ++f) {
        auto face = std::make_unique<Face>();
        std::ifstream in(paths[f], std::ios::binary);
        face->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // A file that cannot be opened also ends up here, as its stream yields no bytes.
        if (face->data.empty() || !stbtt_InitFont(&face->info, face->data.data(), 0)) {
            error = paths[f] + ": cannot read the font";
            // The packer owns working memory, so each way out after PackBegin has to end it.
            stbtt_PackEnd(&pack);
            return false;
        }
        if (!stbtt_PackFontRange(&pack, face->data.data(), 0, kBakedPixelHeight, kFirstChar, kCharCount,
                                 face->chars)) {
            error = paths[f] + ": the glyphs do not fit the atlas";
            stbtt_PackEnd(&pack);
            return false;
        }
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
        // The same pixel height as the packed glyphs, so the metrics and the quads share one
        // scale. The descent is negative, which is why it is subtracted below.
        const float scale = stbtt_ScaleForPixelHeight(&face->info, kBakedPixelHeight);
        face->ascent = static_cast<float>(ascent) * scale;
        face->descent = static_cast<float>(descent) * scale;
        face->lineAdvance = static_cast<float>(ascent - descent + gap) * scale;
        faces_[f] = std::move(face);
    }
    stbtt_PackEnd(&pack);

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows are tightly packed bytes. With the default alignment of 4, the two-byte rows of the
    // small upload below would be read past its four-byte array.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The top-left texel is fully covered so solid quads can sample it.
    const unsigned char white[4] = {255, 255, 255, 255};
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 2, 2, GL_RED, GL_UNSIGNED_BYTE, white);
    return true;
}

float FontAtlas::MeasureWidth(const std::string& utf8, bool bold) const {
    const Face& face = *faces_[bold ? 1 : 0];
    float widest = 0, line = 0;
    for (uint32_t cp : DecodeUtf8(utf8)) {
        if (cp == '\n') {
            widest = std::max(widest, line);
            line = 0;
            continue;
        }
        line += face.Advance(cp);
    }
    return std::max(widest, line) / kBakedPixelHeight;
}

void FontAtlas::Draw(SpriteBatch& batch, const std::string& utf8, engine::Vector3 anchor,
                     engine::Vector3 right, engine::Vector3 up, bool bold, engine::TextAlign align,
                     engine::Color color) const {
    const Face& face = *faces_[bold ? 1 : 0];
    // Starts with one line, so empty text draws nothing and lines.size() - 1 cannot wrap.
    std::vector<std::vector<uint32_t>> lines(1);
    for (uint32_t cp : DecodeUtf8(utf8)) {
        if (cp == '\n')
            lines.emplace_back();
        else if (cp != '\r')
            lines.back().push_back(cp);
    }
    const float unit = 1.0f / kBakedPixelHeight;
    const float blockHeight =
        static_cast<float>(lines.size() - 1) * face.lineAdvance + face.ascent - face.descent;
    // Centres the block on the anchor. With ascent 38 and descent -10 the block is 48 high and the
    // first baseline is at -14, so the line spans -24 to 24.
    float baseline = blockHeight * 0.5f - face.ascent;
    for (const auto& line : lines) {
        float width = 0;
        for (uint32_t cp : line) width += face.Advance(cp);
        float x = align == engine::TextAlign::Left     ? 0.0f
                  : align == engine::TextAlign::Center ? -width * 0.5f
                                                       : -width;
        for (uint32_t cp : line) {
            float px = x, py = 0;
            stbtt_aligned_quad q;
            // The quad is relative to a baseline at y = 0 with y growing downwards, hence the
            // subtraction from `baseline` below and the swapped t coordinates.
            stbtt_GetPackedQuad(face.chars, kAtlasSize, kAtlasSize, face.IndexOf(cp), &px, &py, &q, 0);
            x = px;
            // A glyph without width needs no quad, but x has already moved past it.
            if (q.x1 <= q.x0) continue;
            const float left = q.x0 * unit, rightEdge = q.x1 * unit;
            const float bottom = (baseline - q.y1) * unit, top = (baseline - q.y0) * unit;
            const engine::Vector3 corners[4] = {
                anchor + right * left + up * bottom, anchor + right * left + up * top,
                anchor + right * rightEdge + up * top, anchor + right * rightEdge + up * bottom};
            batch.Quad(corners, {q.s0, q.t1, q.s1, q.t0}, color, SpriteMode::Glyph);
        }
        baseline -= face.lineAdvance;
    }
}

}  // namespace window
#endif
