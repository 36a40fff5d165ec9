/*
 * Converts text between Windows-1252 bytes and UTF-8, changes the case of single Windows-1252
 * bytes, and builds byte-comparable sort keys for names. Both converters go through a Unicode code
 * point: one uses kAlto to look bytes 0x80..0x9F up, the other searches kAlto backwards. The sort
 * key reuses the lower-case mapping and folds accented bytes to base letters through kBase.
 */
#include "data/texto.h"

namespace q12 {

namespace {
// Code points of 0x80..0x9F in Windows-1252; 0 marks an undefined byte.
constexpr char16_t kAlto[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes at most three bytes, so it covers code points below 0x10000 only; every value
// cp1252_para_utf8 passes is at or below 0xFFFD.
void poe_utf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
}  // namespace

std::string cp1252_para_utf8(std::string_view s) {
    std::string out;
    // Reserves a quarter extra because bytes at or above 0x80 grow to two or three UTF-8 bytes.
    out.reserve(s.size() + s.size() / 4);
    for (unsigned char b : s) {
        uint32_t cp = b;
        // Bytes 0xA0..0xFF already equal their code point; only 0x80..0x9F need the table, and its
        // zero entries become U+FFFD.
        if (b >= 0x80 && b < 0xA0) cp = kAlto[b - 0x80] ? kAlto[b - 0x80] : 0xFFFD;
        poe_utf8(out, cp);
    }
    return out;
}

std::string utf8_para_cp1252(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        uint32_t cp;
        size_t n;
        if (b < 0x80) { cp = b; n = 1; }
        else if ((b & 0xE0) == 0xC0) { cp = b & 0x1F; n = 2; }
        else if ((b & 0xF0) == 0xE0) { cp = b & 0x0F; n = 3; }
        else if ((b & 0xF8) == 0xF0) { cp = b & 0x07; n = 4; }
        else { out += '?'; ++i; continue; }
        // A sequence cut off by the end of the text yields one '?' and ends the conversion.
        if (i + n > s.size()) { out += '?'; break; }
        bool ok = true;
        for (size_t k = 1; k < n; ++k) {
            unsigned char cb = static_cast<unsigned char>(s[i + k]);
            if ((cb & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (cb & 0x3F);
        }
        // On a bad continuation byte only the lead byte is skipped, so the next byte is read again
        // as a possible lead.
        if (!ok) { out += '?'; ++i; continue; }
        i += n;
        // Example: "é" arrives as C3 A9, giving cp = (0x03 << 6) | 0x29 = 0xE9, which is written
        // back as the single byte 0xE9.
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) { out += static_cast<char>(cp); continue; }
        char c = '?';
        for (int k = 0; k < 32; ++k)
            if (kAlto[k] && kAlto[k] == cp) { c = static_cast<char>(0x80 + k); break; }
        out += c;
    }
    return out;
}

char maiuscula1252(char ch) {
    unsigned char b = static_cast<unsigned char>(ch);
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
    // Latin-1 lower-case letters sit 32 above their capitals; 0xF7 is skipped because it is not a
    // letter, and 0xFF has no capital in this range.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 32);
    return ch;
}

char minuscula1252(char ch) {
    unsigned char b = static_cast<unsigned char>(ch);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);
    return ch;
}

namespace {
// Base letters of Windows-1252 bytes 0x80..0xFF, lower case; "" keeps the byte.
constexpr const char* kBase[128] = {
    "", "", "", "f", "", "", "", "", "", "", "s", "", "oe", "", "z", "",          // 0x80
    "", "", "", "", "", "", "", "", "", "", "s", "", "oe", "", "z", "y",          // 0x90
    "", "", "", "", "", "", "", "", "", "", "a", "", "", "", "", "",              // 0xA0
    "", "", "", "", "", "", "", "", "", "", "o", "", "", "", "", "",              // 0xB0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",  // 0xC0
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "ss",  // 0xD0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",  // 0xE0
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "y",   // 0xF0
};
}  // namespace

std::string chaveordem1252(std::string_view s) {
    // Three levels joined by a byte below every character: base letters, then
    // the accented letters (case folded), then the bytes as they are.
    std::string k;
    k.reserve(3 * s.size() + 2);
    for (char ch : s) {
        const unsigned char b = static_cast<unsigned char>(ch);
        // Bytes below 0x80 have no kBase entry, and an empty entry keeps the byte itself,
        // lower-cased.
        const char* base = b >= 0x80 ? kBase[b - 0x80] : "";
        if (*base) k += base;
        else k += b == 0 ? '\x01' : minuscula1252(ch);
    }
    k += '\0';
    // The second level compares accented bytes, which are all above ASCII, so an unaccented letter
    // sorts before its accented form.
    for (char ch : s) k += ch == 0 ? '\x01' : minuscula1252(ch);
    k += '\0';
    k += s;
    return k;
}

// Builds both keys on every call, so sorting long lists repeats this work for each comparison.
bool menorpornome1252(std::string_view a, std::string_view b) { return chaveordem1252(a) < chaveordem1252(b); }

}  // namespace q12
