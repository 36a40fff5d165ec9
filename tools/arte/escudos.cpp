/*
 * Draws club crests as transparent squares of side kLadoEscudo, laid out like the shirts in a 100
 * by 100 unit box. pintaescudo draws the shape, field pattern, emblem, font and colour swap from a
 * Semente seeded with its argument. It then layers a shadow and, clipped to the shield, the field,
 * a sheen and an emblem built from iniciais. The rim and gold reputation stars go on last.
 * pintaescudovazio reuses forma and letras for a grey placeholder marked with a question mark.
 */
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <utility>

#include "arte.h"

namespace q12::arte {

namespace {

// Shield outlines in a 100 x 100 box, spanning y 14..98.
QPainterPath forma(int tipo) {
    QPainterPath p;
    switch (tipo) {
        case 1:  // round badge
            p.addEllipse(QPointF(50, 56), 42, 42);
            break;
        case 2:  // flat top, square shoulders, short point
            p.moveTo(12, 14);
            p.lineTo(88, 14);
            p.lineTo(88, 70);
            p.quadTo(88, 88, 66, 90);
            p.quadTo(54, 91, 50, 98);
            p.quadTo(46, 91, 34, 90);
            p.quadTo(12, 88, 12, 70);
            p.closeSubpath();
            break;
        case 3:  // peaked top
            p.moveTo(12, 20);
            p.quadTo(32, 20, 50, 13);
            p.quadTo(68, 20, 88, 20);
            p.lineTo(88, 52);
            p.quadTo(86, 84, 50, 98);
            p.quadTo(14, 84, 12, 52);
            p.closeSubpath();
            break;
        case 4:  // notched top corners
            p.moveTo(20, 14);
            p.lineTo(80, 14);
            p.quadTo(80, 22, 89, 22);
            p.lineTo(89, 56);
            p.quadTo(87, 86, 50, 98);
            p.quadTo(13, 86, 11, 56);
            p.lineTo(11, 22);
            p.quadTo(20, 22, 20, 14);
            p.closeSubpath();
            break;
        case 5:  // oval
            p.addEllipse(QPointF(50, 56), 36, 42);
            break;
        case 6:  // rounded square
            p.addRoundedRect(QRectF(13, 17, 74, 78), 16, 16);
            break;
        // Tipo 0 and any value the other cases miss land here; pintaescudovazio asks for it with
        // 0.
        default:  // classic heater
            p.moveTo(12, 14);
            p.lineTo(88, 14);
            p.lineTo(88, 48);
            p.cubicTo(88, 76, 66, 90, 50, 98);
            p.cubicTo(34, 90, 12, 76, 12, 48);
            p.closeSubpath();
            break;
    }
    return p;
}

// Fills the whole box in a and paints the figures in b without keeping to the shield, leaving the
// caller's clip to trim them: pales sit at x 21, 39, 57, 75 and 93, the last running to 102, and
// the chevron reaches y 104.
void campo(QPainter& p, int padrao, const QColor& a, const QColor& b) {
    p.fillRect(QRectF(0, 0, 100, 100), a);
    p.setPen(Qt::NoPen);
    p.setBrush(b);
    switch (padrao) {
        case 1:  // pales
            for (int x = 21; x < 100; x += 18) p.drawRect(QRectF(x, 0, 9, 100));
            break;
        case 2:  // fess
            p.drawRect(QRectF(0, 44, 100, 20));
            break;
        case 3: {  // bend
            QPainterPath s;
            s.moveTo(0, 10);
            s.lineTo(16, 0);
            s.lineTo(100, 84);
            s.lineTo(84, 100);
            s.closeSubpath();
            p.drawPath(s);
            break;
        }
        case 4:  // quarterly
            p.drawRect(QRectF(50, 0, 50, 56));
            p.drawRect(QRectF(0, 56, 50, 44));
            break;
        case 5:  // per pale
            p.drawRect(QRectF(50, 0, 50, 100));
            break;
        case 6: {  // chevron
            QPainterPath s;
            s.moveTo(0, 86);
            s.lineTo(50, 46);
            s.lineTo(100, 86);
            s.lineTo(100, 104);
            s.lineTo(50, 64);
            s.lineTo(0, 104);
            s.closeSubpath();
            p.drawPath(s);
            break;
        }
        case 7:  // chief
            p.drawRect(QRectF(0, 0, 100, 34));
            break;
        default:
            break;
    }
}

// Ten points alternate between radius r and 0.42 r, 36 degrees apart, starting straight up, giving
// a five-pointed star with one point at the top.
QPainterPath estrela(QPointF c, double r) {
    QPainterPath s;
    for (int i = 0; i < 10; ++i) {
        double ang = -M_PI / 2 + i * M_PI / 5;
        double rr = (i % 2) ? r * 0.42 : r;
        QPointF q(c.x() + rr * std::cos(ang), c.y() + rr * std::sin(ang));
        if (i == 0) s.moveTo(q); else s.lineTo(q);
    }
    s.closeSubpath();
    return s;
}

// Letters as a path fitted into a box, so they can be outlined.
QPainterPath letras(const QString& txt, const QRectF& caixa, int familia) {
    QFont f(familia == 0 ? QStringLiteral("DejaVu Sans") : QStringLiteral("DejaVu Serif"));
    // Text is laid out at a fixed 100 px and scaled afterwards, so no font size has to be searched
    // for.
    f.setPixelSize(100);
    f.setBold(true);
    QPainterPath t;
    t.addText(0, 0, f, txt);
    QRectF b = t.boundingRect();
    // Text with no outline has an empty bounding box; returning here keeps the scale below from
    // dividing by a zero width or height.
    if (b.isEmpty()) return t;
    // One scale, limited by the tighter axis, keeps letter proportions: a 150 by 72 text bound in
    // a 38 by 20 box gives k = min(0.253, 0.278) = 0.253, filling the width at about 18 tall.
    double k = std::min(caixa.width() / b.width(), caixa.height() / b.height());
    // Qt applies the last translate first: the text is centred on the origin, scaled, then moved
    // to the box centre.
    QTransform m;
    m.translate(caixa.center().x(), caixa.center().y());
    m.scale(k, k);
    m.translate(-b.center().x(), -b.center().y());
    return m.map(t);
}

// A white disc edged in linha, with a dark pentagon at 0.38 r and five spokes from its corners to
// 0.92 r; pen widths scale with r, so the ball keeps its look at any size.
void bola(QPainter& p, QPointF c, double r, const QColor& linha) {
    p.setPen(QPen(linha, r * 0.09));
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 34));
    QPainterPath pent;
    for (int i = 0; i < 5; ++i) {
        double ang = -M_PI / 2 + i * 2 * M_PI / 5;
        QPointF q(c.x() + r * 0.38 * std::cos(ang), c.y() + r * 0.38 * std::sin(ang));
        if (i == 0) pent.moveTo(q); else pent.lineTo(q);
    }
    pent.closeSubpath();
    p.drawPath(pent);
    p.setPen(QPen(QColor(30, 30, 34), r * 0.08));
    for (int i = 0; i < 5; ++i) {
        double ang = -M_PI / 2 + i * 2 * M_PI / 5;
        p.drawLine(QPointF(c.x() + r * 0.38 * std::cos(ang), c.y() + r * 0.38 * std::sin(ang)),
                   QPointF(c.x() + r * 0.92 * std::cos(ang), c.y() + r * 0.92 * std::sin(ang)));
    }
}

}  // namespace

QString iniciais(const QString& nome) {
    static const QStringList kLigacoes = {"de", "do", "da", "dos", "das", "e", "y", "del", "la", "el", "di", "van", "von", "of", "the"};
    QString s;
    // SkipEmptyParts leaves no empty word, which makes w.at(0) below valid.
    const QStringList palavras = nome.split(QRegularExpression(QStringLiteral("[\\s\\-./]+")), Qt::SkipEmptyParts);
    for (const QString& w : palavras) {
        // Connector words are skipped in any letter case, but not when the name has only one word,
        // so "de" alone still gives "D".
        if (kLigacoes.contains(w.toLower()) && palavras.size() > 1) continue;
        // Words of two or three upper-case characters that start with a letter are kept whole:
        // "Vila Nova FC" gives V, N and FC, cut to "VNF".
        bool sigla = w.size() <= 3 && w.size() >= 2 && w == w.toUpper() && w.at(0).isLetter();
        if (sigla) s += w;
        else if (w.at(0).isLetterOrNumber()) s += w.at(0).toUpper();
    }
    // A name made only of separators, such as "--", yields no words and falls back to its first
    // character, "-"; an empty name returns an empty string.
    if (s.isEmpty() && !nome.isEmpty()) s = nome.left(1).toUpper();
    return s.left(3);
}

QImage pintaescudo(const QString& nome, const Cores& c, int reputacao, uint64_t semente) {
    Semente r(semente);
    const int tipo = r.ate(7);
    const int padrao = r.ate(8);
    const int emblema = r.ate(4);  // 0 letters, 1 letters in a disc, 2 star over letters, 3 ball
    const int familia = r.ate(3) == 0 ? 1 : 0;
    const bool inverte = r.ate(4) == 0;
    const QColor a = inverte ? c.secundaria : c.primaria;
    const QColor b = inverte ? c.primaria : c.secundaria;
    // Reputation 5 or more earns three stars, 4 earns two, 3 earns one, anything lower none.
    const int estrelas = reputacao >= 5 ? 3 : reputacao == 4 ? 2 : reputacao == 3 ? 1 : 0;

    QImage img(kLadoEscudo, kLadoEscudo, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kLadoEscudo / 100.0, kLadoEscudo / 100.0);
    // Without stars the top strip stays empty, so the whole crest moves up 6 units to use it.
    if (estrelas == 0) p.translate(0, -6);

    const QPainterPath escudo = forma(tipo);
    p.save();
    p.translate(1.0, 1.6);
    p.fillPath(escudo, QColor(0, 0, 0, 70));
    p.restore();

    p.save();
    p.setClipPath(escudo);
    campo(p, padrao, a, b);
    // Gentle sheen, strongest at the upper left.
    QRadialGradient brilho(QPointF(34, 30), 70);
    brilho.setColorAt(0, QColor(255, 255, 255, 60));
    brilho.setColorAt(0.6, QColor(255, 255, 255, 0));
    brilho.setColorAt(1, QColor(0, 0, 0, 50));
    p.fillRect(QRectF(0, 0, 100, 100), brilho);

    // The charge: where the field is busy it sits on a disc so it stays legible.
    const bool disco = emblema == 1 || emblema == 3 || (padrao != 0 && padrao != 7 && padrao != 2);
    const QString txt = iniciais(nome);
    // On the chief field the charge drops 5 units, further from the band across the top.
    const QPointF centro(50, padrao == 7 ? 62 : 57);
    QColor fundoletra = a, corletra = b;
    if (padrao == 2 && !disco) std::swap(fundoletra, corletra);  // the letters sit on the band
    if (disco) {
        const double raio = emblema == 3 ? 27 : 24;
        p.setPen(QPen(b, 3));
        p.setBrush(a);
        p.drawEllipse(centro, raio, raio);
    }
    // Hue alone does not read at list size (red on blue): letters need light against dark.
    if (distancia(corletra, fundoletra) < 0.25 || std::abs(luminancia(corletra) - luminancia(fundoletra)) < 0.28)
        corletra = contraste(fundoletra);
    // Light letters get a translucent dark outline, dark letters a translucent light one.
    QColor contorno = luminancia(corletra) > 0.5 ? QColor(0, 0, 0, 110) : QColor(255, 255, 255, 90);
    // The outline is stroked first and the fill painted over it, so only the outer half of the 1.6
    // pen shows, as a halo.
    auto escreve = [&](const QRectF& caixa) {
        QPainterPath t = letras(txt, caixa, familia);
        p.setPen(QPen(contorno, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(t);
        p.setPen(Qt::NoPen);
        p.setBrush(corletra);
        p.drawPath(t);
    };
    // Box width follows the letter count (38 for three or more, 32 for two, 22 for one); letras
    // then fits the text to whichever axis is tighter.
    const double larg = txt.size() >= 3 ? 38 : txt.size() == 2 ? 32 : 22;
    if (emblema == 3) {
        // The ball sits 7 units above the centre with radius 12, with an 11-high line of letters
        // below it, all inside the 27-unit disc.
        bola(p, QPointF(centro.x(), centro.y() - 7), 12, b);
        escreve(QRectF(centro.x() - larg / 2, centro.y() + 8, larg, 11));
    } else if (emblema == 2) {
        p.setPen(QPen(contorno, 1.2));
        p.setBrush(corletra);
        p.drawPath(estrela(QPointF(centro.x(), centro.y() - 11), 8));
        escreve(QRectF(centro.x() - larg / 2, centro.y() - 1, larg, 15));
    } else {
        escreve(QRectF(centro.x() - larg / 2, centro.y() - 10, larg, 20));
    }
    // Restoring drops the shield clip, so the rim pen shows at full width, half of it outside the
    // shape.
    p.restore();

    // Rim in the second colour with a fine dark edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(b, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(escudo);
    // The fine dark line runs along the middle of the 5-wide rim.
    p.setPen(QPen(QColor(20, 20, 24, 200), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(escudo);

    // Stars for the famous: gold, above the shield.
    for (int i = 0; i < estrelas; ++i) {
        // Stars are 13 apart and centred on x 50: three land at 37, 50 and 63, two at 43.5 and
        // 56.5.
        double x = 50 + (i - (estrelas - 1) / 2.0) * 13;
        p.setPen(QPen(QColor(120, 80, 0), 0.9));
        p.setBrush(QColor(246, 196, 40));
        p.drawPath(estrela(QPointF(x, 7), 5.6));
    }
    p.end();
    return img;
}

QImage pintaescudovazio() {
    QImage img(kLadoEscudo, kLadoEscudo, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kLadoEscudo / 100.0, kLadoEscudo / 100.0);
    // The same 6-unit lift as a crest without stars, so the placeholder lines up with real crests.
    p.translate(0, -6);
    QPainterPath e = forma(0);
    p.fillPath(e, QColor(214, 214, 218));
    p.setPen(QPen(QColor(150, 150, 156), 4, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(e);
    QPainterPath t = letras(QStringLiteral("?"), QRectF(36, 36, 28, 40), 0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 156));
    p.drawPath(t);
    p.end();
    return img;
}

}  // namespace q12::arte
