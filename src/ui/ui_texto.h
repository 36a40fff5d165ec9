// The UI edge: records hold Windows-1252, Qt wants Unicode.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <string>
#include <string_view>

#include "data/texto.h"

namespace q12::ui {

// Record text goes from Windows-1252 to UTF-8 and then into a QString.
inline QString qs1252(std::string_view s) { return QString::fromStdString(cp1252_para_utf8(s)); }
template <int N>
inline QString qs(const str_<N>& s) { return qs1252(s.view()); }
// The size is passed explicitly, so the view needs no terminating null.
inline QString qsutf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
template <size_t N>
inline QStringList qslista(const std::array<std::string_view, N>& textos) {
    QStringList l;
    for (auto t : textos) l << qsutf8(t);
    return l;
}
// This is the reverse trip: toStdString gives UTF-8, which is converted to Windows-1252 for
// storage.
inline std::string para1252(const QString& s) { return utf8_para_cp1252(s.toStdString()); }

}  // namespace q12::ui
