// bitmap_faces.cpp: opens the Shinonome 16-dot faces once each and blits their glyphs into a cell.
#include "stopname/bitmap_faces.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <zlib.h>

#include <array>
#include <vector>

namespace tarvelo::stopname {

namespace {

constexpr const char* kFontDir = "/usr/share/fonts/X11/misc/";

// Index: full-width Gothic, full-width Mincho, half-width; then the same in bold.
// There is no half-width Mincho at 16 dots, so half-width characters always take the one face.
constexpr std::array<const char*, 6> kFiles = {
    "shnmk16.pcf.gz",  "shnmk16min.pcf.gz",  "shnm8x16r.pcf.gz",
    "shnmk16b.pcf.gz", "shnmk16minb.pcf.gz", "shnm8x16rb.pcf.gz",
};

// The whole file, unpacked when it is gzip-compressed. FreeType can read .pcf.gz itself, but
// every backward seek in the packed stream inflates it again from the start, glyph after glyph.
std::vector<FT_Byte> readFontFile(const char* path)
{
    std::vector<FT_Byte> bytes;
    gzFile file = gzopen(path, "rb");
    if (!file)
        return bytes;
    FT_Byte chunk[1 << 14];
    int n;
    while ((n = gzread(file, chunk, sizeof chunk)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    if (n < 0)
        bytes.clear();
    gzclose(file);
    return bytes;
}

class FaceCache {
public:
    FaceCache() { available_ = FT_Init_FreeType(&library_) == 0; }
    ~FaceCache()
    {
        for (FT_Face f : faces_)
            if (f)
                FT_Done_Face(f);
        if (available_)
            FT_Done_FreeType(library_);
    }
    FaceCache(const FaceCache&) = delete;
    FaceCache& operator=(const FaceCache&) = delete;

    // Opened on first use; a face that fails to open is not tried again.
    FT_Face face(std::size_t index)
    {
        if (!available_ || tried_[index])
            return faces_[index];
        tried_[index] = true;
        FT_Face f = nullptr;
        const QByteArray path = QByteArray(kFontDir) + kFiles[index];
        files_[index] = readFontFile(path.constData());
        if (files_[index].empty()
            || FT_New_Memory_Face(library_, files_[index].data(), FT_Long(files_[index].size()), 0, &f) != 0) {
            files_[index] = {};
            return nullptr;
        }
        // These faces carry one charmap whose codes are the JIS code (or the byte), and one strike.
        if (f->num_charmaps < 1 || FT_Set_Charmap(f, f->charmaps[0]) != 0 || f->num_fixed_sizes < 1
            || FT_Select_Size(f, 0) != 0) {
            FT_Done_Face(f);
            files_[index] = {};
            return nullptr;
        }
        faces_[index] = f;
        return f;
    }

private:
    FT_Library library_ = nullptr;
    bool available_ = false;
    std::array<FT_Face, kFiles.size()> faces_{};
    std::array<std::vector<FT_Byte>, kFiles.size()> files_; // a memory face reads from here while it lives
    std::array<bool, kFiles.size()> tried_{};
};

FaceCache& faceCache()
{
    static FaceCache cache;
    return cache;
}

} // namespace

bool drawBitmapGlyph(QImage& cell, int x, int y, ChimeiFace face, bool bold, bool fullWidth, std::uint16_t code)
{
    const std::size_t index = (fullWidth ? (face == ChimeiFace::Gothic ? 0 : 1) : 2) + (bold ? 3 : 0);
    FT_Face f = faceCache().face(index);
    if (!f)
        return false;
    const FT_UInt glyph = FT_Get_Char_Index(f, code);
    if (glyph == 0 || FT_Load_Glyph(f, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
        return false;
    const FT_GlyphSlot slot = f->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO || bitmap.pitch < 0)
        return false;
    const int left = x + slot->bitmap_left;
    const int top = y + int(f->size->metrics.ascender >> 6) - slot->bitmap_top;
    const QRgb black = qRgb(0, 0, 0);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const unsigned char* bits = bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch;
        for (unsigned col = 0; col < bitmap.width; ++col) {
            const int px = left + int(col);
            const int py = top + int(row);
            if ((bits[col / 8] & (0x80 >> (col % 8))) && cell.valid(px, py))
                cell.setPixel(px, py, black);
        }
    }
    return true;
}

} // namespace tarvelo::stopname
