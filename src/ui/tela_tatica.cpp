/*
 * Builds the modal tactics dialog opened during a match day: the side's pitch is editable, the
 * opponent's is read-only, and combos set style, marking and attack focus next to substitutions
 * left and live statistics. Sides are 1 for home and 2 for away, so 3 - lado is the other side.
 * Drops on the pitch go to troca_lugares, substituicao_manual or muda_codigo for this game and
 * side, and each attempt ends in atualiza, which redraws both pitches and counters from diajogo()
 * whether or not the change took. Combo changes are written straight into the club in carreira().
 */
#include "ui/tela_tatica.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <array>
#include <utility>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/enums.h"
#include "data/estado.h"
#include "career/diadejogo.h"
#include "match/escalacao.h"
#include "match/motor.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {
// Red is in the low byte, then green, then blue; e.g. 0x0000FF gives pure red.
QColor cor(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
// No bounds check; callers pass a valid game index.
const jogodia_& partida(int jogo) { return diajogo().jogos[static_cast<size_t>(jogo)]; }
// Side 1 is home; any other value gives the away club.
int clubedolado(int jogo, int lado) { return lado == 1 ? partida(jogo).mandante : partida(jogo).visitante; }
// Null when the side's line-up index is negative or past escalacoes.
const escalacao_* escdolado(int jogo, int lado) {
    const int e = lado == 1 ? partida(jogo).escmandante : partida(jogo).escvisitante;
    const auto& v = diajogo().escalacoes;
    return e >= 0 && static_cast<size_t>(e) < v.size() ? &v[static_cast<size_t>(e)] : nullptr;
}

std::array<CamisaCampo, 18> camisasde(int jogo, int lado) {
    std::array<CamisaCampo, 18> c{};
    const auto* e = escdolado(jogo, lado);
    if (!e) return c;
    const auto& js = carreira().jogadores;
    // A starter counts as off the pitch when his id is <= 0, past jogadores or emcampo is false.
    auto fora = [&](int p) { return p <= 0 || static_cast<size_t>(p) >= js.size() || !js[static_cast<size_t>(p)].emcampo; };
    c[0] = {e->titulares[10], e->posicoes[10], fora(e->titulares[10])};
    for (int k = 0; k < 10; ++k) c[static_cast<size_t>(k + 1)] = {e->titulares[k], e->posicoes[k], fora(e->titulares[k])};
    // Negative reserve ids become 0.
    for (int b = 0; b < 7; ++b) c[static_cast<size_t>(11 + b)] = {std::max(0, e->reservas[b]), 0, false};
    return c;
}
QString nomeclube(int clube) {
    const auto& cs = carreira().clubes;
    return clube >= 0 && static_cast<size_t>(clube) < cs.size() ? qs(cs[static_cast<size_t>(clube)].nome) : QString("?");
}
}  // namespace

// Empty for a club outside clubes or a coach index outside tecnicos, e.g. -1.
QString nometecnicodo(int clube) {
    const Carreira& c = carreira();
    if (clube < 0 || static_cast<size_t>(clube) >= c.clubes.size()) return {};
    const int t = c.clubes[static_cast<size_t>(clube)].tecnico;
    return t >= 0 && static_cast<size_t>(t) < c.tecnicos.size() ? qs(c.tecnicos[static_cast<size_t>(t)].nome) : QString();
}

// Only games 1..kMaxJogosDia-1 get a header. After the score comes " - Intervalo" on the break
// step of a half-time, otherwise the minute from minutodejogo once passo is past 0.
QString cabecalhojogo(int jogo) {
    if (jogo < 1 || jogo >= kMaxJogosDia) return {};
    const jogodia_& m = partida(jogo);
    QString t = QString("%1 %2 x %3 %4").arg(nomeclube(m.mandante)).arg(m.gols[0]).arg(m.gols[1]).arg(nomeclube(m.visitante));
    const EstadoDia& e = estadodia();
    if (e.meiotempo && e.passo == kPassoIntervalo) t += " - Intervalo";
    else if (e.passo > 0) t += QString(" - %1'").arg(minutodejogo(e.passo));
    return t;
}

// The match so far, home side first: possession as shown during play, then
// the counters of both sides.
static QWidget* painelestatisticas(int jogo, QWidget* pai) {
    const jogodia_& m = partida(jogo);
    auto* caixa = new QGroupBox("Estatísticas", pai);
    caixa->setObjectName("estatisticas");
    auto* g = new QGridLayout(caixa);
    g->setVerticalSpacing(2);
    // Home share in percent; away gets the rest, e.g. 58 gives 58% and 42%.
    const int posse = posseaovivo(jogo);
    const std::pair<const char*, std::array<int, 2>> linhas[] = {
        {"Posse de bola", {posse, 100 - posse}},
        {"Finalizações", {m.finalizacoes[0], m.finalizacoes[1]}},
        {"Roubadas bola", {m.roubadas[0], m.roubadas[1]}},
        {"Passes errados", {m.passeserrados[0], m.passeserrados[1]}},
        {"Faltas cometidas", {m.faltas[0], m.faltas[1]}},
    };
    int l = 0;
    for (const auto& [nome, v] : linhas) {
        // Only the first row, possession, gets a "%" suffix.
        const QString sufixo = l == 0 ? "%" : "";
        auto* casa = new QLabel(QString::number(v[0]) + sufixo, caixa);
        auto* fora = new QLabel(QString::number(v[1]) + sufixo, caixa);
        // Named by row, e.g. estatistica0casa holds home possession.
        casa->setObjectName(QString("estatistica%1casa").arg(l));
        fora->setObjectName(QString("estatistica%1fora").arg(l));
        casa->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(casa, l, 0);
        g->addWidget(new QLabel(qsutf8(nome), caixa), l, 1, Qt::AlignCenter);
        g->addWidget(fora, l, 2);
        ++l;
    }
    return caixa;
}

TelaTatica::TelaTatica(int jogo, int lado, QWidget* pai) : QDialog(pai), jogo_(jogo), lado_(lado) {
    setModal(true);
    const auto& cls = carreira().clubes;
    // adv is the other side via 3 - lado; neither index is checked before use.
    const int clube = clubedolado(jogo, lado), adv = clubedolado(jogo, 3 - lado);
    const auto& cl = cls[static_cast<size_t>(clube)];
    // Home club first, as on the scoreboard, whichever side the human has.
    setWindowTitle("Tática - " + qs(cls[static_cast<size_t>(partida(jogo).mandante)].nome) + " x " +
                   qs(cls[static_cast<size_t>(partida(jogo).visitante)].nome));
    resize(1000, 690);
    setMaximumWidth(1020);
    escolhe_uniformes(partida(jogo).mandante, partida(jogo).visitante);

    campo_ = new Campo(this);
    campo_->poeMostraForca(true);
    adversario_ = new Campo(this);
    adversario_->poeMostraForca(true);
    adversario_->setAcceptDrops(false);
    adversario_->setEnabled(false);
    for (auto [c, id] : {std::pair{campo_, clube}, std::pair{adversario_, adv}}) {
        const auto& k = cls[static_cast<size_t>(id)];
        const QString caminho = qsutf8(camisa(id, k.uniforme));
        // When background and text colours are equal, white with black is used so shirt numbers
        // stay readable.
        const bool semcor = k.corfundo == k.cortexto;
        c->poeUniforme(caminho.isEmpty() ? QPixmap() : QPixmap(caminho), semcor ? QColor(Qt::white) : cor(k.corfundo),
                       semcor ? QColor(Qt::black) : cor(k.cortexto));
    }
    formacao_ = new QLabel(this);
    formacaoadv_ = new QLabel(this);
    substituicoes_ = new QLabel(this);
    estilo_ = new QComboBox(this);
    estilo_->addItems(qslista(kEstilos));
    marcacao_ = new QComboBox(this);
    marcacao_->addItems(qslista(kMarcacoes));
    foco_ = new QComboBox(this);
    foco_->addItems(qslista(kFocos));
    // Stored values are clamped to the combo ranges; the index is set before the grava connections
    // below, so this doesn't write back.
    estilo_->setCurrentIndex(std::clamp(cl.estilo, 0, 2));
    marcacao_->setCurrentIndex(std::clamp(cl.marcacao, 0, 2));
    foco_->setCurrentIndex(std::clamp(cl.foco, 0, 1));
    auto* voltar = new QPushButton("Voltar ao jogo >>", this);
    // Which match, when, whose side and why: with several humans the screen
    // may open for either.
    QStringList linhas{"<b>" + cabecalhojogo(jogo).toHtmlEscaped() + "</b>"};
    const QString tecnico = nometecnicodo(clube);
    // The turn line appears only with more than one human and a known coach.
    if (carreira().estado.nhumanos > 1 && !tecnico.isEmpty())
        linhas << QString("Vez de %1 - %2").arg(tecnico.toHtmlEscaped(), qs(cl.nome).toHtmlEscaped());
    const std::vector<lance_> ls = lancesdojogo(jogo);
    if (!ls.empty()) {
        // The sent-off line needs the latest event to be a card of kVermelho or above, for this
        // club, at the current step, with a valid player id.
        const lance_& u = ls.back();
        const auto& js = carreira().jogadores;
        if (u.tipo == kLanceCartao && u.valor >= kVermelho && u.clube == clube && u.passo == estadodia().passo &&
            u.jogador > 0 && static_cast<size_t>(u.jogador) < js.size())
            linhas << "<span style=\"color:#c0392b;\">Expulso: " + qs(js[static_cast<size_t>(u.jogador)].nome).toHtmlEscaped() +
                          "</span>";
    }
    cabecalho_ = new QLabel(linhas.join("<br>"), this);
    cabecalho_->setObjectName("cabecalho");
    cabecalho_->setTextFormat(Qt::RichText);
    cabecalho_->setStyleSheet("font-size: 15px;");

    auto* esq = new QVBoxLayout;
    esq->addWidget(new QLabel(qs(cl.nome), this));
    esq->addWidget(formacao_);
    esq->addWidget(campo_, 1);
    auto* dir = new QVBoxLayout;
    dir->addWidget(new QLabel(qs(cls[static_cast<size_t>(adv)].nome), this));
    dir->addWidget(formacaoadv_);
    dir->addWidget(adversario_, 1);
    auto* lado3 = new QVBoxLayout;
    auto* form = new QFormLayout;
    form->addRow("Estilo de jogo", estilo_);
    form->addRow("Tipo da marcação", marcacao_);
    form->addRow("Concentrar ataques", foco_);
    lado3->addLayout(form);
    lado3->addWidget(substituicoes_);
    lado3->addWidget(painelestatisticas(jogo, this));
    lado3->addStretch();
    lado3->addWidget(voltar);
    auto* corpo = new QVBoxLayout(this);
    corpo->addWidget(cabecalho_);
    auto* raiz = new QHBoxLayout;
    corpo->addLayout(raiz, 1);
    raiz->addLayout(esq, 4);
    raiz->addLayout(dir, 4);
    raiz->addLayout(lado3, 2);

    // Each combo change writes its index into the given clube_ member, e.g. choosing the second
    // style stores 1 in estilo.
    auto grava = [this, clube](QComboBox* cb, int32_t clube_::*campo) {
        connect(cb, &QComboBox::currentIndexChanged, this,
                [clube, campo](int i) { carreira().clubes[static_cast<size_t>(clube)].*campo = i; });
    };
    grava(estilo_, &clube_::estilo);
    grava(marcacao_, &clube_::marcacao);
    grava(foco_, &clube_::foco);
    // A shirt dropped on a shirt swaps or substitutes; dropped on a pitch point it changes the
    // code.
    connect(campo_, &Campo::camisaSoltaEmCamisa, this, [this](int a, int b) { trocaCamisas(a, b); });
    connect(campo_, &Campo::camisaSoltaEmPonto, this, [this](int a, int c) { mudaCodigo(a, c); });
    connect(voltar, &QPushButton::clicked, this, &QDialog::accept);
    atualiza();
}

// Counts the codes of outfield slots 0..9: 1-9 defence, 10-17 midfield, 18-25 attack, others not
// counted; e.g. 4, 4 and 2 give "4-4-2".
QString TelaTatica::formacaoTexto(int lado) const {
    const auto* e = escdolado(jogo_, lado);
    if (!e) return {};
    int d = 0, m = 0, a = 0;
    for (int k = 0; k < 10; ++k) {
        const int c = e->posicoes[k];
        if (c >= 1 && c <= 9) ++d;
        else if (c >= 10 && c <= 17) ++m;
        else if (c >= 18 && c <= 25) ++a;
    }
    return QString("%1-%2-%3").arg(d).arg(m).arg(a);
}

void TelaTatica::atualiza() {
    campo_->poeCamisas(camisasde(jogo_, lado_));
    adversario_->poeCamisas(camisasde(jogo_, 3 - lado_));
    formacao_->setText(formacaoTexto(lado_));
    formacaoadv_->setText(formacaoTexto(3 - lado_));
    // lado_ - 1 picks the home (0) or away (1) counter.
    substituicoes_->setText(QString("Substituições restantes: %1").arg(partida(jogo_).substituicoes[lado_ - 1]));
}

// Slots follow camisasde's numbering: two field slots swap places; a bench slot (11..17) and a
// field slot, in either order, bring reserve slot-11 into that place; any other pair changes
// nothing but still redraws.
bool TelaTatica::trocaCamisas(int a, int b) {
    bool ok = false;
    if (a >= 0 && a < 11 && b >= 0 && b < 11) {
        ok = troca_lugares(jogo_, lado_, lugar(a), lugar(b));
    } else if (a >= 11 && a < 18 && b >= 0 && b < 11) {
        ok = substituicao_manual(jogo_, lado_, lugar(b), a - 11) >= 0;
    } else if (b >= 11 && b < 18 && a >= 0 && a < 11) {
        ok = substituicao_manual(jogo_, lado_, lugar(a), b - 11) >= 0;
    }
    atualiza();
    return ok;
}

bool TelaTatica::mudaCodigo(int camisa, int codigo) {
    // Only slots 1..10 can change code, so the goalkeeper and bench are refused without calling
    // muda_codigo.
    const bool ok = camisa >= 1 && camisa <= 10 && muda_codigo(jogo_, lado_, lugar(camisa), codigo);
    atualiza();
    return ok;
}

}  // namespace q12::ui
