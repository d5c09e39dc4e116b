/*
 * Opens a font at one pixel size, turns text into placed glyphs with HarfBuzz, and draws them with
 * FreeType as coverage or colour pictures. open() makes a FreeType face and a HarfBuzz font over
 * the same bytes and hands both to the constructor. shape() then gives a GlyphRun in 1/64 pixel,
 * which stamp() rounds to whole pixels and merges into a map, taking each glyph from the cache
 * behind drawn(). One process-wide mutex guards the library, the shared font maps and each face's
 * buffer and cache; the private helpers expect it to be held already.
 */
#include "engine/text/src/FreeTypeFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

namespace engine {

namespace {

// Not recursive: a method that holds it must not call another that locks, such as provides() or
// shape().
std::mutex& freetypeMutex() {
    static std::mutex mutex;
    return mutex;
}

// Kept for the life of the process: labels drawn on worker threads may outlast main().
FT_Library library() {
    // Tried once: if FreeType cannot start, this stays null and open() returns null from then on.
    static FT_Library opened = [] {
        FT_Library made = nullptr;
        return FT_Init_FreeType(&made) == 0 ? made : nullptr;
    }();
    return opened;
}

constexpr size_t kMostGlyphsKept = 2048;

// FreeType's 1/64 pixels to whole ones, rounded up: 64 gives 1, 65 gives (65 + 63) >> 6 = 2.
int ceilPixels(FT_Pos value) { return static_cast<int>((value + 63) >> 6); }
int floorPixels(FT_Pos value) { return static_cast<int>(value >> 6); }

// A colour font holds pictures at fixed sizes; the largest is the sharpest to scale down.
bool selectLargestStrike(FT_Face face) {
    int best = 0;
    for (int i = 1; i < face->num_fixed_sizes; ++i) {
        if (face->available_sizes[i].height > face->available_sizes[best].height) best = i;
    }
    // With no strikes best is still 0, which is then no valid index, so the count is tested first.
    return face->num_fixed_sizes > 0 && FT_Select_Size(face, best) == 0;
}

// A font file mapped once for the process and read from there by every size of every face
// of it, FreeType's and HarfBuzz's alike: a mapping per face would count the file again each
// time. Empty for a file that cannot be read.
hb_blob_t* sharedFile(const std::string& path) {
    // Never freed, because faces read these bytes for as long as they live. The caller's lock
    // guards the map.
    static auto& files = *new std::map<std::string, hb_blob_t*>();
    if (auto found = files.find(path); found != files.end()) return found->second;
    // A failure is kept as null too, so an unreadable path is not tried again.
    return files[path] = hb_blob_create_from_file_or_fail(path.c_str());
}

// HarfBuzz's view of a face, shared by every size of it, so its tables are read once.
hb_face_t* sharedShapingFace(const FontFile& file, hb_blob_t* blob) {
    // The pixel size is not in the key: it belongs to the hb_font_t that open() makes from this
    // face.
    static auto& faces = *new std::map<FontFile, hb_face_t*>();
    if (auto found = faces.find(file); found != faces.end()) return found->second;
    return faces[file] = hb_face_create(blob, static_cast<unsigned>(file.index));
}

}  // namespace

// Null when the library, the file, the face or its size fails. The lock is held through the
// constructor, which uses the library without locking.
std::unique_ptr<FreeTypeFace> FreeTypeFace::open(const FontFile& file, int pixelSize, int outline) {
    std::lock_guard<std::mutex> lock(freetypeMutex());
    if (library() == nullptr) return nullptr;
    hb_blob_t* blob = sharedFile(file.path);
    if (blob == nullptr) return nullptr;
    unsigned size = 0;
    const char* data = hb_blob_get_data(blob, &size);
    FT_Face face = nullptr;
    // FreeType does not copy the bytes, so the blob has to outlive the face; sharedFile() keeps it
    // for good.
    if (FT_New_Memory_Face(library(), reinterpret_cast<const FT_Byte*>(data), static_cast<FT_Long>(size), file.index,
                           &face) != 0) {
        return nullptr;
    }
    // A font of fixed-size pictures ignores pixelSize, and its metrics are then those of the
    // chosen strike.
    const bool sized = FT_IS_SCALABLE(face) ? FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0
                                            : selectLargestStrike(face);
    if (!sized) {
        // No FreeTypeFace owns the face yet, so it has to be released here.
        FT_Done_Face(face);
        return nullptr;
    }
    return std::unique_ptr<FreeTypeFace>(new FreeTypeFace(face, hb_font_create(sharedShapingFace(file, blob)), outline));
}

// Takes over face and shaper, which the destructor releases.
FreeTypeFace::FreeTypeFace(FT_Face face, hb_font_t* shaper, int outline)
    : _face(face), _shaper(shaper), _buffer(hb_buffer_create()) {
    const FT_Size_Metrics& metrics = face->size->metrics;
    // Shaped at the size FreeType draws, in 1/64 pixel, unhinted as HarfBuzz's own metrics are.
    hb_font_set_scale(_shaper, static_cast<int>(metrics.x_ppem) * 64, static_cast<int>(metrics.y_ppem) * 64);
    _ascent = ceilPixels(metrics.ascender);
    // FreeType's descender is negative below the baseline: -300 floors to -5 pixels and gives a
    // descent of 5.
    _descent = std::max(0, -floorPixels(metrics.descender));
    // Some fonts state a height smaller than their own extent: ascent 20 and descent 5 with height
    // 24 give 25.
    _lineHeight = std::max(ceilPixels(metrics.height), _ascent + _descent);
    _coloured = FT_HAS_COLOR(face);
    if (outline > 0 && FT_Stroker_New(library(), &_stroker) == 0) {
        // The radius is in 1/64 pixel too: an outline of 2 is 128, two pixels out on each side.
        FT_Stroker_Set(_stroker, outline * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    }
}

FreeTypeFace::~FreeTypeFace() {
    // Closing a face changes the library's own list of faces, so this needs the lock as much as
    // drawing does.
    std::lock_guard<std::mutex> lock(freetypeMutex());
    hb_buffer_destroy(_buffer);
    hb_font_destroy(_shaper);
    if (_stroker != nullptr) FT_Stroker_Done(_stroker);
    FT_Done_Face(_face);
}

bool FreeTypeFace::provides(char32_t codepoint) const {
    std::lock_guard<std::mutex> lock(freetypeMutex());
    // Glyph 0 is the font's mark for a missing character.
    return FT_Get_Char_Index(_face, codepoint) != 0;
}

GlyphRun FreeTypeFace::shape(const std::string& text, size_t start, size_t length, bool rightToLeft,
                             uint32_t script) const {
    GlyphRun run;
    if (length == 0) return run;
    std::lock_guard<std::mutex> lock(freetypeMutex());
    hb_buffer_clear_contents(_buffer);
    // HarfBuzz gets the whole text and the range in it, so letters at the run's ends can join with
    // their neighbours outside it, and clusters are byte offsets into the whole text.
    hb_buffer_add_utf8(_buffer, text.data(), static_cast<int>(text.size()), static_cast<unsigned>(start),
                       static_cast<int>(length));
    hb_buffer_set_direction(_buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    if (script != 0) hb_buffer_set_script(_buffer, static_cast<hb_script_t>(script));
    // Fills in only what is still unset: the direction above stays, and a script of 0 is guessed
    // from the text.
    hb_buffer_guess_segment_properties(_buffer);
    hb_shape(_shaper, _buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(_buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(_buffer, &count);
    run.glyphs.reserve(count);
    // In 64 bits, so that a very long run cannot wrap before its width is capped.
    int64_t pen = 0;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph index, no longer a character.
        run.glyphs.push_back(Glyph{infos[i].codepoint, infos[i].cluster,
                                   static_cast<int32_t>(pen + positions[i].x_offset), positions[i].y_offset});
        pen += positions[i].x_advance;
    }
    // To the nearest pixel: a pen at 1000 gives (1000 + 32) >> 6 = 16.
    run.width = static_cast<int>(std::min<int64_t>((pen + 32) >> 6, Image::kMaxPixels));
    return run;
}

// The caller holds the lock and uses the result before the next call, which may clear the cache.
const FreeTypeFace::Bitmap& FreeTypeFace::drawn(uint32_t glyph) const {
    if (auto found = _glyphs.find(glyph); found != _glyphs.end()) return found->second;
    // Names use few glyphs; a text of thousands of different ones starts the face afresh.
    if (_glyphs.size() >= kMostGlyphsKept) _glyphs.clear();
    // Entered before loading, so a glyph that fails stays as an empty bitmap: it is not tried
    // again, and stamp() skips it.
    Bitmap& bitmap = _glyphs[glyph];
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) != 0) return bitmap;
    FT_Glyph image = nullptr;
    if (FT_Get_Glyph(_face->glyph, &image) != 0) return bitmap;
    // Only outlines can be stroked; a glyph from a bitmap strike stays as it is. The 1 frees the
    // unstroked glyph once image holds the new one.
    if (_stroker != nullptr && image->format == FT_GLYPH_FORMAT_OUTLINE) FT_Glyph_Stroke(&image, _stroker, 1);
    if (image->format != FT_GLYPH_FORMAT_BITMAP && FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        FT_Done_Glyph(image);
        return bitmap;
    }
    const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(image);
    const FT_Bitmap& source = rendered->bitmap;
    bitmap.left = rendered->left;
    bitmap.top = rendered->top;
    bitmap.width = static_cast<int>(source.width);
    bitmap.height = static_cast<int>(source.rows);
    bitmap.coverage.assign(static_cast<size_t>(bitmap.width) * bitmap.height, 0);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are pitch bytes apart, not width: they may be padded, and a negative pitch runs
        // upwards.
        const unsigned char* from = source.buffer + static_cast<ptrdiff_t>(y) * source.pitch;
        uint8_t* to = &bitmap.coverage[static_cast<size_t>(y) * bitmap.width];
        for (int x = 0; x < bitmap.width; ++x) {
            switch (source.pixel_mode) {
                case FT_PIXEL_MODE_GRAY: to[x] = from[x]; break;
                // Eight pixels a byte, the leftmost in the high bit: x = 10 tests from[1] against
                // 0x20.
                case FT_PIXEL_MODE_MONO: to[x] = (from[x / 8] & (0x80 >> (x % 8))) ? 255 : 0; break;
                case FT_PIXEL_MODE_BGRA: to[x] = from[4 * x + 3]; break;
                default: break;
            }
        }
    }
    FT_Done_Glyph(image);
    return bitmap;
}

void FreeTypeFace::stamp(const GlyphRun& run, CoverageMap& map, int left, int top) const {
    std::lock_guard<std::mutex> lock(freetypeMutex());
    const int baseline = top + _ascent;
    for (const Glyph& glyph : run.glyphs) {
        const Bitmap& bitmap = drawn(glyph.id);
        if (bitmap.width == 0) continue;
        // Glyph offsets round to the nearest pixel: with left 10, glyph.x 100 and bitmap.left 1,
        // x0 is 10 + 2 + 1 = 13.
        const int x0 = left + ((glyph.x + 32) >> 6) + bitmap.left;
        // Glyph offsets count up from the baseline and map rows count down, hence the
        // subtractions.
        const int y0 = baseline - ((glyph.y + 32) >> 6) - bitmap.top;
        // Clips to the map: at x0 = -3 the first three columns are skipped.
        const int xBegin = std::max(0, -x0);
        const int xEnd = std::min(bitmap.width, map.width() - x0);
        for (int y = std::max(0, -y0); y < bitmap.height && y0 + y < map.height(); ++y) {
            const uint8_t* __restrict from = &bitmap.coverage[static_cast<size_t>(y) * bitmap.width];
            uint8_t* __restrict to = map.row(y0 + y) + x0;
            // The larger value, not the sum, so glyphs that overlap do not thicken each other's
            // soft edges.
            for (int x = xBegin; x < xEnd; ++x) to[x] = std::max(to[x], from[x]);
        }
    }
}

std::optional<Image> FreeTypeFace::colourPicture(uint32_t glyph) const {
    std::lock_guard<std::mutex> lock(freetypeMutex());
    if (!_coloured || FT_Load_Glyph(_face, glyph, FT_LOAD_COLOR) != 0) return std::nullopt;
    if (_face->glyph->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(_face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return std::nullopt;
    // This bitmap belongs to the face's glyph slot and the next load overwrites it, so the lock is
    // held until the copy is done.
    const FT_Bitmap& source = _face->glyph->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA || source.width == 0 || source.rows == 0) return std::nullopt;
    Image picture(static_cast<int>(source.width), static_cast<int>(source.rows));
    for (int y = 0; y < picture.height(); ++y) {
        const unsigned char* from = source.buffer + static_cast<ptrdiff_t>(y) * source.pitch;
        for (int x = 0; x < picture.width(); ++x) {
            const unsigned char* bgra = from + 4 * x;
            uint8_t* to = picture.pixel(x, y);
            const int alpha = bgra[3];
            // FreeType's colour glyphs carry premultiplied alpha; pictures here are straight.
            const auto straight = [alpha](int value) {
                // A value of 64 at alpha 128 becomes (16320 + 64) / 128 = 128. Alpha 0 has no
                // colour to recover and would divide by zero.
                return static_cast<uint8_t>(alpha == 0 ? 0 : std::min(255, (value * 255 + alpha / 2) / alpha));
            };
            to[0] = straight(bgra[2]);
            to[1] = straight(bgra[1]);
            to[2] = straight(bgra[0]);
            to[3] = static_cast<uint8_t>(alpha);
        }
    }
    return picture;
}

}  // namespace engine
