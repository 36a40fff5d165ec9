#include "ui/tela_fimtemporada.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "competitions/classificacao.h"
#include "competitions/registro.h"
#include "data/ajudantes.h"
#include "data/enums.h"
#include "data/estado.h"
#include "ui/tela_hub.h"
#include "ui/tela_novojogo.h"
#include "ui/ui_texto.h"

namespace q12::ui {

std::vector<int32_t> clubesdivisao(int indicepais, int divisao) {
    std::vector<int32_t> r;
    const Carreira& c = carreira();
    if (indicepais < 0 || indicepais >= static_cast<int>(c.paises.size()) || divisao < 1 || divisao > 4) return r;
    const pais_& p = c.paises[static_cast<size_t>(indicepais)];
    for (int k = 0; k < vagasdivisao(); ++k)
        if (p.divisoes[divisao - 1][k] >= 0) r.push_back(p.divisoes[divisao - 1][k]);
    return r;
}

TelaFimTemporada::TelaFimTemporada(QWidget* pai) : QWidget(pai) {
    const Carreira& c = carreira();
    setObjectName("tela");
    setWindowTitle("Quadrela 2012 - Fim da temporada");
    setFixedSize(1024, 768);
    estilonovojogo(this);

    auto* cab = new QLabel("Fim da temporada", this);
    cab->setObjectName("titulo");
    cab->setStyleSheet("font-size: 30px; font-weight: bold;");
    auto* ano = new QLabel(QString("Temporada %1").arg(2011 + c.estado.temporada), this);
    ano->setStyleSheet("font-size: 16px; color: #ffd75a;");

    campeoes_ = new QTableWidget(0, 2, this);
    campeoes_->setHorizontalHeaderLabels({"Campeonato", "Campeão"});
    campeoes_->verticalHeader()->hide();
    campeoes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    campeoes_->setSelectionMode(QAbstractItemView::NoSelection);
    campeoes_->setIconSize(QSize(22, 22));
    campeoes_->verticalHeader()->setDefaultSectionSize(30);
    campeoes_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    campeoes_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    campeoes_->setFixedWidth(430);
    campeoes_->setFocusPolicy(Qt::NoFocus);


    divisoes_ = new QComboBox(this);
    for (size_t i = 0; i < c.paises.size(); ++i) {
        const pais_& p = c.paises[i];
        for (int d = 1; d <= std::clamp(p.ndivisoes, 0, 4); ++d) {
            const auto membros = clubesdivisao(static_cast<int>(i), d);
            if (membros.empty()) continue;
            const int liga = achacompeticao(kLiga, p.pais, d);
            const QString nome = liga > 0 ? qsutf8(nomecompeticao(liga))
                                          : "Camp. " + qsutf8(nomeliga(p.pais)) + QString(" - %1ª divisão").arg(d);
            divisoes_->addItem(nome, static_cast<int>(i * 10 + static_cast<size_t>(d)));
            const auto linhas = ordenatabela(membros, kLiga);
            const int r = campeoes_->rowCount();
            campeoes_->insertRow(r);
            campeoes_->setItem(r, 0, new QTableWidgetItem(nome));
            const int campeao = linhas.empty() ? -1 : linhas.front().clube;
            const std::string esc = campeao >= 0 ? caminhoescudo(campeao) : std::string();
            auto* it = new QTableWidgetItem(esc.empty() ? QIcon() : QIcon(QString::fromStdString(esc)),
                                            campeao >= 0 ? qs(c.clubes[static_cast<size_t>(campeao)].nome) : "-");
            QFont f = it->font();
            f.setBold(true);
            it->setFont(f);
            campeoes_->setItem(r, 1, it);
        }
    }
    // As tall as its rows, so the scorers get the rest of the column.
    campeoes_->setFixedHeight(4 + campeoes_->horizontalHeader()->sizeHint().height() +
                              30 * std::clamp(campeoes_->rowCount(), 1, 8));
    modelo_ = new ModeloClassificacao(this);
    tabela_ = new QTableView(this);
    tabela_->setModel(modelo_);
    tabela_->verticalHeader()->hide();
    tabela_->setSelectionMode(QAbstractItemView::NoSelection);
    tabela_->setIconSize(QSize(18, 18));
    tabela_->verticalHeader()->setDefaultSectionSize(24);

    sair_ = new QPushButton("Sair do jogo", this);
    connect(sair_, &QPushButton::clicked, qApp, &QApplication::quit, Qt::QueuedConnection);

    // The first human's division is shown first.
    const int humano = c.estado.clubeshumanos[0];
    if (humano >= 0 && humano < static_cast<int>(c.clubes.size())) {
        const clube_& h = c.clubes[static_cast<size_t>(humano)];
        for (size_t i = 0; i < c.paises.size(); ++i)
            if (c.paises[i].pais == h.pais) {
                const int k = divisoes_->findData(static_cast<int>(i * 10 + static_cast<size_t>(std::max(h.divisao, 1))));
                if (k >= 0) divisoes_->setCurrentIndex(k);
            }
    }

    auto* esquerda = new QVBoxLayout;
    auto* t1 = new QLabel("Campeões", this);
    t1->setStyleSheet("font-size: 18px; font-weight: bold;");
    esquerda->addWidget(t1);
    esquerda->addWidget(campeoes_);
    auto* t3 = new QLabel("Artilheiros", this);
    t3->setStyleSheet("font-size: 18px; font-weight: bold;");
    artilheiros_ = new ModeloArtilheiros(this);
    artilheiros_->mostra(-1);
    auto* art = new QTableView(this);
    art->setModel(artilheiros_);
    art->verticalHeader()->hide();
    art->setSelectionMode(QAbstractItemView::NoSelection);
    art->setFocusPolicy(Qt::NoFocus);
    art->setColumnHidden(3, true);
    art->setFixedWidth(430);
    art->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    art->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    art->setColumnWidth(0, 40);
    art->setColumnWidth(4, 50);
    esquerda->addSpacing(8);
    esquerda->addWidget(t3);
    esquerda->addWidget(art, 1);
    auto* direita = new QVBoxLayout;
    auto* t2 = new QLabel("Classificação final", this);
    t2->setStyleSheet("font-size: 18px; font-weight: bold;");
    direita->addWidget(t2);
    direita->addWidget(divisoes_);
    direita->addWidget(tabela_, 1);
    auto* meio = new QHBoxLayout;
    meio->addLayout(esquerda);
    meio->addSpacing(16);
    meio->addLayout(direita, 1);
    auto* baixo = new QHBoxLayout;
    baixo->addStretch();
    baixo->addWidget(sair_);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(24, 18, 24, 18);
    col->addWidget(cab);
    col->addWidget(ano);
    col->addSpacing(8);
    col->addLayout(meio, 1);
    col->addLayout(baixo);

    connect(divisoes_, &QComboBox::currentIndexChanged, this, &TelaFimTemporada::mostraDivisao);
    mostraDivisao();
}

void TelaFimTemporada::mostraDivisao() {
    const int k = divisoes_->currentData().toInt();
    const int pais = k / 10, div = k % 10;
    const auto membros = clubesdivisao(pais, div);
    modelo_->mostra(membros, kLiga, zonasdivisao(pais, div, static_cast<int>(membros.size())));
    tabela_->resizeColumnsToContents();
    tabela_->horizontalHeader()->setSectionResizeMode(ModeloClassificacao::kClube, QHeaderView::Stretch);
}

}  // namespace q12::ui
