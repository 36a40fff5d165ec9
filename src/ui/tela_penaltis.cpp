/*
 * Builds the penalty screens around the core's penalty rules. DialogoBatedores lets one side order
 * its shoot-out takers and writes that order into the DisputaPenaltis it shares with
 * TelaDisputaPenaltis. TelaDisputaPenaltis then plays the shoot-out one kick per 900 ms tick
 * through cobra, reading gols, cobradas and vencedor after each kick. DialogoPenalti handles one
 * penalty in play: it moves through choosing, preparation, run-up and decided stages on a
 * single-shot timer, and gets its result from penalti_humano or penalti_contra_humano. Both
 * dialogs that decide something override done, so any way of closing them still completes the
 * pending order or kick.
 */
#include "ui/tela_penaltis.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "data/aleatorio.h"
#include "data/enums.h"
#include "data/estado.h"
#include "match/partida.h"
#include "ui/sons.h"
#include "ui/tela_diajogo.h"
#include "ui/tela_tatica.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {

// Index 0 is rejected along with negatives and out-of-range values, so an id of 0 or below means
// "no player" throughout this file.
bool jogadorvalido(int p) { return p > 0 && static_cast<size_t>(p) < carreira().jogadores.size(); }
// Unlike players, club index 0 is valid.
bool clubevalido(int c) { return c >= 0 && static_cast<size_t>(c) < carreira().clubes.size(); }

// An empty string, not "?", for an invalid id, so chuta can drop the "name - " part when the taker
// is unknown.
QString nomejogador(int p) {
    return jogadorvalido(p) ? qs(carreira().jogadores[static_cast<size_t>(p)].nome) : QString();
}
QString nomeclube(int c) { return clubevalido(c) ? qs(carreira().clubes[static_cast<size_t>(c)].nome) : "?"; }

// Falls back to dark green with white text when the index is out of range, because coresclube is
// only asked for valid clubs.
QLabel* rotuloclube(int clube, QWidget* pai) {
    auto* r = new QLabel(nomeclube(clube), pai);
    QColor fundo(20, 80, 40), texto(Qt::white);
    if (clubevalido(clube)) coresclube(clube, fundo, texto);
    r->setAlignment(Qt::AlignCenter);
    r->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    r->setStyleSheet(QString("font-size: 15px; font-weight: bold; padding: 4px; background-color: %1; color: %2;")
                         .arg(fundo.name(), texto.name()));
    return r;
}

// The player id travels in Qt::UserRole; DialogoBatedores::done and DialogoPenalti::bate read it
// back from the selected or ordered items.
void adicionajogador(QListWidget* l, int p) {
    auto* it = new QListWidgetItem(linhabatedor(p));
    it->setData(Qt::UserRole, p);
    l->addItem(it);
}

// A commentary line: centred, white, bold and shadowed, on a green panel
// (the shadow falls from the letters, so the label itself stays clear).
QWidget* painelcomentario(QLabel* l, QWidget* pai) {
    auto* painel = new QFrame(pai);
    // The object name lets the ID selector colour only this frame, so the style does not cascade
    // to the label inside it.
    painel->setObjectName("comentario");
    painel->setStyleSheet("QFrame#comentario { background-color: rgb(20, 80, 40); }");
    painel->setMinimumHeight(110);
    l->setParent(painel);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    // Rich text, because some texts contain "<br>"; for the same reason, names are HTML-escaped
    // before they are inserted.
    l->setTextFormat(Qt::RichText);
    l->setStyleSheet("font-size: 18px; font-weight: bold; color: white; background: transparent;");
    auto* sombra = new QGraphicsDropShadowEffect(l);
    sombra->setBlurRadius(3);
    sombra->setOffset(2, 2);
    sombra->setColor(Qt::black);
    l->setGraphicsEffect(sombra);
    auto* caixa = new QVBoxLayout(painel);
    caixa->setContentsMargins(16, 12, 16, 12);
    caixa->addWidget(l);
    return painel;
}

}  // namespace

// The chained arg calls fill %1 and %2, then %3, %4 and %5 in turn. The "%%5" leaves a literal
// percent sign before the star field. For example, force 7, energy 80 and estrela give "… F 7
// Energia 80%  ★".
QString linhabatedor(int p) {
    if (!jogadorvalido(p)) return "?";
    const jogador_& j = carreira().jogadores[static_cast<size_t>(p)];
    return QString("%1  %2  F %3  Energia %4%%5")
        .arg(qsutf8(letraposicao(j.posicao)), qs(j.nome))
        .arg(j.forca)
        .arg(j.energia)
        .arg(j.estrela ? QString::fromUtf8("  ★") : QString());
}

// --- Takers' selection ----------------------------------------------------------

DialogoBatedores::DialogoBatedores(DisputaPenaltis& d, int lado, QWidget* pai)
    : QDialog(pai), d_(d), lado_(std::clamp(lado, 1, 2)) {
    // lado_ was clamped to 1 or 2 in the initialiser list, so d.clubes[lado_ - 1] below is always
    // index 0 or 1.
    setModal(true);
    setWindowTitle("Desempate por Penaltis - Seleção dos batedores");
    disponiveis_ = new QListWidget(this);
    ordem_ = new QListWidget(this);
    move_ = new QPushButton(">>", this);
    automatico_ = new QPushButton("Automático", this);
    proximo_ = new QPushButton("Próximo >>", this);
    int32_t disp[kMaxBatedores];
    // batedoresdisponiveis fills the kMaxBatedores-sized buffer and returns how many entries it
    // wrote.
    const int n = batedoresdisponiveis(d.jogo, d.clubes[lado_ - 1], disp);
    for (int i = 0; i < n; ++i) adicionajogador(disponiveis_, disp[i]);
    // Preselecting the first row lets ">>" work at once; moveSelecionado does nothing while no row
    // is current.
    if (n > 0) disponiveis_->setCurrentRow(0);

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(new QLabel("Jogadores disponíveis:", this));
    esquerda->addWidget(disponiveis_);
    auto* meio = new QVBoxLayout;
    meio->addStretch();
    meio->addWidget(move_);
    meio->addWidget(automatico_);
    meio->addStretch();
    auto* direita = new QVBoxLayout;
    direita->addWidget(new QLabel("Batedores na ordem:", this));
    direita->addWidget(ordem_);
    auto* listas = new QHBoxLayout;
    listas->addLayout(esquerda, 1);
    listas->addLayout(meio);
    listas->addLayout(direita, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(proximo_);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(rotuloclube(d.clubes[lado_ - 1], this));
    raiz->addLayout(listas);
    raiz->addLayout(rodape);
    resize(720, 420);

    connect(move_, &QPushButton::clicked, this, [this] { moveSelecionado(); });
    // A double-click on an available player moves him exactly as ">>" does.
    connect(disponiveis_, &QListWidget::itemDoubleClicked, this, [this] { moveSelecionado(); });
    connect(automatico_, &QPushButton::clicked, this, [this] { automatico(); });
    // accept goes through the overridden done, which is where the order is written into the shared
    // DisputaPenaltis.
    connect(proximo_, &QPushButton::clicked, this, [this] { accept(); });
    // Sets the starting button states; with no available players, only "Próximo" is enabled.
    atualiza();
}

// takeItem detaches the item from the left list and addItem appends it on the right, so the
// kicking order is the order of the clicks.
void DialogoBatedores::moveSelecionado() {
    const int r = disponiveis_->currentRow();
    if (r < 0) return;
    ordem_->addItem(disponiveis_->takeItem(r));
    atualiza();
}

// For example, if A, B and C are still available, they are appended after the chosen takers as C,
// B, A.
void DialogoBatedores::automatico() {
    // From the last entry to the first.
    while (disponiveis_->count() > 0) ordem_->addItem(disponiveis_->takeItem(disponiveis_->count() - 1));
    atualiza();
}

// The invariant kept here is that either the moving buttons or "Próximo" are enabled, never both,
// so the dialog can only be accepted with nobody left unordered.
void DialogoBatedores::atualiza() {
    const bool resta = disponiveis_->count() > 0;
    move_->setEnabled(resta);
    automatico_->setEnabled(resta);
    proximo_->setEnabled(!resta);
}

void DialogoBatedores::done(int r) {
    // However it closes, the order is complete.
    automatico();
    // The cap keeps the copy inside the fixed batedores row even if the list somehow holds more
    // ids.
    const int n = std::min(ordem_->count(), kMaxBatedores);
    for (int i = 0; i < n; ++i) d_.batedores[lado_ - 1][i] = ordem_->item(i)->data(Qt::UserRole).toInt();
    d_.nbatedores[lado_ - 1] = n;
    QDialog::done(r);
}

// --- The shoot-out --------------------------------------------------------------

TelaDisputaPenaltis::TelaDisputaPenaltis(DisputaPenaltis& d, QWidget* pai) : QDialog(pai), d_(d) {
    setModal(true);
    setWindowTitle("Desempate por Penaltis");
    auto* titulo = new QLabel("Desempate por Penaltis", this);
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setStyleSheet("font-size: 18px; font-weight: bold;");
    auto* lados = new QHBoxLayout;
    // Columns 0 and 1 are sides 1 and 2; the placar and chutes accessors subtract 1 from the side
    // number.
    for (int l = 0; l < 2; ++l) {
        auto* coluna = new QVBoxLayout;
        coluna->addWidget(rotuloclube(d.clubes[l], this));
        // Starts from d.gols rather than 0, so the score shows whatever the dispute already holds.
        placar_[l] = new QLabel(QString::number(d.gols[l]), this);
        placar_[l]->setAlignment(Qt::AlignCenter);
        placar_[l]->setStyleSheet("font-size: 28px; font-weight: bold;");
        coluna->addWidget(placar_[l]);
        chutes_[l] = new QListWidget(this);
        chutes_[l]->setSelectionMode(QAbstractItemView::NoSelection);
        chutes_[l]->setFocusPolicy(Qt::NoFocus);
        chutes_[l]->setStyleSheet("font-size: 14px;");
        coluna->addWidget(chutes_[l]);
        lados->addLayout(coluna, 1);
    }
    resultado_ = new QLabel(this);
    resultado_->setAlignment(Qt::AlignCenter);
    resultado_->setStyleSheet("font-size: 16px; font-weight: bold;");
    continuar_ = new QPushButton("Continuar >>", this);
    // Stays disabled until chuta sees a winner.
    continuar_->setEnabled(false);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(continuar_);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(titulo);
    raiz->addLayout(lados);
    raiz->addWidget(resultado_);
    raiz->addLayout(rodape);
    resize(720, 520);
    connect(continuar_, &QPushButton::clicked, this, [this] { accept(); });
    timer_.setInterval(900);
    // A false return from chuta, whether the shoot-out is decided or no kick happened, stops the
    // ticking.
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (!chuta()) timer_.stop();
    });
    // The first kick fires one interval (900 ms, or whatever poeIntervalo set) after construction.
    timer_.start();
}

bool TelaDisputaPenaltis::chuta() {
    // Once the core has set a winner, no further kicks are taken.
    if (d_.vencedor) return false;
    const int l = d_.vez == 1 ? 1 : 0;
    // The column and this side's kick count are read before cobra, which receives d_ by reference
    // and may change them. n is zero-based, so the list numbers the kick n + 1.
    const int n = d_.cobradas[l];
    const int r = cobra(d_);
    // A result of 0 means no kick was recorded; 1 is a goal and any other value a miss.
    if (r == 0) return false;
    const QString quem = nomejogador(batedordavez(d_, l + 1, n));
    // For example, a side's third kick, scored by a named taker, is listed as "3. Name - Gol", or
    // "3. Gol" when the name is empty.
    auto* it = new QListWidgetItem(QString("%1. %2%3").arg(n + 1).arg(quem.isEmpty() ? QString() : quem + " - ",
                                                                     r == 1 ? "Gol" : "Perdeu"));
    it->setForeground(r == 1 ? QColor(20, 110, 40) : QColor(180, 30, 30));
    chutes_[l]->addItem(it);
    chutes_[l]->scrollToBottom();
    placar_[l]->setText(QString::number(d_.gols[l]));
    // Returning true keeps the timer running for the other side's kick.
    if (!d_.vencedor) return true;
    timer_.stop();
    resultado_->setText(qsutf8(textovencedor(d_)));
    continuar_->setEnabled(true);
    continuar_->setFocus();
    // Watched between computer clubs: the result stays a moment, then the day goes on.
    const auto& cs = carreira().clubes;
    bool humano = false;
    // Out-of-range club indexes count as computer clubs; any human club leaves the dialog waiting
    // for "Continuar".
    for (int c : d_.clubes) humano |= clubevalido(c) && cs[static_cast<size_t>(c)].humano;
    // With this as the context object, the delayed accept is dropped if the dialog is destroyed
    // first.
    if (!humano) QTimer::singleShot(3000, this, [this] { accept(); });
    return false;
}

// --- Penalties in play ----------------------------------------------------------

const TextosPenalti& textospenalti(bool humanobate) {
    // Both tables are built once, on first call, and returned by reference. The humanobate flag
    // picks the set for the human's taker or the set for the kick the human faces.
    static const TextosPenalti bate{
        {"%1 coloca a bola na marca.", "%1 prepara para bater.", "%1 ajeita com carinho.",
         "%1 se concentra para chutar.", "%1 parece um pouco nervoso,<br> mas mesmo assim vai bater."},
        {"Corre pra bola, bate o penalty e...", "Enfia um bicudo na bola e...", "Bate com força e...",
         "Manda uma bomba e..."},
        {"Golaço! O goleiro nem saiu na foto!", "Bola no cantinho! Gol!!!", "A torcida vibra, é gol!!!",
         "Bola no fundo das redes! Gol!!!", "O goleiro nem viu a bola! É gol!!!", "%1 não perdoa! Gol!!!",
         "É de %1 o gol!!!", "Bola pra um lado goleiro pro outro, gol!!!", "Cobrança magnífica! Gol!!!",
         "Vibração no estádio! Gol!!!", "Quase perdeu! Mas é gol!!!"},
        {"O goleiro defendeu!", "Explode no travessão!", "Pra fora, longe do gol!", "A bola bate na trave e sai!",
         "O goleiro fez grande defesa!", "Chuta a bola por cima!", "Isola a bola na arquibancada!",
         "Mas o que é isso? Escorregou e chutou fraquinho nas mãos do goleiro!",
         "Perde bisonhamente o penalti, chutando na arquibancada!", "Bola no cantinho! O goleiro defende!!!",
         "Fraquinho, fraquinho. O goleiro até riu do batedor!"}};
    static const TextosPenalti enfrenta{
        {"%1 coloca a bola na marca.", "%1 prepara para bater.", "%1 ajeita com carinho.",
         "%1 caminha em direção a marca.", "%1 parece confiante pra bater."},
        {"Chuta forte e...", "Enfia um bicudo na bola e...", "Bate com força e...", "Manda uma bomba e..."},
        {"Gol!!!!", "Um chute forte e a bola estufa as redes! Gol!!!", "Goleiro de um lado e bola do outro! Gol!!!",
         "A torcida vibra, é gol!!!", "%1 bate bem e marca! Gol!!!"},
        {"%2 defende!!!", "Explode na trave!!!", "Pra fora, longe do gol!", "Que defesa de %2!!!",
         "Será que o batedor não sabe chutar? A bola foi parar na arquibancada!",
         "%1 chuta fraquinho e %2 segura firme!"}};
    return humanobate ? bate : enfrenta;
}

DialogoPenalti::DialogoPenalti(int jogo, int lado, bool humanobate, QWidget* pai)
    : QDialog(pai), jogo_(std::clamp(jogo, 0, kMaxJogosDia - 1)), lado_(lado == 2 ? 2 : 1), humanobate_(humanobate) {
    setModal(true);
    setWindowTitle("Pênalti");
    tocasom("penalty");
    const jogodia_& m = diajogo().jogos[static_cast<size_t>(jogo_)];
    auto* raiz = new QVBoxLayout(this);
    auto* cab = new QLabel("<b>" + cabecalhojogo(jogo_).toHtmlEscaped() + "</b>", this);
    cab->setAlignment(Qt::AlignCenter);
    cab->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    raiz->addWidget(cab);
    // Side 1 is the home club and side 2 the visitor; the label shows the kicking club in both
    // modes.
    raiz->addWidget(rotuloclube(lado_ == 1 ? m.mandante : m.visitante, this));
    if (humanobate_) {
        lista_ = new QListWidget(this);
        int32_t disp[kMaxBatedores];
        const int n = batedoresdisponiveis(jogo_, lado_ == 1 ? m.mandante : m.visitante, disp);
        // The core's suggested taker is preselected if he is in the list; otherwise the first row
        // is selected, and with an empty list nothing is.
        const int sugerido = batedorpenalti(jogo_, lado_);
        for (int i = 0; i < n; ++i) {
            adicionajogador(lista_, disp[i]);
            if (disp[i] == sugerido) lista_->setCurrentRow(i);
        }
        if (lista_->currentRow() < 0 && n > 0) lista_->setCurrentRow(0);
        raiz->addWidget(lista_);
        // With nobody available, the button reads "Fechar", and bate then closes the dialog
        // without a kick.
        bater_ = new QPushButton(n > 0 ? "Bater" : "Fechar", this);
        raiz->addWidget(bater_);
        connect(bater_, &QPushButton::clicked, this, [this] { bate(); });
        connect(lista_, &QListWidget::itemDoubleClicked, this, [this] { bate(); });
    }
    texto_ = new QLabel(this);
    raiz->addWidget(painelcomentario(texto_, this));
    resize(560, humanobate_ ? 520 : 260);
    // A single-shot timer: each stage restarts it for the next step.
    timer_.setSingleShot(true);
    timer_.setInterval(1200);
    connect(&timer_, &QTimer::timeout, this, [this] { avanca(); });
    // When facing the kick, the core picks the taker and the kick starts right away, with no user
    // input.
    if (!humanobate_) {
        batedor_ = batedorpenalti(jogo_, lado_);
        bate();
    }
}

// Negative values become 0. passo spaces the commentary steps, and pausa is how long the decided
// kick stays on screen.
void DialogoPenalti::poeIntervalos(int passo, int pausa) {
    timer_.setInterval(std::max(0, passo));
    pausa_ = std::max(0, pausa);
}

void DialogoPenalti::bate() {
    // The button and the double-click both call this; only the first call, in stage 0, goes on.
    if (etapa_ != 0) return;
    if (humanobate_) {
        const auto* it = lista_->currentItem();
        if (!it) {
            // Nobody on the pitch to kick: no kick.
            decidido_ = true;
            accept();
            return;
        }
        batedor_ = it->data(Qt::UserRole).toInt();
        lista_->setEnabled(false);
        bater_->setEnabled(false);
    }
    // A taker id of 0 or below (batedor_ starts at -1) skips the commentary: the kick is decided
    // and shown at once.
    if (batedor_ <= 0) {
        decide(true);
        // QTimer::start(ms) also replaces the interval. That is harmless because the next tick, in
        // stage 3, closes the dialog.
        timer_.start(pausa_);
        return;
    }
    const auto& t = textospenalti(humanobate_).preparo;
    // randomvisual chooses the line. The taker's name is escaped because the label renders rich
    // text.
    texto_->setText(QString::fromUtf8(t[static_cast<size_t>(randomvisual(static_cast<int>(t.size())))])
                        .arg(nomejogador(batedor_).toHtmlEscaped()));
    etapa_ = 1;
    timer_.start();
}

void DialogoPenalti::avanca() {
    switch (etapa_) {
        // Stage 1 shows a run-up line and waits one more step before deciding.
        case 1: {
            const auto& t = textospenalti(humanobate_).corrida;
            texto_->setText(QString::fromUtf8(t[static_cast<size_t>(randomvisual(static_cast<int>(t.size())))]));
            etapa_ = 2;
            timer_.start();
            break;
        }
        case 2:
            decide(true);
            timer_.start(pausa_);
            break;
        // The decided kick has been shown for the pause, so the dialog closes.
        case 3: accept(); break;
        // Stage 0 ignores stray ticks, so calling avanca before the kick does nothing.
        default: break;
    }
}

// Runs at most once, guarded by decidido_. Stage 3 is set before the core call, so the next tick
// closes the dialog whether or not anything is shown.
void DialogoPenalti::decide(bool mostra) {
    if (decidido_) return;
    decidido_ = true;
    etapa_ = 3;
    resultado_ = humanobate_ ? penalti_humano(jogo_, lado_, batedor_) : penalti_contra_humano(jogo_, lado_);
    // A core result of 0, or a silent decision from done, leaves the commentary untouched.
    if (resultado_.resultado == 0 || !mostra) return;
    const jogodia_& m = diajogo().jogos[static_cast<size_t>(jogo_)];
    // The keeper comes from the opposing lineup: when side 1 (home) kicks, the visitor's.
    const int goleiro = goleiropenalti(lado_ == 1 ? m.escvisitante : m.escmandante);
    const bool gol = resultado_.resultado == 1;
    const auto& t = gol ? textospenalti(humanobate_).gol : textospenalti(humanobate_).perdeu;
    QString s = QString::fromUtf8(t[static_cast<size_t>(randomvisual(static_cast<int>(t.size())))]);
    // replace is used instead of arg, because a text may hold %1, %2, both or neither.
    s.replace("%1", nomejogador(resultado_.batedor).toHtmlEscaped());
    s.replace("%2", goleiro > 0 ? nomejogador(goleiro).toHtmlEscaped() : QString("o goleiro"));
    // Without a known keeper, "%2 defende!!!" becomes "o goleiro defende!!!", which this line
    // turns into "O goleiro defende!!!".
    if (!s.isEmpty()) s[0] = s[0].toUpper();
    texto_->setText(s);
    // Sounds play only when the human's club is the one kicking.
    if (humanobate_) tocasom(gol ? "gol" : "goladv");
}

void DialogoPenalti::done(int r) {
    // Closed before the kick: it is taken at once, unseen, with the chosen taker.
    if (!decidido_) {
        // If the user is still choosing, the highlighted taker is used. decide(false) then
        // computes the result without showing it.
        if (humanobate_ && etapa_ == 0 && lista_->currentItem()) batedor_ = lista_->currentItem()->data(Qt::UserRole).toInt();
        decide(false);
    }
    // Stopping the timer keeps a pending avanca from firing after the dialog has finished.
    timer_.stop();
    QDialog::done(r);
}

}  // namespace q12::ui
