/*
 * Draws the line-up pitch and turns mouse gestures on it into signals. poeCamisas stores eighteen
 * shirts with their names, and all geometry comes from retanguloCamisa: pitch shirts 0..10 sit on
 * the spot of their position code via pontoCodigo, and bench shirts 11..17 sit in seven equal
 * slots of the bottom strip. paintEvent, the tooltip, camisaEm and the drop handling all reuse
 * that geometry, so a layout change moves drawing and hit-testing together. A drag carries either
 * a player id or a shirt index, and dropEvent only emits a signal; the owning screen applies the
 * change and calls poeCamisas again.
 */
#include "ui/tela_escalacao_campo.h"

#include <QApplication>
#include <algorithm>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QHelpEvent>
#include <QPainterPath>
#include <QToolTip>

#include "data/estado.h"
#include "match/escalacao.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {
// Spot of each code on a pitch drawn with our goal at the bottom and the
// left flank (own zones 3, 6, 9, 12) on the left; fractions of the pitch.
constexpr float kPontos[26][2] = {
    {0.50f, 0.50f},
    {0.50f, 0.90f},                                                  // 1
    {0.11f, 0.68f},                                                  // 2
    {0.33f, 0.77f}, {0.50f, 0.77f}, {0.67f, 0.77f},                  // 3..5
    {0.36f, 0.64f}, {0.50f, 0.64f}, {0.64f, 0.64f},                  // 6..8
    {0.89f, 0.68f},                                                  // 9
    {0.11f, 0.45f},                                                  // 10
    {0.31f, 0.51f}, {0.50f, 0.51f}, {0.69f, 0.51f},                  // 11..13
    {0.31f, 0.38f}, {0.50f, 0.38f}, {0.69f, 0.38f},                  // 14..16
    {0.89f, 0.45f},                                                  // 17
    {0.12f, 0.18f},                                                  // 18
    {0.32f, 0.25f}, {0.50f, 0.25f}, {0.68f, 0.25f},                  // 19..21
    {0.30f, 0.12f}, {0.50f, 0.11f}, {0.70f, 0.12f},                  // 22..24
    {0.88f, 0.18f},                                                  // 25
};
// Rows sit far enough apart, and labels are narrow enough, that the shirts
// of any formation never meet on the smallest pitch the screens give.
constexpr int kLargCamisa = 34;
constexpr int kAltBanco = 74;
constexpr int kLargRotulo = 52;

// Ids of 0, below 0 or past the end of the players vector give an empty string, so an empty bench
// shirt draws no name.
QString nomecurto(int p) {
    const auto& js = carreira().jogadores;
    if (p <= 0 || static_cast<size_t>(p) >= js.size()) return {};
    QString n = qs(js[static_cast<size_t>(p)].nome).trimmed();
    // The surname reads best under a small shirt.
    const int i = n.lastIndexOf(' ');
    return i > 0 ? n.mid(i + 1) : n;
}
// Takes the font by value and returns the copy; painting and elision both use it, so the measured
// width matches the drawn text.
QFont fonterotulo(QFont f) {
    f.setPointSizeF(7.5);
    return f;
}
}  // namespace

// Every point of the outline is a fraction of the side, so the same shape scales to any largura;
// the transparent fill leaves only the shirt visible, outlined in the text colour.
QPixmap camisaPadrao(QColor fundo, QColor texto, int largura) {
    QPixmap pm(largura, largura);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const float w = static_cast<float>(largura);
    QPainterPath c;
    c.moveTo(w * 0.30f, w * 0.05f);
    c.lineTo(w * 0.05f, w * 0.22f);
    c.lineTo(w * 0.15f, w * 0.42f);
    c.lineTo(w * 0.25f, w * 0.36f);
    c.lineTo(w * 0.25f, w * 0.95f);
    c.lineTo(w * 0.75f, w * 0.95f);
    c.lineTo(w * 0.75f, w * 0.36f);
    c.lineTo(w * 0.85f, w * 0.42f);
    c.lineTo(w * 0.95f, w * 0.22f);
    c.lineTo(w * 0.70f, w * 0.05f);
    c.lineTo(w * 0.58f, w * 0.12f);
    c.lineTo(w * 0.42f, w * 0.12f);
    c.closeSubpath();
    p.setPen(QPen(texto, 1.5));
    p.setBrush(fundo);
    p.drawPath(c);
    return pm;
}

Campo::Campo(QWidget* pai) : QWidget(pai) {
    setAcceptDrops(true);
    setMinimumSize(320, 480);
}

// The eleven starters are named together by nomesdascamisas, which lets it tell apart players who
// would share a name; bench shirts only get the surname from nomecurto.
void Campo::poeCamisas(const std::array<CamisaCampo, 18>& c) {
    camisas_ = c;
    std::array<int32_t, 11> onze{};
    for (size_t i = 0; i < 11; ++i) onze[i] = c[i].jogador;
    const std::vector<std::string> n = nomesdascamisas(onze);
    for (size_t i = 0; i < 11; ++i) nomes_[i] = qs1252(n[i]);
    for (size_t i = 11; i < 18; ++i) nomes_[i] = nomecurto(c[i].jogador);
    update();
}

QRect Campo::retanguloRotulo(int i) const {
    const QRect q = retanguloCamisa(i);
    if (q.isNull()) return {};
    // Starters get a fixed 52 px; a bench label takes its slot width less 4, at least 30. With a
    // 400 px widget the slot is (400 - 12) / 7 = 55, so the label is 51 px. The height doubles to
    // 24 when strength and energy add a second line.
    const int larg = i < 11 ? kLargRotulo : std::max(30, (width() - 12) / 7 - 4);
    return {q.center().x() - larg / 2, q.bottom() + 1, larg, mostraforca_ ? 24 : 12};
}

QRect Campo::areaCamisa(int i) const { return retanguloCamisa(i).united(retanguloRotulo(i)); }

// Elided to the label's width with the same font paintEvent uses, so this is exactly the text
// drawn before any strength line is added.
QString Campo::rotuloDesenhado(int i) const {
    if (i < 0 || i >= 18) return {};
    const QFontMetrics fm(fonterotulo(font()));
    return fm.elidedText(nomes_[static_cast<size_t>(i)], Qt::ElideRight, retanguloRotulo(i).width());
}

// Returning true consumes every tooltip request; over an empty shirt or no shirt the tooltip is
// hidden instead of falling back to the default.
bool Campo::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(e);
        const int i = camisaEm(h->pos());
        const auto& js = carreira().jogadores;
        const int p = i >= 0 ? camisas_[static_cast<size_t>(i)].jogador : 0;
        if (p > 0 && static_cast<size_t>(p) < js.size()) {
            const auto& j = js[static_cast<size_t>(p)];
            QToolTip::showText(h->globalPos(), qs(j.nome) + QString(" - força %1, energia %2%").arg(j.forca).arg(j.energia),
                               this);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QWidget::event(e);
}

void Campo::poeUniforme(const QPixmap& camisa, QColor fundo, QColor texto) {
    uniforme_ = camisa;
    fundo_ = fundo;
    texto_ = texto;
    update();
}

// A 6 px margin all round, with kAltBanco + 14 kept at the bottom for the "Reservas" caption and
// the bench; a 400x560 widget gives QRect(6, 6, 388, 472).
QRect Campo::campo() const { return QRect(6, 6, width() - 12, height() - kAltBanco - 14); }

QPoint Campo::pontoCodigo(int codigo) const {
    // Codes outside 1..25 fall back to entry 0 of kPontos, the centre spot. Code 1 on a 388x472
    // pitch lands at (6 + 194, 6 + 424) = (200, 430).
    if (codigo < 1 || codigo > 25) codigo = 0;
    const QRect r = campo();
    return {r.left() + static_cast<int>(kPontos[codigo][0] * static_cast<float>(r.width())),
            r.top() + static_cast<int>(kPontos[codigo][1] * static_cast<float>(r.height()))};
}

QRect Campo::retanguloCamisa(int i) const {
    if (i < 0 || i >= 18) return {};
    if (i < 11) {
        const QPoint c = pontoCodigo(camisas_[static_cast<size_t>(i)].codigo);
        return {c.x() - kLargCamisa / 2, c.y() - kLargCamisa / 2, kLargCamisa, kLargCamisa};
    }
    // Widget width 400 gives passo 55, so shirt 11 starts at x = 6 + 0 + (55 - 34) / 2 = 16, 4 px
    // below the top of the bench strip.
    const int passo = (width() - 12) / 7;
    const int x = 6 + passo * (i - 11) + (passo - kLargCamisa) / 2;
    return {x, height() - kAltBanco + 4, kLargCamisa, kLargCamisa};
}

int Campo::camisaEm(QPoint p) const {
    // Scanned from 17 down, so where padded rectangles overlap the higher index wins; the extra 12
    // px below covers the first line of the name.
    for (int i = 17; i >= 0; --i)
        if (retanguloCamisa(i).adjusted(-4, -4, 4, 12).contains(p)) return i;
    return -1;
}

int Campo::codigoEm(QPoint p) const {
    // Only spots closer than 18 px (squared distance under 324) count; ties keep the lower code,
    // and 0 means the point is near no spot.
    int melhor = 0, dist = 18 * 18;
    for (int c = 1; c <= 25; ++c) {
        const QPoint d = pontoCodigo(c) - p;
        const int q = d.x() * d.x() + d.y() * d.y();
        if (q < dist) {
            dist = q;
            melhor = c;
        }
    }
    return melhor;
}

void Campo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = campo();
    p.fillRect(rect(), QColor(40, 40, 40));
    p.fillRect(r, QColor(46, 125, 50));
    // Lighter bands on every other eighth of the pitch height; the penalty boxes below are half
    // the width and one seventh of the height.
    for (int i = 0; i < 8; i += 2)
        p.fillRect(QRect(r.left(), r.top() + r.height() * i / 8, r.width(), r.height() / 8), QColor(52, 136, 56));
    p.setPen(QPen(QColor(230, 240, 230), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.drawLine(r.left(), r.center().y(), r.right(), r.center().y());
    p.drawEllipse(r.center(), r.width() / 8, r.width() / 8);
    const int ga = r.width() / 2, gp = r.height() / 7;
    p.drawRect(r.center().x() - ga / 2, r.top(), ga, gp);
    p.drawRect(r.center().x() - ga / 2, r.bottom() - gp, ga, gp);

    // The 25 spots a shirt can be dragged to.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    for (int c = 1; c <= 25; ++c) p.drawEllipse(pontoCodigo(c), 5, 5);

    p.setPen(QColor(220, 220, 220));
    p.drawText(QRect(6, height() - kAltBanco - 8, width() - 12, 14), Qt::AlignLeft, "Reservas");

    // The club picture, or a plain shirt when there is none, is scaled once per paint and reused
    // for all eighteen shirts.
    const QPixmap base = uniforme_.isNull() ? camisaPadrao(fundo_, texto_, kLargCamisa)
                                            : uniforme_.scaled(kLargCamisa, kLargCamisa, Qt::KeepAspectRatio,
                                                               Qt::SmoothTransformation);
    p.setFont(fonterotulo(font()));
    const auto& js = carreira().jogadores;
    for (int i = 0; i < 18; ++i) {
        const auto& c = camisas_[static_cast<size_t>(i)];
        const QRect q = retanguloCamisa(i);
        // Empty shirts draw only a dashed outline, so the drop targets stay visible without a
        // name.
        if (c.jogador <= 0) {
            p.setPen(QPen(QColor(255, 255, 255, 140), 1, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(q, 4, 4);
            continue;
        }
        // Players marked fora are drawn faded and later get a red name.
        p.setOpacity(c.fora ? 0.35 : 1.0);
        p.drawPixmap(q.topLeft(), base);
        p.setOpacity(1.0);
        QString rotulo = rotuloDesenhado(i);
        if (mostraforca_ && static_cast<size_t>(c.jogador) < js.size()) {
            const auto& j = js[static_cast<size_t>(c.jogador)];
            // The bench's narrower labels drop the percent sign.
            rotulo += QString(i < 11 ? "\n%1/%2%" : "\n%1/%2").arg(j.forca).arg(j.energia);
        }
        const QRect t = retanguloRotulo(i);
        p.setPen(Qt::black);
        // The black copy one pixel down and right is a shadow that keeps the white name readable
        // on the striped grass.
        p.drawText(t.translated(1, 1), Qt::AlignHCenter | Qt::AlignTop, rotulo);
        p.setPen(c.fora ? QColor(255, 120, 120) : Qt::white);
        p.drawText(t, Qt::AlignHCenter | Qt::AlignTop, rotulo);
    }
}

void Campo::mousePressEvent(QMouseEvent* e) {
    inicio_ = e->position().toPoint();
    // Remembers where the press started and which shirt, if any, was under it; -1 means a press on
    // no shirt never starts a drag.
    arrastando_ = camisaEm(inicio_);
}

void Campo::mouseMoveEvent(QMouseEvent* e) {
    // A drag starts only with the left button held, after the platform drag distance, and from a
    // non-empty shirt.
    if (arrastando_ < 0 || !(e->buttons() & Qt::LeftButton)) return;
    if ((e->position().toPoint() - inicio_).manhattanLength() < QApplication::startDragDistance()) return;
    if (camisas_[static_cast<size_t>(arrastando_)].jogador <= 0) return;
    auto* d = new QDrag(this);
    auto* m = new QMimeData;
    // The payload is the shirt index as decimal text, read back with toInt in dropEvent.
    m->setData(kMimeCamisa, QByteArray::number(arrastando_));
    d->setMimeData(m);
    d->setPixmap(camisaPadrao(fundo_, texto_, kLargCamisa));
    const int origem = arrastando_;
    // Cleared before exec, which blocks until the drop ends, so further moves of the same press do
    // not start a second drag.
    arrastando_ = -1;
    if (d->exec(Qt::MoveAction) == Qt::IgnoreAction) return;
    (void)origem;
}

void Campo::dragEnterEvent(QDragEnterEvent* e) {
    // Only the two payload kinds are accepted on entry, so other drags never reach dropEvent.
    if (e->mimeData()->hasFormat(kMimeJogador) || e->mimeData()->hasFormat(kMimeCamisa)) e->acceptProposedAction();
}

void Campo::dragMoveEvent(QDragMoveEvent* e) { e->acceptProposedAction(); }

void Campo::dropEvent(QDropEvent* e) {
    const QPoint p = e->position().toPoint();
    // A player needs a shirt under the cursor; a shirt dropped on another shirt asks for an
    // exchange, on itself does nothing, and on open grass moves to the nearest spot, or nothing
    // when no spot is within reach. Drops on the bench strip outside a shirt emit nothing.
    const int alvo = camisaEm(p);
    if (e->mimeData()->hasFormat(kMimeJogador)) {
        const int jog = e->mimeData()->data(kMimeJogador).toInt();
        if (alvo >= 0) emit jogadorSolto(jog, alvo);
    } else {
        const int origem = e->mimeData()->data(kMimeCamisa).toInt();
        if (alvo >= 0 && alvo != origem) emit camisaSoltaEmCamisa(origem, alvo);
        else if (alvo < 0 && campo().contains(p)) {
            const int c = codigoEm(p);
            if (c > 0) emit camisaSoltaEmPonto(origem, c);
        }
    }
    e->acceptProposedAction();
}

}  // namespace q12::ui
