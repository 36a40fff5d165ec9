/*
 * Drives the hub a human sees while coaching a national team on a tournament day. The constructor
 * lays out a title row, the next-match and call-up lines and a 2-by-4 grid of buttons, then wires
 * each button by looking it up through botao() with the same text it was built with, so the texts
 * in the name list and in the connect calls must match. Sub-screens all go through abre(), which
 * makes them delete themselves and reports them through dialogoAberto. atualiza() rebuilds every
 * text from the career state and runs at the end of construction and again whenever a call-up
 * dialog is accepted.
 */
#include "ui/tela_hubselecoes.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QShortcut>
#include <QVBoxLayout>

#include "competitions/selecoes.h"
#include "data/enums.h"
#include "data/estado.h"
#include "saves/salvos.h"
#include "ui/tela_chaveselecoes.h"
#include "ui/tela_convocacao.h"
#include "ui/tela_gruposselecoes.h"
#include "ui/tela_opcoes.h"
#include "ui/tela_torneio.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {
// A call-up counts as made as soon as any entry in the career's called-up list is attached to this
// national side.
bool convocou(int selecao) {
    for (const convocado_& p : carreira().convocados)
        if (p.clube == selecao) return true;
    return false;
}
}  // namespace

TelaHubSelecoes::TelaHubSelecoes(int selecao, QWidget* pai) : QWidget(pai), selecao_(selecao) {
    setWindowTitle("Quadrela 2012 - Seleção");
    setFixedSize(1024, 768);
    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* bandeira = new QLabel(this);
    bandeira->setPixmap(bandeiraselecao(selecao, 64));
    titulo_ = new QLabel(this);
    QFont f = titulo_->font();
    f.setPointSize(f.pointSize() + 8);
    f.setBold(true);
    titulo_->setFont(f);
    topo->addWidget(bandeira);
    topo->addWidget(titulo_, 1);
    v->addLayout(topo);
    proximo_ = new QLabel(this);
    convocacao_ = new QLabel(this);
    aviso_ = new QLabel(this);
    v->addWidget(proximo_);
    v->addWidget(convocacao_);
    v->addStretch();
    auto* grade = new QGridLayout;
    const QStringList nomes = {"Convocação", "Escalar Time", "Torneio", "Grupos", "Chaveamento", "Salvar jogo",
                               "Opções",     "Jogar >>"};
    for (int k = 0; k < nomes.size(); ++k) {
        auto* b = new QPushButton(nomes[k], this);
        b->setMinimumHeight(48);
        // Row k / 4 and column k % 4 put the eight buttons in two rows of four, e.g. "Salvar jogo"
        // (k 5) at row 1, column 1.
        grade->addWidget(b, k / 4, k % 4);
    }
    v->addLayout(grade);
    v->addWidget(aviso_);

    connect(botao("Convocação"), &QPushButton::clicked, this, [this] {
        auto* t = new TelaConvocacao(selecao_, this);
        connect(t, &QDialog::accepted, this, &TelaHubSelecoes::atualiza);
        abre(t);
    });
    connect(botao("Escalar Time"), &QPushButton::clicked, this, &TelaHubSelecoes::escalar);
    connect(botao("Torneio"), &QPushButton::clicked, this, [this] { abre(new TelaTorneio(selecao_, this)); });
    connect(botao("Grupos"), &QPushButton::clicked, this, [this] { abre(new TelaGruposSelecoes(this)); });
    connect(botao("Chaveamento"), &QPushButton::clicked, this, [this] { abre(new TelaChaveSelecoes(this)); });
    connect(botao("Salvar jogo"), &QPushButton::clicked, this, &TelaHubSelecoes::salvarJogo);
    connect(botao("Opções"), &QPushButton::clicked, this, [this] { abre(new TelaOpcoes(this)); });
    connect(botao("Jogar >>"), &QPushButton::clicked, this, &TelaHubSelecoes::jogar);
    connect(new QShortcut(QKeySequence(Qt::Key_F2), this), &QShortcut::activated, this, &TelaHubSelecoes::salvarJogo);
    // F3 clicks the "Opções" button itself, so it opens the options through the same lambda as a
    // mouse click.
    connect(new QShortcut(QKeySequence(Qt::Key_F3), this), &QShortcut::activated, botao("Opções"), &QPushButton::click);
    atualiza();
}

// Searches every child push button, returning the first with exactly this text, or nullptr when
// none has it.
QPushButton* TelaHubSelecoes::botao(const QString& texto) const {
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->text() == texto) return b;
    return nullptr;
}

void TelaHubSelecoes::abre(QWidget* d) {
    // Dialogs are heap-allocated by the callers and not kept anywhere, so deletion on close is
    // what frees them; show() does not block, so callers go on at once.
    d->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* dl = qobject_cast<QDialog*>(d)) dl->setModal(true);
    d->show();
    emit dialogoAberto(d);
}

void TelaHubSelecoes::atualiza() {
    const Carreira& c = carreira();
    const torneioselecoes_ t = torneio();
    // An out-of-range national side shows "-" instead of indexing past the club list.
    const bool ok = selecao_ >= 0 && static_cast<size_t>(selecao_) < c.clubes.size();
    titulo_->setText((ok ? qs(c.clubes[static_cast<size_t>(selecao_)].nome) : QString("-")) + " - " +
                     qsutf8(nometorneio(t.tipo)) + " " + QString::number(2011 + t.temporada));
    QString prox = "nenhum";
    for (const jogo_& j : c.tabela)
        if (j.tipo == t.tipo && !j.jogado && (j.mandante == selecao_ || j.visitante == selecao_)) {
            QString fase = qsutf8(rotuloetapa(j.tipo, j.rodada));
            // Group rounds (1 to 3) name the group from chave / 10 - 1, floored at 0: chave 10 or
            // any chave below 20 gives A, 25 gives B, 40 gives C.
            if (j.rodada <= 3) fase += QString(" - Grupo %1").arg(QChar('A' + std::max(0, j.chave / 10 - 1)));
            // The third-place match is recognised as the knockout match (round 4 on) with chave 16
            // in the World Cup and chave 8 in the other tournaments.
            if ((j.tipo == kCopaMundo && j.chave == 16 && j.rodada >= 4) || (j.tipo != kCopaMundo && j.chave == 8 && j.rodada >= 4))
                fase = "Decisão 3º lugar";
            const auto nome = [&](int x) { return qs(c.clubes[static_cast<size_t>(x)].nome); };
            // The venue is looked up by the match's index in the schedule, taken as the pointer
            // difference from the start of the schedule.
            prox = fase + ": " + nome(j.mandante) + " x " + nome(j.visitante) + " (" + qsutf8(localdapartida(static_cast<int>(&j - c.tabela.data()))) + ")";
            break;
        }
    proximo_->setText("Próximo jogo: " + prox);
    const bool feita = convocou(selecao_);
    convocacao_->setText(feita ? "Convocação feita." : "Convoque os jogadores antes da estreia (ou jogue com o elenco da seleção).");
    // Call-ups are open only while nothing has been called up and the tournament is at stage 1.
    botao("Convocação")->setEnabled(!feita && t.etapa == 1);
}

bool TelaHubSelecoes::salvarJogo() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = salvajogo();
    QApplication::restoreOverrideCursor();
    // On failure the notice is cleared instead of showing an error.
    aviso_->setText(ok ? "Jogo salvo em sav/" + qs(carreira().estado.nomejogo) + "." : QString());
    return ok;
}

}  // namespace q12::ui
