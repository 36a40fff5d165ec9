/*
 * Shows a national-team tournament: the host's flag, the host country and year, the next fixture
 * of one team, and a table of every fixture of the active tournament. Club indexes are checked
 * against the career's club list before use, and "-" is shown for invalid ones. Phase labels come
 * from fase(), which letters groups from the fixture key and names knock-out rounds from
 * rotuloetapa(). bandeiraselecao() draws a striped flag from the club's colours when no picture
 * file loads.
 */
#include "ui/tela_torneio.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "competitions/selecoes.h"
#include "data/ajudantes.h"
#include "data/datas.h"
#include "data/enums.h"
#include "data/estado.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {

bool valido(int c) { return c >= 0 && static_cast<size_t>(c) < carreira().clubes.size(); }
QString nome(int c) { return valido(c) ? qs(carreira().clubes[static_cast<size_t>(c)].nome) : QString("-"); }

int selecaodopais(int pais) {
    // The first national team of that country with a valid club is used. The result is -1 when
    // there is none, which gives an empty flag.
    for (const selecao_& s : carreira().selecoes)
        if (s.pais == pais && valido(s.clube)) return s.clube;
    return -1;
}

// "Grupo A", the knock-out phase, or "Decisão 3º lugar".
QString fase(const jogo_& j) {
    // Rounds 1 to 3 are group games, lettered from chave / 10 - 1: chave 10 gives A and chave 25
    // gives B. Any key under 20 is clamped to A.
    if (j.rodada <= 3) return QString("Grupo %1").arg(QChar('A' + std::max(0, j.chave / 10 - 1)));
    // The third-place match is chave 16 in the World Cup and chave 8 in every other tournament
    // type.
    const bool terceiro = (j.tipo == kCopaMundo && j.chave == 16) || (j.tipo != kCopaMundo && j.chave == 8);
    if (terceiro) return "Decisão 3º lugar";
    const std::string r = rotuloetapa(j.tipo, j.rodada);
    // Only the text after " - " in the round label is kept. Without that separator the whole label
    // is shown.
    const size_t p = r.find(" - ");
    return qsutf8(p == std::string::npos ? r : r.substr(p + 3));
}

}  // namespace

QPixmap bandeiraselecao(int clube, int altura) {
    if (!valido(clube)) return {};
    const QString arq = QString::fromStdString(caminhoescudo(clube));
    QPixmap p;
    if (!arq.isEmpty() && QFile::exists(arq) && p.load(arq)) return p.scaledToHeight(altura, Qt::SmoothTransformation);
    // No picture: a plain flag in the team's colours (0x00BBGGRR).
    const clube_& cl = carreira().clubes[static_cast<size_t>(clube)];
    // Colours are unpacked from the low byte up as red, green and blue.
    auto cor = [](cor_ c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
    // The fallback flag is 3:2. At height 32 it is 48 wide, with a middle stripe in the text
    // colour starting at y 10 and 10 pixels tall, inside a black border.
    QPixmap b(altura * 3 / 2, altura);
    b.fill(cor(cl.corfundo));
    QPainter pintor(&b);
    pintor.fillRect(0, altura / 3, b.width(), altura / 3, cor(cl.cortexto));
    pintor.setPen(Qt::black);
    pintor.drawRect(0, 0, b.width() - 1, altura - 1);
    return b;
}

TelaTorneio::TelaTorneio(int selecao, QWidget* pai) : QDialog(pai) {
    const Carreira& c = carreira();
    const torneioselecoes_ t = torneio();
    // This is the active tournament type, or 0. The title falls back to the stored tournament's
    // type, but fixtures are listed only while a tournament is active.
    const int tipo = torneioativo();
    setWindowTitle("Quadrela 2012 - " + qsutf8(nometorneio(tipo ? tipo : t.tipo)));
    resize(900, 640);
    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    bandeira_ = new QLabel(this);
    bandeira_->setPixmap(bandeiraselecao(selecaodopais(t.sede)));
    cabecalho_ = new QLabel(this);
    QFont f = cabecalho_->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    cabecalho_->setFont(f);
    // The year is 2011 plus the season counter, so season 1 reads 2012.
    cabecalho_->setText(qsutf8(nomepais(t.sede)) + " " + QString::number(2011 + t.temporada));
    topo->addWidget(bandeira_);
    topo->addWidget(cabecalho_, 1);
    v->addLayout(topo);
    v->addWidget(new QLabel(qsutf8(nometorneio(t.tipo)), this));

    proximo_ = new QLabel(this);
    QString prox;
    if (valido(selecao)) {
        // Takes the team's first unplayed fixture in table order. The line reads "nenhum" when all
        // are played and is hidden when no valid team was given.
        for (const jogo_& j : c.tabela)
            if (j.tipo == t.tipo && !j.jogado && (j.mandante == selecao || j.visitante == selecao)) {
                prox = fase(j) + ": " + nome(j.mandante) + " x " + nome(j.visitante);
                break;
            }
        if (prox.isEmpty()) prox = "nenhum";
    }
    proximo_->setText("Próximo jogo: " + prox);
    proximo_->setVisible(valido(selecao));
    v->addWidget(proximo_);

    jogos_ = new QTableWidget(0, 5, this);
    jogos_->setHorizontalHeaderLabels({"Fase", "Mandante", "Placar", "Visitante", "Data"});
    jogos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    jogos_->verticalHeader()->hide();
    jogos_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    if (tipo)
        for (const jogo_& j : c.tabela) {
            if (j.tipo != tipo) continue;
            const int r = jogos_->rowCount();
            jogos_->insertRow(r);
            QString placar = j.jogado ? QString("%1 x %2").arg(j.golsmandante).arg(j.golsvisitante) : "x";
            // Drawn knock-out games, round 4 onward, also show the shoot-out score.
            if (j.jogado && j.golsmandante == j.golsvisitante && j.rodada >= 4)
                placar += QString(" (%1 x %2 pên.)").arg(j.penmandante).arg(j.penvisitante);
            const QStringList cels = {fase(j), nome(j.mandante), placar, nome(j.visitante), qsutf8(textodata(j.data))};
            for (int k = 0; k < cels.size(); ++k) jogos_->setItem(r, k, new QTableWidgetItem(cels[k]));
        }
    v->addWidget(jogos_, 1);
    auto* fechar = new QPushButton("Fechar", this);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    v->addWidget(fechar, 0, Qt::AlignRight);
}

}  // namespace q12::ui
