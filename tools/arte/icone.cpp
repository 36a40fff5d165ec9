// The game's icon: a ball on a green shield, drawn at any size (the desktop
// entry's hicolor sizes).
#include <QDir>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "arte.h"

namespace q12::arte {

QImage icone(int lado) {
    QImage img(lado, lado, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything is drawn on a 64 by 64 logical grid scaled to the requested size, so all sizes
    // share one set of coordinates. For example, lado = 16 scales by 0.25.
    p.scale(lado / 64.0, lado / 64.0);

    QPainterPath escudo;
    escudo.moveTo(8, 6);
    escudo.lineTo(56, 6);
    escudo.lineTo(56, 30);
    escudo.cubicTo(56, 46, 44, 55, 32, 60);
    escudo.cubicTo(20, 55, 8, 46, 8, 30);
    escudo.closeSubpath();
    p.setPen(QPen(QColor(0xF2, 0xC9, 0x1B), 3));
    p.setBrush(QColor(0x13, 0x7A, 0x3A));
    p.drawPath(escudo);

    // The ball: white, with a pentagon in the middle and five around it.
    const QPointF c(32, 30);
    const double r = 15;
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.6));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    // Vertex i sits at angle giro + i × 72°, so giro sets where the first vertex points.
    auto pentagono = [&](QPointF centro, double raio, double giro) {
        QPolygonF pol;
        for (int i = 0; i < 5; ++i) {
            const double a = giro + i * 2 * M_PI / 5;
            pol << centro + QPointF(raio * std::cos(a), raio * std::sin(a));
        }
        return pol;
    };
    p.setBrush(QColor(0x20, 0x20, 0x20));
    // With y growing downward, −π/2 points the central pentagon's first vertex straight up.
    p.drawPolygon(pentagono(c, 5.5, -M_PI / 2));
    p.save();
    // In logical coordinates this ellipse is the ball itself, centre (32, 30) with radius 15. The
    // outer pentagons reach 13.5 + 4.5 = 18 from the centre, so they are trimmed at the ball's
    // edge.
    p.setClipRegion(QRegion(QRect(17, 15, 30, 30), QRegion::Ellipse));
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        const QPointF fora = c + QPointF(13.5 * std::cos(a), 13.5 * std::sin(a));
        // Each seam starts at a vertex of the central pentagon, since both use the same angles,
        // and ends at an outer pentagon's centre.
        p.drawLine(c + QPointF(5.5 * std::cos(a), 5.5 * std::sin(a)), fora);
        // Rotating by π turns one vertex of each outer pentagon back toward the ball's centre,
        // where its seam arrives.
        p.drawPolygon(pentagono(fora, 4.5, a + M_PI));
    }
    p.restore();
    return img;
}

bool gravaicones(const QString& pasta, std::initializer_list<int> lados) {
    for (int lado : lados) {
        const QString dir = QString("%1/%2x%2/apps").arg(pasta).arg(lado);
        // Writes <pasta>/<n>x<n>/apps/quadrela.png for each size and stops at the first failure.
        // Sizes written before that failure stay on disk.
        if (!QDir().mkpath(dir) || !icone(lado).save(dir + "/quadrela.png")) return false;
    }
    return true;
}

}  // namespace q12::arte
