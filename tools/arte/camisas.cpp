/*
 * Renders one kit as a transparent square image of side kLadoCamisa. Every shape is laid out in a
 * 100 by 100 unit box, and the painter is scaled once, so the art does not depend on the output
 * size. pintacamisa builds the body and sleeve outlines and paints a drop shadow. Then, clipped to
 * the body, it paints the base colour, the kit's pattern through pintapadrao and the sleeve
 * colour. Cuffs, collar, cloth shading and an outline follow, and each layer paints over the
 * earlier ones, so the order of steps is what stacks the shirt.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "arte.h"

namespace q12::arte {

namespace {

// Front view of a shirt in a 100 x 100 box.
QPainterPath silhueta() {
    QPainterPath p;
    p.moveTo(38, 7);
    p.quadTo(50, 13, 62, 7);       // back of the collar
    p.lineTo(79, 11);
    p.quadTo(88, 16, 96, 31);      // right shoulder to sleeve
    p.lineTo(84, 41);
    p.lineTo(76, 34);
    p.quadTo(75, 62, 77, 93);      // right side
    p.quadTo(50, 97, 23, 93);      // hem
    p.quadTo(25, 62, 24, 34);      // left side
    p.lineTo(16, 41);
    p.lineTo(4, 31);
    p.quadTo(12, 16, 21, 11);
    p.closeSubpath();
    return p;
}

// Union of the two sleeve shapes, traced over the same outer edges as silhueta; their inner edges
// reach x 25 and 75, just inside the body sides at 24 and 76, so they overlap the torso instead of
// leaving a gap.
QPainterPath mangas() {
    QPainterPath p;
    p.moveTo(21, 11);
    p.quadTo(12, 16, 4, 31);
    p.lineTo(16, 41);
    p.lineTo(25, 33);
    p.quadTo(26, 22, 21, 11);
    p.closeSubpath();
    QPainterPath d;
    d.moveTo(79, 11);
    d.quadTo(88, 16, 96, 31);
    d.lineTo(84, 41);
    d.lineTo(75, 33);
    d.quadTo(74, 22, 79, 11);
    d.closeSubpath();
    return p.united(d);
}

// Draws full-height or full-width shapes in the detalhe colour and relies on the caller's clip to
// the body to trim them; broad stripes land at x 26, 40, 54 and 68, hoops at y 20, 34, 48, 62, 76
// and 90. Pattern 0 and any value outside 1 to 9 leave the body plain.
void pintapadrao(QPainter& p, const Kit& k) {
    p.setPen(Qt::NoPen);
    p.setBrush(k.detalhe);
    switch (k.padrao) {
        case 1:  // broad stripes
            for (int x = 26; x < 80; x += 14) p.drawRect(QRectF(x, 0, 7, 100));
            break;
        case 2:  // pinstripes
            for (int x = 22; x < 80; x += 6) p.drawRect(QRectF(x, 0, 1.6, 100));
            break;
        case 3:  // hoops
            for (int y = 20; y < 100; y += 14) p.drawRect(QRectF(0, y, 100, 7));
            break;
        case 4:  // halves
            p.drawRect(QRectF(50, 0, 50, 100));
            break;
        case 5: {  // sash
            QPainterPath s;
            s.moveTo(18, 6);
            s.lineTo(34, 6);
            s.lineTo(86, 96);
            s.lineTo(70, 96);
            s.closeSubpath();
            p.drawPath(s);
            break;
        }
        case 6:  // chest band
            p.drawRect(QRectF(0, 38, 100, 12));
            break;
        case 7:  // centre band
            p.drawRect(QRectF(42, 0, 16, 100));
            break;
        case 8:  // quarters
            p.drawRect(QRectF(50, 0, 50, 52));
            p.drawRect(QRectF(0, 52, 50, 48));
            break;
        case 9: {  // yoke across the shoulders
            QPainterPath y;
            y.moveTo(0, 0);
            y.lineTo(100, 0);
            y.lineTo(100, 24);
            y.quadTo(50, 34, 0, 24);
            y.closeSubpath();
            p.drawPath(y);
            break;
        }
        default:
            break;
    }
}

}  // namespace

QImage pintacamisa(const Kit& k) {
    QImage img(kLadoCamisa, kLadoCamisa, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kLadoCamisa / 100.0, kLadoCamisa / 100.0);

    const QPainterPath corpo = silhueta();
    const QPainterPath manga = mangas();
    // Soft shadow so the shirt sits on any background.
    p.save();
    // The offset is in box units, so the shadow scales with the image; the body painted next
    // covers most of it, leaving a dark edge to the right and below.
    p.translate(1.2, 1.6);
    p.fillPath(corpo, QColor(0, 0, 0, 60));
    p.restore();

    p.save();
    p.setClipPath(corpo);
    p.fillRect(QRectF(0, 0, 100, 100), k.corpo);
    pintapadrao(p, k);
    // IntersectClip combines with the body clip, so the sleeve paint cannot spill outside the
    // silhouette.
    p.setClipPath(manga, Qt::IntersectClip);
    // With matching colours the fill is skipped so the pattern carries on over the sleeves; with
    // the yoke (9) it runs even for matching colours, cutting the band back off the sleeves.
    if (k.manga != k.corpo || k.padrao == 9) p.fillRect(QRectF(0, 0, 100, 100), k.manga);
    p.restore();

    // Cuffs and collar in the trim colour.
    p.setPen(QPen(k.gola, 3.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(5.6, 32.3), QPointF(15.6, 40.2));
    p.drawLine(QPointF(94.4, 32.3), QPointF(84.4, 40.2));
    QPainterPath gola;
    gola.moveTo(38, 7.5);
    gola.quadTo(44, 20, 50, 21);
    gola.quadTo(56, 20, 62, 7.5);
    p.setPen(QPen(k.gola, 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(gola);
    // Inside of the back of the collar.
    QPainterPath dentro;
    dentro.moveTo(39.5, 8.5);
    dentro.quadTo(50, 13.5, 60.5, 8.5);
    dentro.quadTo(56, 18, 50, 19);
    dentro.quadTo(44, 18, 39.5, 8.5);
    // The inside of the collar is the body colour pulled 35 percent toward black, so white
    // (250,250,250) becomes (163,163,163).
    p.fillPath(dentro, mistura(k.corpo, Qt::black, 0.35));

    // Cloth shading: light from the upper left, folds at the sides.
    p.save();
    p.setClipPath(corpo);
    // Horizontal gradient across the box: darker at both sides, a faint white highlight at 45
    // percent, so the chest reads as lit cloth.
    QLinearGradient luz(0, 0, 100, 0);
    luz.setColorAt(0.0, QColor(0, 0, 0, 70));
    luz.setColorAt(0.28, QColor(0, 0, 0, 0));
    luz.setColorAt(0.45, QColor(255, 255, 255, 40));
    luz.setColorAt(0.72, QColor(0, 0, 0, 0));
    luz.setColorAt(1.0, QColor(0, 0, 0, 80));
    p.fillRect(QRectF(0, 0, 100, 100), luz);
    QLinearGradient baixo(0, 60, 0, 100);
    baixo.setColorAt(0, QColor(0, 0, 0, 0));
    baixo.setColorAt(1, QColor(0, 0, 0, 45));
    p.fillRect(QRectF(0, 60, 100, 40), baixo);
    p.setPen(QPen(QColor(0, 0, 0, 40), 1.0));
    p.drawLine(QPointF(25, 34), QPointF(27, 60));
    p.drawLine(QPointF(75, 34), QPointF(73, 60));
    p.restore();

    // Shirts with luminance above 0.25 get an outline of their own colour 60 percent toward black;
    // darker ones get a fixed grey, because darkening near-black would leave no visible edge, so a
    // black body gets (90,90,96).
    QColor contorno = luminancia(k.corpo) > 0.25 ? mistura(k.corpo, Qt::black, 0.6) : QColor(90, 90, 96);
    p.setPen(QPen(contorno, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(corpo);
    // Ends painting before the image is returned.
    p.end();
    return img;
}

}  // namespace q12::arte
