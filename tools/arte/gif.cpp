// A GIF89a writer: Qt reads GIF but cannot write it. Codes stay 9 bits wide
// (a clear code every 254 pixels), which every decoder accepts; the files are
// larger than a real LZW encoder's, and for one small picture that is fine.
#include <QImage>

#include <cstdio>
#include <map>
#include <vector>

#include "arte.h"

namespace q12::arte {

namespace {

// Packs variable-width codes least-significant bit first, as GIF's LZW stream requires. At most 7
// leftover bits plus one 9-bit code are ever held, so the 32-bit accumulator cannot overflow.
struct Bits {
    std::vector<uint8_t> bytes;
    uint32_t acc = 0;
    int n = 0;
    void poe(unsigned codigo, int largura) {
        acc |= codigo << n;
        n += largura;
        while (n >= 8) {
            bytes.push_back(static_cast<uint8_t>(acc & 0xFF));
            acc >>= 8;
            n -= 8;
        }
    }
    // Writes any last partial byte with its high bits zero, then resets the packer.
    void fecha() {
        if (n > 0) bytes.push_back(static_cast<uint8_t>(acc & 0xFF));
        acc = 0;
        n = 0;
    }
};

// Writes a 16-bit value in little-endian order, as GIF stores every width, height and position.
void poe16(std::vector<uint8_t>& v, int x) {
    v.push_back(static_cast<uint8_t>(x & 0xFF));
    v.push_back(static_cast<uint8_t>((x >> 8) & 0xFF));
}

}  // namespace

bool gravagif(const QImage& origem, const std::string& caminho) {
    const QImage img = origem.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    // GIF stores dimensions in 16 bits, so empty or oversized images are refused before anything
    // is written.
    if (w <= 0 || h <= 0 || w > 65535 || h > 65535) return false;

    // Palette: index 0 is transparent; the picture's own colours when they fit,
    // else a 6x7x6 colour cube.
    std::map<QRgb, int> cores;
    bool cabe = true;
    // Collects distinct opaque colours. A pixel with alpha below 128 counts as transparent. A
    // 256th distinct colour clears cabe, and that stops both loops.
    for (int y = 0; y < h && cabe; ++y)
        for (int x = 0; x < w; ++x) {
            QRgb c = img.pixel(x, y);
            if (qAlpha(c) < 128) continue;
            QRgb opaco = qRgb(qRed(c), qGreen(c), qBlue(c));
            if (cores.count(opaco)) continue;
            if (cores.size() >= 255) { cabe = false; break; }
            cores.emplace(opaco, 0);
        }
    std::vector<QRgb> paleta(256, qRgb(0, 0, 0));
    if (cabe) {
        int i = 1;
        // std::map iterates in QRgb order, so colours take indices 1..n in that order, and indice
        // later looks them up in the same map.
        for (auto& [c, idx] : cores) { idx = i; paleta[static_cast<size_t>(i++)] = c; }
    } else {
        int i = 1;
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 7; ++g)
                for (int b = 0; b < 6; ++b) paleta[static_cast<size_t>(i++)] = qRgb(r * 51, g * 255 / 6, b * 51);
    }
    auto indice = [&](QRgb c) -> unsigned {
        if (qAlpha(c) < 128) return 0;
        if (cabe) return static_cast<unsigned>(cores[qRgb(qRed(c), qGreen(c), qBlue(c))]);
        // Rounds each channel to the nearest cube level, matching the loop order above. For
        // example (200, 100, 50) gives r = 4, g = 2, b = 1 and index 1 + 30 × 6 + 1 = 182, whose
        // palette colour is (204, 85, 51).
        int r = (qRed(c) * 5 + 127) / 255, g = (qGreen(c) * 6 + 127) / 255, b = (qBlue(c) * 5 + 127) / 255;
        return static_cast<unsigned>(1 + (r * 7 + g) * 6 + b);
    };

    std::vector<uint8_t> f = {'G', 'I', 'F', '8', '9', 'a'};
    poe16(f, w);
    poe16(f, h);
    f.push_back(0xF7);  // global table of 256 entries, 8-bit colour resolution
    f.push_back(0);
    f.push_back(0);
    for (QRgb c : paleta) {
        f.push_back(static_cast<uint8_t>(qRed(c)));
        f.push_back(static_cast<uint8_t>(qGreen(c)));
        f.push_back(static_cast<uint8_t>(qBlue(c)));
    }
    // Graphic control: index 0 is transparent.
    for (uint8_t b : {0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00}) f.push_back(b);
    f.push_back(0x2C);
    poe16(f, 0);
    poe16(f, 0);
    poe16(f, w);
    poe16(f, h);
    f.push_back(0);
    f.push_back(8);  // minimum code size

    constexpr unsigned kLimpa = 256, kFim = 257;
    Bits bits;
    int desdelimpa = 0;
    // With a minimum code size of 8, codes 256 and 257 are clear and end. After a clear, the first
    // code adds no table entry and each later one adds one. 254 codes therefore fill entries
    // 258..510, and the decoder never widens to 10 bits.
    bits.poe(kLimpa, 9);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (desdelimpa == 254) {
                bits.poe(kLimpa, 9);
                desdelimpa = 0;
            }
            bits.poe(indice(img.pixel(x, y)), 9);
            ++desdelimpa;
        }
    bits.poe(kFim, 9);
    bits.fecha();
    // Image data goes out in sub-blocks of at most 255 bytes, each preceded by its length byte.
    for (size_t i = 0; i < bits.bytes.size(); i += 255) {
        size_t n = std::min<size_t>(255, bits.bytes.size() - i);
        f.push_back(static_cast<uint8_t>(n));
        f.insert(f.end(), bits.bytes.begin() + static_cast<long>(i), bits.bytes.begin() + static_cast<long>(i + n));
    }
    // A zero-length block ends the image data, and 0x3B is the file trailer.
    f.push_back(0);
    f.push_back(0x3B);

    FILE* arq = std::fopen(caminho.c_str(), "wb");
    if (!arq) return false;
    bool ok = std::fwrite(f.data(), 1, f.size(), arq) == f.size();
    // The fclose result is checked as well, because buffered bytes can fail to reach the file only
    // when it is closed.
    ok = (std::fclose(arq) == 0) && ok;
    return ok;
}

}  // namespace q12::arte
