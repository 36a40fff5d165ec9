// The UI edge: records hold Windows-1252, Qt wants Unicode.
#pragma once
#include <QString>
#include <string>
#include <string_view>

#include "data/texto.h"

namespace q12::ui {

inline QString qs1252(std::string_view s) { return QString::fromStdString(cp1252_para_utf8(s)); }
template <int N>
inline QString qs(const str_<N>& s) { return qs1252(s.view()); }
inline QString qsutf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string para1252(const QString& s) { return utf8_para_cp1252(s.toStdString()); }

}  // namespace q12::ui
