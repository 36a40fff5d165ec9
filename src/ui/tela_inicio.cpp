/*
 * Builds the career's first screen: the human's club, the coach, today's date and a line
 * describing the next fixture, plus buttons to open the fixture list or quit. textoproximojogo
 * picks the club's earliest unplayed match dated today or later and formats it with its
 * competition and either its round or, for a cup, its stage and leg. abreinicio creates the screen
 * on the heap and lets it delete itself when closed.
 */
#include "ui/tela_inicio.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "competitions/copa.h"
#include "competitions/registro.h"
#include "data/datas.h"
#include "data/enums.h"
#include "data/estado.h"
#include "ui/tela_novojogo.h"
#include "ui/tela_tabelajogos.h"
#include "ui/ui_texto.h"

namespace q12::ui {

void abreinicio() {
    auto* t = new TelaInicio;
    t->setAttribute(Qt::WA_DeleteOnClose);
    t->show();
}

QString textoproximojogo(int clube) {
    const Carreira& c = carreira();
    int prox = -1;
    // Keeps the earliest date among unplayed matches from today on; the strict comparison means a
    // tie on date keeps the one earlier in the schedule.
    for (size_t i = 0; i < c.tabela.size(); ++i) {
        const jogo_& j = c.tabela[i];
        if ((j.mandante == clube || j.visitante == clube) && !j.jogado && j.data >= c.hoje &&
            (prox < 0 || j.data < c.tabela[static_cast<size_t>(prox)].data))
            prox = static_cast<int>(i);
    }
    if (prox < 0) return "Nenhum jogo marcado";
    const jogo_& j = c.tabela[static_cast<size_t>(prox)];
    QString comp = qsutf8(nomecompeticao(competicaodojogo(j, clube)));
    // When the club-specific competition name comes back empty, the name for the match type is
    // used instead.
    if (comp.isEmpty()) comp = qsutf8(nomecompeticao_tipo(j.tipo));
    QString texto = QString("%1 - %2: %3 x %4")
                        .arg(qsutf8(textodata(j.data)), comp, qs(c.clubes[static_cast<size_t>(j.mandante)].nome),
                             qs(c.clubes[static_cast<size_t>(j.visitante)].nome));
    // A friendly has no round; a cup leg names its stage and leg.
    if (j.tipo == kCopa) {
        const size_t k = static_cast<size_t>(prox);
        // A cup leg is called the first leg ("ida") only when the very next schedule entry is a
        // cup match of the same tie and competition; otherwise it is labelled "volta".
        const bool ida = k + 1 < c.tabela.size() && c.tabela[k + 1].tipo == kCopa && c.tabela[k + 1].chave == j.chave &&
                         c.tabela[k + 1].competicao == j.competicao;
        texto += QString(" (%1, %2)").arg(qsutf8(nomefasecopa(j.rodada)), ida ? "ida" : "volta");
    } else if (j.tipo != kLivre) {
        texto += QString(" (%1ª rodada)").arg(j.rodada);
    }
    return texto;
}

TelaInicio::TelaInicio(QWidget* pai) : QWidget(pai) {
    const Carreira& c = carreira();
    // The first human club wins; when that slot is negative the current club is used, and if that
    // is negative too the name label stays empty.
    const int clube = c.estado.clubeshumanos[0] >= 0 ? c.estado.clubeshumanos[0] : c.estado.clubeatual;
    setObjectName("tela");
    setWindowTitle("Quadrela 2012");
    setFixedSize(1024, 768);
    estilonovojogo(this);

    clube_ = new QLabel(clube >= 0 ? qs(c.clubes[static_cast<size_t>(clube)].nome) : QString(), this);
    clube_->setObjectName("titulo");
    clube_->setStyleSheet("font-size: 40px;");
    // With no new human managers recorded, the coach line shows an empty name.
    auto* tecnico = new QLabel(QString("Técnico: %1").arg(qs1252(c.humanosnovos.empty() ? "" : c.humanosnovos[0].nome)), this);
    data_ = new QLabel(QString("Data: %1").arg(qsutf8(textodata(c.hoje))), this);
    data_->setStyleSheet("font-size: 20px;");
    proximo_ = new QLabel("Próximo jogo: " + textoproximojogo(clube), this);
    proximo_->setStyleSheet("font-size: 18px;");
    proximo_->setAlignment(Qt::AlignCenter);
    tabela_ = new QPushButton("Tabela de jogos", this);
    auto* sair = new QPushButton("Sair do jogo", this);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(tabela_);
    botoes->addStretch();
    botoes->addWidget(sair);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(40, 40, 40, 30);
    col->addStretch(1);
    col->addWidget(clube_, 0, Qt::AlignHCenter);
    col->addWidget(tecnico, 0, Qt::AlignHCenter);
    col->addSpacing(30);
    col->addWidget(data_, 0, Qt::AlignHCenter);
    col->addWidget(proximo_);
    col->addStretch(2);
    col->addLayout(botoes);

    connect(tabela_, &QPushButton::clicked, this, [this] {
        // The fixture list is application-modal and deletes itself on close, so it needs no owner
        // beyond this screen as parent.
        auto* t = new TelaTabelaJogos(this);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->setWindowModality(Qt::ApplicationModal);
        t->show();
    });
    // Leaving the game ends the program, without saving.
    connect(sair, &QPushButton::clicked, qApp, &QApplication::quit);
}

}  // namespace q12::ui
