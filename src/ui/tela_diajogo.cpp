/*
 * Shows a day of matches: a fixed window with one LinhaJogo row per game, grouped into panels by
 * division or competition, plus a clock, a minute gauge and the speed. inicia passes the board to
 * abre_dia. From then on the runner calls the board's display methods (grupo, relogio, minuto,
 * lance, limpalances, som, desempate, fimgrupo, velocidade), while the board drives the runner.
 * timer_ calls passo, which calls tique at each interval; after a group ends, pausa_ calls
 * avancaGrupo, which calls proximo_grupo. emtique_ blocks reentry while a tick, a modal screen or
 * a skip is running. encerrado_ is set when the day reaches fimdia, terminado is emitted, and only
 * then does closeEvent let the window close.
 */
#include "ui/tela_diajogo.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>
#include <map>

#include "competitions/registro.h"
#include "data/cores.h"
#include "data/datas.h"
#include "data/enums.h"
#include "data/estado.h"
#include "ui/icones.h"
#include "ui/saida.h"
#include "ui/sons.h"
#include "ui/ui_texto.h"

namespace q12::ui {

// Unpacks an int with red in the low byte, then green, then blue; 0x0000FF gives pure red.
QColor corregistro(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

namespace {

// Indexes unchecked; callers pass game numbers already checked against njogos or taken from the
// day's rows.
const jogodia_& partida(int jogo) { return diajogo().jogos[static_cast<size_t>(jogo)]; }

// Out-of-range clubs count as not human.
bool clubehumano(int clube) {
    const auto& cs = carreira().clubes;
    return clube >= 0 && clube < static_cast<int>(cs.size()) && cs[static_cast<size_t>(clube)].humano;
}

}  // namespace

// Unknown clubs get dark grey with white text. Otherwise parlegivel turns the club's two
// registered colours into the pair that is drawn.
void coresclube(int clube, QColor& fundo, QColor& texto) {
    const auto& cs = carreira().clubes;
    if (clube < 0 || clube >= static_cast<int>(cs.size())) {
        fundo = QColor(40, 40, 40);
        texto = Qt::white;
        return;
    }
    const clube_& c = cs[static_cast<size_t>(clube)];
    const parcores_ p = parlegivel(c.corfundo, c.cortexto);
    fundo = corregistro(p.fundo);
    texto = corregistro(p.texto);
}

namespace {

// Accepts three named colours and "#..." strings that QColor parses; anything else, including a
// null pointer, falls back to the default yellow.
QColor corlance(const char* cor) {
    const QByteArray c(cor ? cor : "");
    if (c == "clwhite") return Qt::white;
    if (c == "clyellow") return QColor(255, 235, 40);
    if (c == "clred") return QColor(255, 70, 60);
    if (c.startsWith('#')) return QColor(QString::fromLatin1(c));
    return QColor(0xDF, 0xDF, 0x00);
}

QString nomeclube(int clube) {
    const auto& cs = carreira().clubes;
    if (clube < 0 || clube >= static_cast<int>(cs.size())) return "?";
    return qs(cs[static_cast<size_t>(clube)].nome);
}

// Time spent updating the board inside one tick.
struct Cronometro {
    // Adds the nanoseconds between construction and destruction to `soma`, so one Cronometro at
    // the top of a display method times that whole method.
    explicit Cronometro(qint64& soma) : soma_(soma) { t_.start(); }
    ~Cronometro() { soma_ += t_.nsecsElapsed(); }
    qint64& soma_;
    QElapsedTimer t_;
};

}  // namespace

// --- One row -----------------------------------------------------------------

LinhaJogo::LinhaJogo(int jogo, QWidget* pai) : QWidget(pai), jogo_(jogo) {
    // Names, colours and the score are copied now; poePlacar, poeLance and fimgrupo keep the score
    // current afterwards.
    const jogodia_& p = partida(jogo);
    mandante_ = nomeclube(p.mandante);
    visitante_ = nomeclube(p.visitante);
    coresclube(p.mandante, fundocasa_, textocasa_);
    coresclube(p.visitante, fundofora_, textofora_);
    // A game with a human club gets a yellow stripe in paintEvent.
    humano_ = clubehumano(p.mandante) || clubehumano(p.visitante);
    casa_ = p.gols[0];
    fora_ = p.gols[1];
    setFixedHeight(kAltura);
    setMinimumWidth(900);
    setCursor(Qt::PointingHandCursor);
    setToolTip("Clique para ver os lances deste jogo");
    // Rows paint every pixel themselves: nothing behind them needs repainting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LinhaJogo::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit clicado(jogo_);
    QWidget::mousePressEvent(e);
}

void LinhaJogo::poePlacar(int casa, int fora) {
    // Unchanged scores cause no repaint, because fimgrupo calls this for every row.
    if (casa == casa_ && fora == fora_) return;
    casa_ = casa;
    fora_ = fora;
    update();
}

void LinhaJogo::poeLance(const ApresentacaoLance& l) {
    // Shows the event text followed by its minute, e.g. text then " 23'".
    texto_ = QString::fromUtf8(l.texto) + ' ' + QString::number(l.minuto) + '\'';
    icone_ = QString::fromLatin1(l.icone);
    // An empty icon name leaves a null pixmap, and paintEvent then draws no icon.
    pixicone_ = icone_.isEmpty() ? QPixmap() : iconeevento(icone_, 16);
    cortexto_ = corlance(l.cor);
    negrito_ = l.negrito;
    const jogodia_& p = partida(jogo_);
    // The score is reread from the game because the event may be a goal.
    casa_ = p.gols[0];
    fora_ = p.gols[1];
    update();
}

void LinhaJogo::poeAviso(const QString& texto) {
    texto_ = texto;
    icone_.clear();
    pixicone_ = QPixmap();
    cortexto_ = Qt::white;
    negrito_ = true;
    update();
}

void LinhaJogo::limpaLance() {
    // Already-clear rows cause no repaint, since limpalances calls this for every row.
    if (texto_.isEmpty() && icone_.isEmpty()) return;
    texto_.clear();
    icone_.clear();
    pixicone_ = QPixmap();
    update();
}

void LinhaJogo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int h = height();
    const int w = width();
    // Rows alternate between two greens by the parity of the game number.
    p.fillRect(rect(), jogo_ % 2 ? QColor(14, 44, 22) : QColor(19, 56, 28));
    if (humano_) p.fillRect(QRect(0, 0, 5, h), QColor(255, 200, 40));

    // With x0=10 the home box spans 10–240, the home score 244–278, the "x" 278–294, the away
    // score 294–328 and the away box 332–562. The icon starts at 574 and the event text at 596,
    // running to 6 px from the right edge.
    constexpr int kNome = 230, kPlacar = 34, kX = 16;
    const int x0 = 10;
    QFont f = font();
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);

    auto caixa = [&](int x, const QString& nome, QColor fundo, QColor texto, Qt::Alignment al) {
        const QRect r(x, 2, kNome, h - 4);
        p.fillRect(r, fundo);
        p.setPen(texto);
        // Names are elided to the box width minus 8 px of padding on each side.
        p.drawText(r.adjusted(8, 0, -8, 0), al | Qt::AlignVCenter, p.fontMetrics().elidedText(nome, Qt::ElideRight, kNome - 16));
    };
    caixa(x0, mandante_, fundocasa_, textocasa_, Qt::AlignRight);
    int x = x0 + kNome + 4;
    f.setPixelSize(17);
    p.setFont(f);
    p.fillRect(QRect(x, 2, kPlacar, h - 4), QColor(0, 0, 0));
    p.setPen(Qt::white);
    p.drawText(QRect(x, 0, kPlacar, h), Qt::AlignCenter, QString::number(casa_));
    x += kPlacar;
    p.setPen(QColor(200, 220, 200));
    f.setPixelSize(13);
    p.setFont(f);
    p.drawText(QRect(x, 0, kX, h), Qt::AlignCenter, "x");
    x += kX;
    f.setPixelSize(17);
    p.setFont(f);
    p.fillRect(QRect(x, 2, kPlacar, h - 4), QColor(0, 0, 0));
    p.setPen(Qt::white);
    p.drawText(QRect(x, 0, kPlacar, h), Qt::AlignCenter, QString::number(fora_));
    x += kPlacar + 4;
    f.setPixelSize(14);
    p.setFont(f);
    caixa(x, visitante_, fundofora_, textofora_, Qt::AlignLeft);
    x += kNome + 12;

    if (!pixicone_.isNull()) p.drawPixmap(x, (h - 16) / 2, pixicone_);
    x += 22;
    if (!texto_.isEmpty()) {
        QFont ft = font();
        ft.setFamily("Arial");
        ft.setPixelSize(14);
        ft.setBold(negrito_);
        p.setFont(ft);
        const QRect r(x, 0, w - x - 6, h);
        const QString t = p.fontMetrics().elidedText(texto_, Qt::ElideRight, r.width());
        // The shadow keeps light colours readable on the green rows.
        p.setPen(QColor(0, 0, 0, 200));
        p.drawText(r.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, t);
        p.setPen(cortexto_);
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, t);
    }
}

// --- The gauge ---------------------------------------------------------------

void Medidor::poeValor(int v) {
    // Unchanged values cause no repaint.
    if (v == valor_) return;
    valor_ = v;
    update();
}

void Medidor::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QColor(0x3c, 0x6b, 0x45));
    p.setBrush(QColor(0x05, 0x12, 0x0a));
    p.drawRoundedRect(r, 4, 4);
    if (valor_ > 0) {
        QRectF c = r.adjusted(1, 1, -1, -1);
        // The fill is proportional and capped at maximo_: with maximo 45, a value of 30 fills two
        // thirds and anything above 45 fills the whole bar.
        c.setWidth(c.width() * std::min(valor_, maximo_) / maximo_);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3f, 0xae, 0x55));
        p.drawRoundedRect(c, 3, 3);
    }
}

// --- The board ---------------------------------------------------------------

TelaDiaJogo::TelaDiaJogo(QWidget* pai) : QWidget(pai) {
    setObjectName("placar");
    setWindowTitle("Quadrela 2012 - Jogos do dia");
    setFixedSize(1024, 768);
    setStyleSheet(
        "QWidget#placar { background-color: #0a1f0f; }"
        "QWidget#placar > QLabel { color: white; }"
        "QWidget#placar > QLabel#titulo { font-size: 22px; font-weight: bold; }"
        "QWidget#placar > QLabel#subtitulo { font-size: 14px; color: #cfe6d2; }"
        "QWidget#placar > QLabel#relogio { font-size: 22px; font-weight: bold; color: #ffd75a; }"
        "QWidget#placar > QLabel#minuto { font-size: 30px; font-weight: bold; color: white; background-color: black;"
        " border: 2px solid #3c6b45; border-radius: 6px; padding: 0 8px; }"
        "QWidget#placar > QScrollArea QLabel#divisao { font-size: 15px; font-weight: bold; color: #ffd75a;"
        " padding: 3px 4px 1px 4px; }"
        "QWidget#placar > QLabel#links { font-size: 13px; }"
        "QWidget#placar > QLabel#rodape { font-size: 12px; color: #a9c9ae; }"
        "QWidget#placar > QScrollArea { border: none; background: transparent; }");

    // The timer repeats, but passo stops it first thing and armaRelogio restarts it, so each tick
    // runs to completion before the next interval starts.
    timer_.setSingleShot(false);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TelaDiaJogo::passo);
    pausa_.setSingleShot(true);
    // A one-shot pause after a group's final whistle leads to the next group.
    connect(&pausa_, &QTimer::timeout, this, &TelaDiaJogo::avancaGrupo);

    titulo_ = new QLabel(this);
    titulo_->setObjectName("titulo");
    subtitulo_ = new QLabel(this);
    subtitulo_->setObjectName("subtitulo");
    relogio_ = new QLabel(this);
    relogio_->setObjectName("relogio");
    // Fixed sizes: a new text repaints the label without relayouting the board.
    relogio_->setFixedSize(190, 46);
    relogio_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    minuto_ = new QLabel(this);
    minuto_->setObjectName("minuto");
    minuto_->setFixedSize(84, 46);
    minuto_->setAlignment(Qt::AlignCenter);
    barra_ = new Medidor(this);
    // 45 matches the minute clamp in minuto, so the bar fills once per half.
    barra_->poeMaximo(45);
    // The icons are painted once now rather than on the first event of a tick.
    for (const char* n : {"i_gol", "i_golv", "i_ca", "i_cv", "i_cacv", "i_ct", "i_sub"}) iconeevento(n, 16);
    velocidade_ = new QLabel(this);
    velocidade_->setObjectName("rodape");
    // Its text comes after the first layout: room for it is kept from the start.
    velocidade_->setMinimumWidth(130);
    velocidade_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    links_ = new QLabel(this);
    links_->setObjectName("links");
    links_->setTextFormat(Qt::RichText);
    // Each link's href is a division number, which mostraDivisao scrolls to.
    connect(links_, &QLabel::linkActivated, this, [this](const QString& l) { mostraDivisao(l.toInt()); });

    rolagem_ = new QScrollArea(this);
    rolagem_->setWidgetResizable(true);
    rolagem_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rolagem_->setFocusPolicy(Qt::NoFocus);
    rolagem_->viewport()->setStyleSheet("background: transparent;");

    auto* rodape = new QLabel("F1 a F6: velocidade    Enter ou Espaço: tática do seu time    Clique num jogo: seus lances", this);
    rodape->setObjectName("rodape");

    auto* esquerda = new QVBoxLayout;
    esquerda->setSpacing(2);
    esquerda->addWidget(titulo_);
    esquerda->addWidget(subtitulo_);
    auto* topo = new QHBoxLayout;
    topo->addLayout(esquerda, 1);
    topo->addWidget(relogio_);
    topo->addSpacing(10);
    topo->addWidget(minuto_);

    pular_ = new QPushButton("Pular >>", this);
    pular_->setObjectName("pular");
    pular_->setFocusPolicy(Qt::NoFocus);  // Enter and Space stay the board's keys
    pular_->setToolTip("Termina os jogos do dia agora, com os mesmos resultados");
    connect(pular_, &QPushButton::clicked, this, &TelaDiaJogo::pular);

    auto* baixo = new QHBoxLayout;
    baixo->addWidget(rodape);
    baixo->addStretch();
    baixo->addWidget(velocidade_);
    baixo->addWidget(pular_);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(14, 10, 14, 8);
    col->setSpacing(6);
    col->addLayout(topo);
    col->addWidget(barra_);
    col->addWidget(links_);
    col->addWidget(rolagem_, 1);
    col->addLayout(baixo);
    // The board takes keyboard focus so F1–F6, Enter and Space reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
}

TelaDiaJogo::~TelaDiaJogo() {
    // Stopped first so that no queued tick runs passo on a board being destroyed.
    timer_.stop();
    // The runner must never call a board that is gone; another board's
    // registration is not this one's to undo.
    if (observadordia() == this) poeobservador(nullptr);
}

// Clearing encerrado_ lets this board be started again for another day.
void TelaDiaJogo::inicia() {
    encerrado_ = false;
    // A day is already being played: this board never runs one of its own.
    if (!abre_dia(this)) return;
    const tdata hoje = carreira().hoje;
    subtitulo_->setText(qsutf8(textodata(hoje)));
    // The first group is deferred to the event loop, so inicia returns and the board can be shown
    // before the runner starts calling it.
    QTimer::singleShot(0, this, &TelaDiaJogo::avancaGrupo);
}

void TelaDiaJogo::avancaGrupo() {
    pausa_.stop();
    // The pause is stopped because Enter can call this while the pause is still running. A
    // finished day, or a runner serving another board, is ignored. A phase other than relogio or
    // fimdia leaves both timers stopped here.
    if (encerrado_ || observadordia() != this) return;
    const FaseDia f = proximo_grupo();
    if (f == FaseDia::relogio) {
        armaRelogio();
        return;
    }
    if (f == FaseDia::fimdia) {
        encerrado_ = true;
        emit terminado();
    }
}

void TelaDiaJogo::armaRelogio() {
    const EstadoDia& e = estadodia();
    // The timer is armed only while a group is on the clock and the runner has its clock active;
    // the interval comes from the runner's state, which F1–F6 change.
    if (e.fase != FaseDia::relogio || !e.relogioativo) return;
    timer_.setInterval(e.intervalo);
    timer_.start();
}

void TelaDiaJogo::passo() {
    // Never two ticks at once: a modal screen opened inside a tick runs its
    // own event loop, and the timer stays stopped until the tick is over.
    timer_.stop();
    // After the whistle the clock is dead: nothing restarts it.
    if (emtique_ || estadodia().fase != FaseDia::relogio) return;
    emtique_ = true;
    tela_ = 0;
    QElapsedTimer t;
    t.start();
    const FaseDia f = tique();
    // ultimotique_ and piortique_ hold microseconds for the whole tick; tela_ gathers nanoseconds
    // of board updates and is reported in microseconds.
    ultimotique_ = t.nsecsElapsed() / 1000;
    piortique_ = std::max(piortique_, ultimotique_);
    piortela_ = std::max(piortela_, tela_ / 1000);
    ++tiques_;
    emtique_ = false;
    if (f == FaseDia::relogio) {
        armaRelogio();
    } else if (f == FaseDia::fimgrupo) {
        // The final board stays a moment; the next group or the results follow.
        pausa_.start(pausaDoGrupo());
    }
}

void TelaDiaJogo::pular() {
    // A skip is refused inside a tick, after the day ends, or for a board that is not the
    // runner's. The button stays disabled from then on.
    if (emtique_ || encerrado_ || observadordia() != this) return;
    timer_.stop();
    pausa_.stop();
    pular_->setEnabled(false);
    emtique_ = true;
    // pulando_ silences som for every event played through during the skip.
    pulando_ = true;
    FaseDia f = estadodia().fase;
    // The same calls in the same order as the timer and the pause make them:
    // ticks while a group is on the clock, the next group after a whistle.
    while (f != FaseDia::fimdia && f != FaseDia::fechado) {
        if (f == FaseDia::relogio) {
            f = tique();
            ++tiques_;
        } else {
            f = proximo_grupo();
        }
    }
    pulando_ = false;
    emtique_ = false;
    if (f == FaseDia::fimdia) {
        encerrado_ = true;
        emit terminado();
    }
}

void TelaDiaJogo::abreTatica() {
    // Tactics open only while the clock runs and no tick is in progress; the clock is rearmed with
    // the current interval afterwards.
    if (emtique_ || estadodia().fase != FaseDia::relogio) return;
    timer_.stop();
    emtique_ = true;  // the tactics screen is modal: no tick while it is open
    teclahumano();
    emtique_ = false;
    armaRelogio();
}

void TelaDiaJogo::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    // Only the board of the open day steers it.
    if (observadordia() != this) return;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F6) {
        // F1–F6 become speeds 1–6 (F3 gives 3). A running timer takes the new interval at once,
        // and the footer label shows it.
        teclavelocidade(k - Qt::Key_F1 + 1);
        if (timer_.isActive()) timer_.setInterval(estadodia().intervalo);
        velocidade(estadodia().intervalo);
        return;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) {
        // During the pause after a group, Enter or Space ends the pause early instead of opening
        // tactics.
        if (pausa_.isActive()) {
            avancaGrupo();
            return;
        }
        abreTatica();
        return;
    }
    // Alt+F4 as a key press is dropped; the close it would cause is also refused by closeEvent
    // until the day is over.
    if (k == Qt::Key_F4 && (e->modifiers() & Qt::AltModifier)) return;
    QWidget::keyPressEvent(e);
}

void TelaDiaJogo::closeEvent(QCloseEvent* e) {
    // Alt+F4 and the window's close button are swallowed while the day runs.
    if (!encerrado_ && !saindo()) {
        e->ignore();
        return;
    }
    timer_.stop();
    e->accept();
}

void TelaDiaJogo::mostraDivisao(int divisao) {
    // paineis_ has slot 0 for non-league days and slots 1–4 for divisions; empty slots and
    // out-of-range numbers are ignored.
    if (divisao < 0 || divisao >= static_cast<int>(paineis_.size()) || !paineis_[static_cast<size_t>(divisao)]) return;
    QWidget* p = paineis_[static_cast<size_t>(divisao)];
    // Scrolls so the panel's top, measured inside quadro_, is at the top of the view.
    rolagem_->verticalScrollBar()->setValue(p->y());
}

QStringList TelaDiaJogo::textoLances(int jogo) {
    QStringList r;
    // Game numbers are 1-based; an invalid one yields an empty list.
    if (jogo < 1 || jogo > diajogo().njogos) return r;
    const jogodia_& p = partida(jogo);
    for (const lance_& l : lancesdojogo(jogo)) {
        const ApresentacaoLance a = apresentalance(l);
        const char* tipo = "";
        switch (l.tipo) {
            case kLanceGol:
            case kLanceGolFalta:
            case kLanceGolPenalti:
            case kLanceGolContra: tipo = "gol"; break;
            case kLancePenaltiPerdido: tipo = "pênalti perdido"; break;
            // A card of value kAmarelo is a yellow card; any other card value is shown as a
            // sending-off.
            case kLanceCartao: tipo = l.valor == kAmarelo ? "cartão amarelo" : "expulsão"; break;
            case kLanceContusao: tipo = "contusão"; break;
            case kLanceSubstituicao:
            case kLanceSubstituicaoContusao: tipo = "substituição"; break;
            default: break;
        }
        // The minute is right-aligned in two characters, so " 7'" and "45'" line up, followed by
        // the club of the event's side (1 = home, otherwise away).
        r << QString("%1'  %2 - %3: %4")
                 .arg(minutodejogo(l.passo), 2)
                 .arg(nomeclube(a.lado == 1 ? p.mandante : p.visitante), QString::fromUtf8(tipo),
                      QString::fromUtf8(a.texto));
    }
    return r;
}

void TelaDiaJogo::mostraJogo(int jogo) {
    if (emtique_ || jogo < 1 || jogo > diajogo().njogos) return;
    // Remembers whether the group pause was running, so it can be restarted after the list closes.
    const bool pausado = pausa_.isActive();
    timer_.stop();
    pausa_.stop();
    emtique_ = true;  // no tick while the list is open
    const jogodia_& p = partida(jogo);
    QDialog d(this);
    d.setObjectName("lancesjogo");
    d.setWindowTitle("Lances do jogo");
    d.resize(560, 420);
    // A positive passo means the game is still on the clock, and the header names the minute
    // reached; otherwise it reads "Fim de jogo".
    const int passo = estadodia().passo;
    auto* cab = new QLabel(QString("<b>%1 %2 x %3 %4</b><br>%5")
                               .arg(nomeclube(p.mandante).toHtmlEscaped())
                               .arg(p.gols[0])
                               .arg(p.gols[1])
                               .arg(nomeclube(p.visitante).toHtmlEscaped())
                               .arg(passo > 0 ? QString("Lances até o minuto %1'").arg(minutodejogo(passo))
                                              : QString("Fim de jogo")),
                           &d);
    cab->setStyleSheet("font-size: 15px;");
    auto* lista = new QListWidget(&d);
    lista->setObjectName("lances");
    // Both lists come from lancesdojogo for the same game in the same order, so index i pairs an
    // event's text with its icon.
    const std::vector<lance_> ls = lancesdojogo(jogo);
    const QStringList textos = textoLances(jogo);
    for (int i = 0; i < textos.size(); ++i) {
        const ApresentacaoLance a = apresentalance(ls[static_cast<size_t>(i)]);
        auto* it = new QListWidgetItem(textos[i], lista);
        if (*a.icone) it->setIcon(QIcon(iconeevento(QString::fromLatin1(a.icone), 16)));
    }
    if (textos.isEmpty()) lista->addItem("Nenhum lance até agora.");
    auto* ok = new QDialogButtonBox(&d);
    ok->addButton("Fechar", QDialogButtonBox::RejectRole);
    connect(ok, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    auto* col = new QVBoxLayout(&d);
    col->addWidget(cab);
    col->addWidget(lista, 1);
    col->addWidget(ok);
    d.exec();
    emtique_ = false;
    // The clock is rearmed if the group is still playing. Otherwise an interrupted pause starts
    // again from its full length.
    if (estadodia().fase == FaseDia::relogio) armaRelogio();
    else if (pausado) pausa_.start(pausaDoGrupo());
}

void TelaDiaJogo::montaPainel() {
    const DiaJogo& d = diajogo();
    const EstadoDia& e = estadodia();
    // Rows are indexed by game number, so slot 0 stays empty; lance and desempate look games up
    // here.
    linhas_.assign(kMaxJogosDia, nullptr);
    paineis_.assign(5, nullptr);
    // A fresh frame is built for each group; the previous one is deleted once the new one is in
    // the scroll area.
    quadro_ = new QWidget;
    quadro_->setStyleSheet("background: transparent;");
    auto* col = new QVBoxLayout(quadro_);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(1);

    // League days: one panel per division, in division order.
    const bool pordivisao = e.tipo == kLiga;
    std::map<int, std::vector<int>> grupos;
    // League games go to their division clamped to 1–4 (a division of 7 is grouped as 4); every
    // other game goes to group 0. std::map keeps the panels in ascending order.
    for (int i = 1; i <= d.njogos; ++i) grupos[pordivisao ? std::clamp(partida(i).divisao, 1, 4) : 0].push_back(i);
    int divhumano = -1;
    for (const auto& [div, jogos] : grupos) {
        auto* painel = new QWidget(quadro_);
        auto* pc = new QVBoxLayout(painel);
        pc->setContentsMargins(0, 0, 0, 4);
        pc->setSpacing(1);
        // The panel takes the first game's competition name, falls back to the day type's name,
        // and on league days gets the division appended unless the name already mentions one.
        QString nome = qsutf8(nomecompeticao(partida(jogos.front()).competicao));
        if (nome.isEmpty()) nome = qsutf8(nomecompeticao_tipo(e.tipo));
        if (pordivisao && !nome.contains("divisão")) nome += QString(" - %1ª divisão").arg(div);
        auto* cab = new QLabel(nome, painel);
        cab->setObjectName("divisao");
        pc->addWidget(cab);
        for (int j : jogos) {
            auto* l = new LinhaJogo(j, painel);
            connect(l, &LinhaJogo::clicado, this, &TelaDiaJogo::mostraJogo);
            linhas_[static_cast<size_t>(j)] = l;
            pc->addWidget(l);
            // Records the first division, in panel order, that has a game of a human club.
            if (divhumano < 0 && (clubehumano(partida(j).mandante) || clubehumano(partida(j).visitante))) divhumano = div;
        }
        paineis_[static_cast<size_t>(div)] = painel;
        col->addWidget(painel);
    }
    col->addStretch();
    // takeWidget hands the old frame back to the board, which deletes it only after the new frame
    // is installed.
    QWidget* velho = rolagem_->takeWidget();
    rolagem_->setWidget(quadro_);
    delete velho;

    QStringList ls;
    // Division links appear only on league days with more than one division.
    if (pordivisao && grupos.size() > 1)
        for (const auto& [div, jogos] : grupos)
            ls << QString("<a href=\"%1\" style=\"color:#9fe0ff; text-decoration:none;\">[ ver %1ª divisão ]</a>").arg(div);
    links_->setText(ls.join("&nbsp;&nbsp;&nbsp;"));
    links_->setVisible(!ls.isEmpty());
    // Division 1 is already at the top, so scrolling is needed only for a lower division; the
    // scroll is deferred until the new layout has settled.
    if (divhumano > 1) {
        // Lay the board out now so the human's division can be scrolled to.
        quadro_->adjustSize();
        QTimer::singleShot(0, this, [this, divhumano] { mostraDivisao(divhumano); });
    }
}

// --- What the runner shows -----------------------------------------------------

int TelaDiaJogo::pausaDoGrupo() const {
    constexpr int kPausaDesempate = 3000;
    const int t = estadodia().tipo;
    // Only these single-tournament types lengthen the pause for a shoot-out.
    const bool unico = t == kMundial || t == kCopaMundo || t == kCopaAmerica || t == kEurocopa;
    // After a shoot-out, a non-zero pause lasts at least 3000 ms: a pausafinal_ of 1500 becomes
    // 3000, and 0 stays 0.
    return desempates_ > 0 && unico && pausafinal_ > 0 ? std::max(pausafinal_, kPausaDesempate) : pausafinal_;
}

void TelaDiaJogo::grupo(int, bool assistido) {
    // The shoot-out count is reset for every group; an unwatched group builds no panel and changes
    // no label.
    desempates_ = 0;
    if (!assistido) return;
    const EstadoDia& e = estadodia();
    montaPainel();
    QString titulo;
    if (e.tipo == kLiga || e.tipo == kCopa) {
        const auto& ps = carreira().paises;
        const int g = e.grupo;
        const QString pais = g >= 0 && g < static_cast<int>(ps.size())
                                 ? qsutf8(nomeliga(ps[static_cast<size_t>(g)].pais))
                                 : QString();
        titulo = e.tipo == kLiga ? "Campeonato " + pais : qsutf8(nomecompeticao(partida(1).competicao));
    } else {
        titulo = qsutf8(nomecompeticao(partida(1).competicao));
        if (titulo.isEmpty()) titulo = e.tipo == kLivre ? "Jogos amistosos" : qsutf8(nomecompeticao_tipo(e.tipo));
    }
    titulo_->setText(titulo);
    // The subtitle adds the day's game count to the date.
    subtitulo_->setText(qsutf8(textodata(carreira().hoje)) + QString("   -   %1 jogos").arg(e.njogos));
    relogio_->clear();
    minuto_->setText("0'");
    barra_->poeValor(0);
}

void TelaDiaJogo::relogio(const char* texto) {
    Cronometro c(tela_);
    const QString t = QString::fromUtf8(texto);
    // Unchanged clock text is not set again, which avoids a repaint on every tick.
    if (relogio_->text() != t) relogio_->setText(t);
}

void TelaDiaJogo::minuto(int m) {
    Cronometro c(tela_);
    // Minute 0 keeps the "0'" set by grupo. Stoppage minutes still show as text, e.g. 47', while
    // the bar stays full at 45.
    if (m > 0) minuto_->setText(QString::number(m) + '\'');
    barra_->poeValor(std::clamp(m, 0, 45));
}

void TelaDiaJogo::lance(const ApresentacaoLance& l) {
    Cronometro c(tela_);
    // Events for a game without a row in the current group are ignored.
    if (l.jogo <= 0 || l.jogo >= static_cast<int>(linhas_.size())) return;
    if (LinhaJogo* r = linhas_[static_cast<size_t>(l.jogo)]) r->poeLance(l);
}

void TelaDiaJogo::limpalances() {
    Cronometro c(tela_);
    for (LinhaJogo* r : linhas_)
        if (r) r->limpaLance();
}

void TelaDiaJogo::som(const char* alias) {
    Cronometro c(tela_);
    // A null alias plays nothing, and sounds are muted while pular plays the day through.
    if (alias && !pulando_) tocasom(QString::fromLatin1(alias));
}

void TelaDiaJogo::velocidade(int ms) {
    velocidade_->setText(QString("Intervalo: %1 ms").arg(ms));
    if (timer_.isActive()) timer_.setInterval(ms);
}

void TelaDiaJogo::desempate(int jogo) {
    // Counted for pausaDoGrupo, which lengthens the pause after a group with a shoot-out.
    ++desempates_;
    relogio_->setText("Desempate por Penaltis");
    if (jogo > 0 && jogo < static_cast<int>(linhas_.size()))
        if (LinhaJogo* r = linhas_[static_cast<size_t>(jogo)]) r->poeAviso("Desempate por Penaltis");
    // Seen before a shoot-out screen opens over the board.
    repaint();
}

void TelaDiaJogo::fimgrupo(int) {
    // Scores of matches whose last goal came after their last event.
    for (LinhaJogo* r : linhas_)
        if (r) r->poePlacar(partida(r->jogo()).gols[0], partida(r->jogo()).gols[1]);
}

}  // namespace q12::ui
