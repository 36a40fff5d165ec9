/*
 * Draws the match-event icons and a default shirt with QPainter paths, without image files.
 * iconeevento paints a named icon through pinta into a transparent square scaled from a 100-unit
 * box. It caches the result in QPixmapCache under the name and size. An unknown name or a
 * non-positive size gives a null pixmap. camisapadrao draws its shirt once into a static image and
 * converts it to a pixmap on each call.
 */
#include "ui/icones.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <cmath>

namespace q12::ui {

namespace {

// Icons are drawn in a 100 x 100 box and scaled.
void bola(QPainter& p, QPointF c, double r) {
    // The outline width grows with the radius: 10% of r, so 4.4 units for the icons' r of 44.
    p.setPen(QPen(QColor(30, 30, 34), r * 0.1));
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(c, r, r);
    QPainterPath pent;
    // The pentagon's five corners lie on a circle of 0.4 r. They start straight up (-π/2) and step
    // 72° at a time.
    for (int i = 0; i < 5; ++i) {
        double a = -M_PI / 2 + i * 2 * M_PI / 5;
        QPointF q(c.x() + r * 0.4 * std::cos(a), c.y() + r * 0.4 * std::sin(a));
        if (i == 0) pent.moveTo(q); else pent.lineTo(q);
    }
    pent.closeSubpath();
    p.setBrush(QColor(30, 30, 34));
    p.setPen(Qt::NoPen);
    p.drawPath(pent);
    p.setPen(QPen(QColor(30, 30, 34), r * 0.09));
    // Draws a seam from each pentagon corner out to 0.95 r, just inside the ball's outline.
    for (int i = 0; i < 5; ++i) {
        double a = -M_PI / 2 + i * 2 * M_PI / 5;
        p.drawLine(QPointF(c.x() + r * 0.4 * std::cos(a), c.y() + r * 0.4 * std::sin(a)),
                   QPointF(c.x() + r * 0.95 * std::cos(a), c.y() + r * 0.95 * std::sin(a)));
    }
}

void cartao(QPainter& p, const QColor& cor, QPointF centro, double giro) {
    // save/restore keeps this card's translate and rotate from carrying over to the next card
    // drawn.
    p.save();
    p.translate(centro);
    p.rotate(giro);
    p.setPen(QPen(cor.darker(170), 3));
    p.setBrush(cor);
    p.drawRoundedRect(QRectF(-27, -38, 54, 76), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    // A translucent white strip on the card's left side, drawn at alpha 70.
    p.drawRoundedRect(QRectF(-23, -34, 16, 68), 4, 4);
    p.restore();
}

void seta(QPainter& p, const QColor& cor, double x, bool sobe) {
    QPainterPath s;
    // The arrow runs from y 10 to y 90 and is 44 wide at the head, with a shaft 18 wide. meio is
    // 42 when it points up and 58 when it points down, so the head's base is 32 units from the tip
    // either way.
    const double topo = 10, base = 90, meio = sobe ? 42 : 58;
    if (sobe) {
        s.moveTo(x, topo);
        s.lineTo(x + 22, meio);
        s.lineTo(x + 9, meio);
        s.lineTo(x + 9, base);
        s.lineTo(x - 9, base);
        s.lineTo(x - 9, meio);
        s.lineTo(x - 22, meio);
    } else {
        s.moveTo(x, base);
        s.lineTo(x + 22, meio);
        s.lineTo(x + 9, meio);
        s.lineTo(x + 9, topo);
        s.lineTo(x - 9, topo);
        s.lineTo(x - 9, meio);
        s.lineTo(x - 22, meio);
    }
    s.closeSubpath();
    p.setPen(QPen(cor.darker(160), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(cor);
    p.drawPath(s);
}

// Returns false for a name it does not know, which leaves the image fully transparent.
bool pinta(QPainter& p, const QString& nome) {
    if (nome == QLatin1String("i_gol")) {
        bola(p, QPointF(50, 50), 44);
    } else if (nome == QLatin1String("i_golv")) {
        // Against us: the ball behind a red bar.
        bola(p, QPointF(50, 50), 44);
        p.setPen(QPen(QColor(210, 30, 30), 12, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18, 82), QPointF(82, 18));
    } else if (nome == QLatin1String("i_ca")) {
        cartao(p, QColor(250, 210, 20), QPointF(50, 50), 8);
    } else if (nome == QLatin1String("i_cv")) {
        cartao(p, QColor(215, 30, 30), QPointF(50, 50), 8);
    } else if (nome == QLatin1String("i_cacv")) {
        cartao(p, QColor(250, 210, 20), QPointF(38, 46), -10);
        cartao(p, QColor(215, 30, 30), QPointF(62, 54), 12);
    } else if (nome == QLatin1String("i_ct")) {
        p.setPen(QPen(QColor(200, 30, 30), 5));
        p.setBrush(QColor(252, 252, 252));
        p.drawEllipse(QPointF(50, 50), 44, 44);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 30, 30));
        p.drawRect(QRectF(39, 20, 22, 60));
        p.drawRect(QRectF(20, 39, 60, 22));
    } else if (nome == QLatin1String("i_sub")) {
        // Green arrow up on the left, red arrow down on the right.
        seta(p, QColor(40, 180, 60), 30, true);
        seta(p, QColor(220, 50, 40), 70, false);
    } else {
        return false;
    }
    return true;
}

}  // namespace

QPixmap iconeevento(const QString& nome, int tamanho) {
    // QPixmapCache, not a static: pixmaps must not outlive the application.
    if (tamanho <= 0) return {};
    // The key includes the size, as in "q12icone:i_gol@24", so each size is cached on its own.
    const QString chave = QLatin1String("q12icone:") + nome + QLatin1Char('@') + QString::number(tamanho);
    QPixmap px;
    if (QPixmapCache::find(chave, &px)) return px;
    QImage img(tamanho, tamanho, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 100-unit drawing box onto the pixmap. For tamanho 24 the scale is 0.24.
    p.scale(tamanho / 100.0, tamanho / 100.0);
    const bool conhecido = pinta(p, nome);
    // The painter must end before the image is converted or returned.
    p.end();
    // Unknown names are not cached, so each request for one paints again and returns null again.
    if (!conhecido) return {};
    px = QPixmap::fromImage(img);
    QPixmapCache::insert(chave, px);
    return px;
}

QPixmap camisapadrao() {
    // Built once, on the first call. Scaling by 0.96 maps the 100-unit drawing onto the 96-pixel
    // image.
    static const QImage imagem = [] {
        QImage img(96, 96, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(0.96, 0.96);
        QPainterPath c;
        c.moveTo(38, 7);
        c.quadTo(50, 13, 62, 7);
        c.lineTo(79, 11);
        c.quadTo(88, 16, 96, 31);
        c.lineTo(84, 41);
        c.lineTo(76, 34);
        c.quadTo(75, 62, 77, 93);
        c.quadTo(50, 97, 23, 93);
        c.quadTo(25, 62, 24, 34);
        c.lineTo(16, 41);
        c.lineTo(4, 31);
        c.quadTo(12, 16, 21, 11);
        c.closeSubpath();
        // A horizontal gradient that is lightest near the middle (0.45), which shades the shirt's
        // sides.
        QLinearGradient luz(0, 0, 100, 0);
        luz.setColorAt(0, QColor(200, 202, 208));
        luz.setColorAt(0.45, QColor(244, 245, 248));
        luz.setColorAt(1, QColor(190, 192, 198));
        p.fillPath(c, luz);
        QPainterPath gola;
        gola.moveTo(38, 7.5);
        gola.quadTo(44, 20, 50, 21);
        gola.quadTo(56, 20, 62, 7.5);
        p.setPen(QPen(QColor(120, 124, 132), 3.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(gola);
        p.setPen(QPen(QColor(110, 112, 120), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(c);
        p.end();
        return img;
    }();
    return QPixmap::fromImage(imagem);
}

}  // namespace q12::ui
