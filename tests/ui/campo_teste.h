// The pitch check both line-up screens share: every shirt with its label
// inside the pitch widget and no two of them meeting.
#pragma once
#include <QString>

#include "ui/tela_escalacao_campo.h"

namespace q12::teste {

// "" when sound, else the first fault found.
inline QString sobreposicao(const ui::Campo& campo) {
    for (int i = 0; i < 18; ++i) {
        const QRect r = campo.areaCamisa(i);
        if (!campo.rect().contains(r)) return QString("camisa %1 fora do campo").arg(i);
        for (int k = i + 1; k < 18; ++k)
            if (r.intersects(campo.areaCamisa(k))) return QString("camisas %1 e %2").arg(i).arg(k);
    }
    return {};
}

}  // namespace q12::teste
