// Short strings as stored in records and files: one length byte, then up to
// N Windows-1252 characters. The UI converts at its edge; the core keeps bytes.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace q12 {

template <int N>
struct str_ {
    uint8_t len = 0;
    char c[N] = {};

    // A length byte from a file may exceed the capacity; never trust it.
    int tamanho() const { return len > N ? N : len; }
    std::string_view view() const { return std::string_view(c, static_cast<size_t>(tamanho())); }
    std::string str() const { return std::string(view()); }
    bool vazio() const { return tamanho() == 0; }

    void set(std::string_view s) {
        size_t n = std::min<size_t>(s.size(), N);
        if (n > 0) std::memcpy(c, s.data(), n);  // an empty view may carry a null pointer
        if (n < N) std::memset(c + n, 0, N - n);
        len = static_cast<uint8_t>(n);
    }
    void limpa() { set({}); }
    bool operator==(std::string_view s) const { return view() == s; }
};

static_assert(sizeof(str_<25>) == 26);
static_assert(sizeof(str_<30>) == 31);

// Windows-1252 <-> UTF-8. Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no
// character; they map to U+FFFD one way and are never produced the other.
std::string cp1252_para_utf8(std::string_view s);
std::string utf8_para_cp1252(std::string_view s);  // unknown code points become '?'

// Upper/lower case of a Windows-1252 byte (Latin-1 letters included).
char maiuscula1252(char c);
char minuscula1252(char c);

// Sort key for names as a Brazilian reader orders them: accents, cedilla and
// case are ignored first ("Ávila" before "Bahia", "ceará" beside "Ceará"),
// then unaccented before accented, then upper before lower case, so that only
// identical names tie. Compare keys with plain byte order.
std::string chaveordem1252(std::string_view s);
bool menorpornome1252(std::string_view a, std::string_view b);

}  // namespace q12
