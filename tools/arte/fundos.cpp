// Backgrounds: the title screen's stadium at night, and two quiet textures
// that tile seamlessly (screens tile them from the top left corner).
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "arte.h"

namespace q12::arte {

namespace {

// Every texture is 1024 by 768 pixels. That is four and three times the 256-pixel period of Ruido,
// so a tiled copy starts exactly where the previous one ends.
constexpr int kW = 1024, kH = 768;

// Value noise that repeats every `periodo` pixels, so the textures tile.
struct Ruido {
    // A 64 by 64 lattice of random values. An octave with cell size celula reads only a p by p
    // corner of it, where p = 256 / celula. So celula must be at least 4; at 4, p is exactly 64.
    static constexpr int kGrade = 64;
    float v[kGrade][kGrade];
    // Fills every lattice value, row by row, from one Semente stream seeded with `semente`.
    explicit Ruido(uint64_t semente) {
        Semente r(semente);
        for (auto& linha : v)
            for (float& x : linha) x = static_cast<float>(r.real());
    }
    // Bilinear interpolation between the four lattice points around (x, y) / celula. The weights
    // are smoothed so that the slope is zero on lattice lines, which keeps grid creases from
    // showing.
    float em(double x, double y, int celula) const {
        // The grid repeats every kGrade cells; celula * kGrade divides 256.
        double fx = x / celula, fy = y / celula;
        int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
        double tx = fx - x0, ty = fy - y0;
        // Smoothstep 3t² − 2t³. It maps 0 to 0 and 1 to 1 with zero slope at both ends; for
        // example 0.5 stays 0.5 and 0.25 becomes 0.156.
        tx = tx * tx * (3 - 2 * tx);
        ty = ty * ty * (3 - 2 * ty);
        int p = 256 / celula;
        // Wrapping lattice indices by p makes each octave repeat every p * celula = 256 pixels.
        // The double modulo keeps negative indices in 0..p−1; for example i = −1 with p = 4 gives
        // 3.
        auto at = [&](int i, int j) { return v[((j % p) + p) % p][((i % p) + p) % p]; };
        double a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
        double b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
        return static_cast<float>(a + (b - a) * ty);
    }
    float fractal(double x, double y) const {
        // A weighted average of three octaves, with weights summing to 1. The broad 64-pixel
        // features dominate and the 16- and 4-pixel ones add detail.
        return 0.5f * em(x, y, 64) + 0.3f * em(x, y, 16) + 0.2f * em(x, y, 4);
    }
};

// Rounds to the nearest integer, then clamps to a colour channel. For example 257.6 gives 255, and
// −1.4 rounds to −1 and then clamps to 0.
int limita(double x) { return std::clamp(static_cast<int>(std::lround(x)), 0, 255); }

QImage estadio() {
    QImage img(kW, kH, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // horizonte ends the sky gradient and gramado is the top edge of the pitch. The boards, crowd
    // limit and pitch bands are all placed relative to these two values.
    const double horizonte = 300, gramado = 430;

    // Night sky.
    QLinearGradient ceu(0, 0, 0, horizonte);
    ceu.setColorAt(0, QColor(8, 14, 32));
    ceu.setColorAt(1, QColor(28, 46, 78));
    // The sky is painted first and runs past the horizon. The bowl drawn next covers its lower
    // part, so sky remains only above the bowl's curved rim.
    p.fillRect(QRectF(0, 0, kW, horizonte + 2), ceu);

    // Stands: a dark bowl with a faint crowd, tiers getting larger toward us.
    QLinearGradient arq(0, 200, 0, gramado);
    arq.setColorAt(0, QColor(26, 30, 42));
    arq.setColorAt(1, QColor(40, 42, 52));
    QPainterPath bowl;
    bowl.moveTo(0, 170);
    // The quadratic curve sags to y = 203 at the centre, halfway from the end points at 170 to the
    // control point at 236. The bowl reaches 4 px below gramado, so no gap shows above the pitch.
    bowl.quadTo(kW / 2.0, 236, kW, 170);
    bowl.lineTo(kW, gramado + 4);
    bowl.lineTo(0, gramado + 4);
    bowl.closeSubpath();
    p.fillPath(bowl, arq);
    Semente r(2012);
    p.setPen(Qt::NoPen);
    static const QColor kTorcida[] = {QColor(150, 40, 40), QColor(220, 220, 220), QColor(40, 70, 150),
                                      QColor(210, 180, 40), QColor(40, 120, 60), QColor(90, 90, 100)};
    for (int i = 0; i < 9000; ++i) {
        double x = r.real() * kW;
        // A parabola across the width places the top of the crowd. It is 170 + 0 + 8 = 178 at x =
        // 0 or 1024, and 170 + 66 + 8 = 244 at the centre.
        double topo = 170 + 66 * (1 - std::pow((x - kW / 2.0) / (kW / 2.0), 2)) + 8;
        // Dots fall between topo and 416, which is 14 px above the pitch, where the advertising
        // boards start.
        double y = topo + r.real() * (gramado - 14 - topo);
        // Depth runs from 0 at the top of the crowd toward 1 near the boards, and nearer dots are
        // larger and more opaque. For example, x = 512 and y = 416 give 172 / 186 ≈ 0.92, an alpha
        // of 38 + 36 = 74 and a radius of about 2.0.
        double prof = (y - topo) / (gramado - topo);
        QColor c = kTorcida[r.ate(6)];
        c.setAlpha(38 + static_cast<int>(40 * prof));
        double raio = 0.8 + prof * 1.3;
        p.setBrush(c);
        p.drawEllipse(QPointF(x, y), raio, raio);
    }
    // Tier lines and the roof's edge.
    for (int i = 0; i < 6; ++i) {
        // The line heights for i = 0..5 are 250, 267, 294, 331, 378 and 435. The quadratic term
        // makes the gaps grow toward the viewer.
        double y = 250 + i * i * 5.0 + i * 12;
        p.setPen(QPen(QColor(0, 0, 0, 60), 1.2));
        p.drawLine(QPointF(0, y), QPointF(kW, y));
    }
    p.setPen(QPen(QColor(70, 78, 96), 5));
    p.setBrush(Qt::NoBrush);
    QPainterPath teto;
    teto.moveTo(0, 168);
    teto.quadTo(kW / 2.0, 234, kW, 168);
    p.drawPath(teto);
    // Advertising boards along the far touchline.
    QLinearGradient placa(0, 0, kW, 0);
    placa.setColorAt(0, QColor(20, 60, 120));
    placa.setColorAt(0.5, QColor(30, 90, 160));
    placa.setColorAt(1, QColor(20, 60, 120));
    // The boards fill the 14 rows directly above the pitch, where the crowd dots stop.
    p.fillRect(QRectF(0, gramado - 14, kW, 14), placa);
    p.fillRect(QRectF(0, gramado - 14, kW, 2), QColor(255, 255, 255, 60));

    // The pitch in perspective: mowing bands widen toward the viewer.
    const int faixas = 12;
    for (int i = 0; i < faixas; ++i) {
        // Band edges follow (i / 12)^1.5 of the 338-pixel pitch height. The first band is about 8
        // px tall and the last about 41 px.
        double a = gramado + (kH - gramado) * std::pow(static_cast<double>(i) / faixas, 1.5);
        double b = gramado + (kH - gramado) * std::pow(static_cast<double>(i + 1) / faixas, 1.5);
        // The extra pixel overlaps the next band, so fractional edges leave no seam of background
        // between stripes.
        p.fillRect(QRectF(0, a, kW, b - a + 1), i % 2 ? QColor(44, 118, 52) : QColor(52, 132, 60));
    }
    // Touchline, halfway line, centre circle.
    QPen giz(QColor(235, 240, 235, 170), 2.2);
    p.setPen(giz);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0, gramado + 6), QPointF(kW, gramado + 6));
    giz.setWidthF(3.0);
    p.setPen(giz);
    p.drawLine(QPointF(kW / 2.0, gramado + 6), QPointF(kW / 2.0, kH));
    giz.setWidthF(2.8);
    p.setPen(giz);
    // The centre circle is drawn as a flat 190 by 62 ellipse, which reads as a circle on the
    // receding pitch.
    p.drawEllipse(QPointF(kW / 2.0, 560), 190, 62);
    p.setBrush(QColor(235, 240, 235, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(kW / 2.0, 560), 5, 2.5);

    // Floodlights: towers in the corners with a warm haze.
    for (int lado = 0; lado < 2; ++lado) {
        double x = lado == 0 ? 110 : kW - 110;
        p.setPen(QPen(QColor(30, 34, 44), 6));
        // The pole runs from the lamp housing at y = 80 down to y = 232, ending 18 px further
        // toward the image edge on each side.
        p.drawLine(QPointF(x, 80), QPointF(x + (lado ? 18 : -18), 232));
        QRadialGradient halo(QPointF(x, 60), 330);
        halo.setColorAt(0, QColor(255, 248, 220, 150));
        halo.setColorAt(0.15, QColor(255, 240, 200, 60));
        halo.setColorAt(1, QColor(255, 240, 200, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        // A warm haze of radius 330 around the housing. Most of its alpha sits in the inner 15
        // percent, so it fades out well before the rim.
        p.drawEllipse(QPointF(x, 60), 330, 330);
        p.setBrush(QColor(40, 44, 56));
        p.drawRoundedRect(QRectF(x - 44, 40, 88, 40), 4, 4);
        // Eight lamps in a 4 by 2 grid, 22 px apart across and 18 px down, sitting inside the 88
        // by 40 housing.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 2; ++j) {
                p.setBrush(QColor(255, 252, 235));
                p.drawEllipse(QPointF(x - 33 + i * 22, 51 + j * 18), 7, 6);
            }
    }
    // Light pooling on the grass, and a vignette that keeps the middle calm.
    QRadialGradient luz(QPointF(kW / 2.0, 620), 600);
    luz.setColorAt(0, QColor(255, 255, 230, 30));
    luz.setColorAt(1, QColor(255, 255, 230, 0));
    // The pool of light is restricted to the pitch rows, so it does not brighten the stands.
    p.fillRect(QRectF(0, gramado, kW, kH - gramado), luz);
    QRadialGradient vinheta(QPointF(kW / 2.0, kH / 2.0), 720);
    vinheta.setColorAt(0, QColor(0, 0, 0, 40));
    vinheta.setColorAt(0.6, QColor(0, 0, 0, 70));
    vinheta.setColorAt(1, QColor(0, 0, 0, 170));
    // The vignette darkens from alpha 40 at the centre to 170 at a 720-pixel radius, which reaches
    // past the image corners.
    p.fillRect(QRectF(0, 0, kW, kH), vinheta);
    // The lamps themselves shine through the vignette.
    for (int lado = 0; lado < 2; ++lado) {
        double x = lado == 0 ? 110 : kW - 110;
        QRadialGradient brilho(QPointF(x, 60), 150);
        brilho.setColorAt(0, QColor(255, 250, 230, 120));
        brilho.setColorAt(0.35, QColor(255, 245, 220, 40));
        brilho.setColorAt(1, QColor(255, 245, 220, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(brilho);
        p.drawEllipse(QPointF(x, 60), 150, 150);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 2; ++j) {
                p.setBrush(QColor(255, 253, 240));
                p.drawEllipse(QPointF(x - 33 + i * 22, 51 + j * 18), 6, 5);
            }
    }
    // The painter must end before the loop below writes pixels through scanLine.
    p.end();

    // Film grain, faint, so the gradients do not band.
    Semente g(7);
    for (int y = 0; y < kH; ++y) {
        // In Format_RGB32 each row is a run of 32-bit QRgb words with alpha fixed at 0xFF, so
        // pixels can be read and written in place.
        auto* linha = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kW; ++x) {
            // d lies in −3..3 and is added equally to all three channels. The grain changes
            // brightness only, without tinting, and limita keeps the sums inside 0..255.
            int d = static_cast<int>(g.proximo() % 7) - 3;
            QRgb c = linha[x];
            linha[x] = qRgb(limita(qRed(c) + d), limita(qGreen(c) + d), limita(qBlue(c) + d));
        }
    }
    return img;
}

// Grass: vertical mowing stripes 64 px wide (16 across, so the ends meet).
QImage grama() {
    QImage img(kW, kH, QImage::Format_RGB32);
    Ruido n(21);
    for (int y = 0; y < kH; ++y) {
        auto* linha = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kW; ++x) {
            // Stripe parity comes from x / 64. There are 16 stripes across, so x = 0 and the next
            // tile's x = 1024 both fall on an even stripe.
            double faixa = ((x / 64) % 2) ? 1.0 : 0.9;
            double v = n.fractal(x, y);
            // Scaling x by 7 and y by 1/3 stretches the finest octave into tall, thin streaks.
            // 1024 × 7 / 256 = 28 whole periods across and 768 / 3 = 256 is one period down, so
            // the texture still tiles.
            double fio = n.em(x * 7.0, y / 3.0, 4);  // blades: streaks along the mowing
            // Brightness k sits around 0.82 to 1.08 times the stripe factor, which scales a base
            // green of (34, 96, 40).
            double k = faixa * (0.82 + 0.2 * v + 0.06 * fio);
            linha[x] = qRgb(limita(34 * k), limita(96 * k), limita(40 * k));
        }
    }
    return img;
}

// Slate: a dark, faintly woven board for the load screen.
QImage lousa() {
    QImage img(kW, kH, QImage::Format_RGB32);
    Ruido n(33);
    for (int y = 0; y < kH; ++y) {
        auto* linha = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kW; ++x) {
            double v = n.fractal(x, y);
            // Two diagonal 8-pixel checkerboards are XORed into a weave. Shifting x by 1024 or y
            // by 768 changes (x ± y) / 8 by 128 or 96, both even, so the weave tiles. Adding 1024
            // keeps x − y non-negative because y < 768.
            double trama = ((((x + y) / 8) % 2) ^ (((x - y + 1024) / 8) % 2)) ? 1.0 : 0.96;
            // Noise sets brightness between 0.85 and 1.1 of the base slate blue; the weave then
            // dims alternate cells by 4 percent.
            double k = (0.85 + 0.25 * v) * trama;
            linha[x] = qRgb(limita(22 * k), limita(40 * k), limita(58 * k));
        }
    }
    return img;
}

}  // namespace

// Selects a background by number: 2 is grass, 3 is slate, and any other value, including the 1
// passed by main, is the stadium.
QImage pintafundo(int qual) {
    switch (qual) {
        case 2: return grama();
        case 3: return lousa();
        default: return estadio();
    }
}

}  // namespace q12::arte
