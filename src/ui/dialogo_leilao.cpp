/*
 * Drives an auction dialog, either one human's lot or a computer series of lots, working on its
 * own copy of the Leilao. inicia picks a lot when none is set, mostraLote fills the player panel
 * and proximoLicitante asks each human club in turn through the bid panel. ofertar hands the typed
 * text to lance and moves on after an accepted bid; when no bidder is left, resolve settles the
 * lot with resolveleilao and shows the result. After pausa_ milliseconds depois loads the next lot
 * of a series or closes, and vendidos_ counts sales across all lots.
 */
#include "ui/dialogo_leilao.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "club/financas.h"
#include "club/mercado.h"
#include "data/ajudantes.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/texto.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {

const jogador_& J(int p) { return carreira().jogadores[static_cast<size_t>(p)]; }
const clube_& CL(int k) { return carreira().clubes[static_cast<size_t>(k)]; }
// Money text: a dollar sign before the game's number formatting.
QString dinheiro(int64_t v) { return "$" + qsutf8(formatonumero(v)); }

// A picture of the game folder scaled to `altura`; none when it is missing.
QPixmap figura(const std::string& caminho, int altura) {
    // An empty path gives a null picture without reading disk; a failed load is returned null and
    // unscaled.
    const QPixmap p = caminho.empty() ? QPixmap() : QPixmap(QString::fromStdString(caminho));
    return p.isNull() ? p : p.scaledToHeight(altura, Qt::SmoothTransformation);
}
QPixmap escudoclube(int clube, int altura) {
    // An out-of-range club gets no crest instead of a path lookup.
    const bool ok = clube >= 0 && static_cast<size_t>(clube) < carreira().clubes.size();
    return ok ? figura(caminhoescudo(clube), altura) : QPixmap();
}

// A label for a picture, hidden while it has none.
QLabel* rotulofigura(QWidget* pai) {
    auto* l = new QLabel(pai);
    l->setAlignment(Qt::AlignCenter);
    l->hide();
    return l;
}
void poefigura(QLabel* l, const QPixmap& p) {
    l->setPixmap(p);
    // A null picture hides the label, so a missing crest or flag takes no space.
    l->setVisible(!p.isNull());
}

QString statusjogador(const jogador_& j) {
    int jogos = 0;
    // The longest suspension counts: entries {0, 3, 1} give "Suspenso por 3 jogo(s)". A suspension
    // is reported before an injury.
    for (const int32_t s : j.suspensao) jogos = std::max<int>(jogos, s);
    if (jogos == 1) return "Suspenso por 1 jogo";
    if (jogos > 1) return QString("Suspenso por %1 jogo(s)").arg(jogos);
    // Injured only while lesaoate is later than today.
    if (j.lesaoate > carreira().hoje) return "Jogador contundido";
    return {};
}

}  // namespace

DialogoLeilao::DialogoLeilao(const Leilao& l, QWidget* pai) : QDialog(pai), l_(l) {
    setWindowTitle(QString::fromUtf8(kTituloLeilao));
    setMinimumWidth(520);
    vendedor_ = new QLabel(this);
    escudovendedor_ = rotulofigura(this);
    escudovendedor_->setObjectName("escudovendedor");
    bandeira_ = rotulofigura(this);
    bandeira_->setObjectName("bandeira");
    escudocomprador_ = rotulofigura(this);
    escudocomprador_->setObjectName("escudocomprador");
    nomejogador_ = new QLabel(this);
    QFont f = nomejogador_->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    nomejogador_->setFont(f);
    detalhes_ = new QLabel(this);
    detalhes_->setWordWrap(true);
    status_ = new QLabel(this);
    status_->setStyleSheet("color: #a00;");
    inicial_ = new QLabel(this);

    painel_ = new QWidget(this);
    licitante_ = new QLabel(painel_);
    licitante_->setWordWrap(true);
    auto* dica = new QLabel(QString::fromUtf8(kDicaLance), painel_);
    dica->setWordWrap(true);
    oferta_ = new QLineEdit(painel_);
    oferta_->setMaxLength(6);
    extenso_ = new QLabel(painel_);
    ofertar_ = new QPushButton("Ofertar", painel_);
    ofertar_->setDefault(true);
    auto* g = new QGridLayout(painel_);
    g->addWidget(licitante_, 0, 0, 1, 3);
    g->addWidget(dica, 1, 0, 1, 3);
    g->addWidget(new QLabel("Sua oferta:", painel_), 2, 0);
    g->addWidget(oferta_, 2, 1);
    g->addWidget(ofertar_, 2, 2);
    g->addWidget(extenso_, 3, 1, 1, 2);

    aviso_ = new QLabel(this);
    aviso_->setStyleSheet("color: #a00;");
    resultado_ = new QLabel(this);
    QFont fr = resultado_->font();
    fr.setBold(true);
    fr.setPointSize(fr.pointSize() + 2);
    resultado_->setFont(fr);
    resultado_->setWordWrap(true);

    // The seller's crest beside the lot, the flag beside the player's name,
    // the buyer's crest beside a sale.
    auto* lote = new QGridLayout;
    lote->addWidget(escudovendedor_, 0, 0, 2, 1);
    lote->addWidget(vendedor_, 0, 1, 1, 2);
    lote->addWidget(bandeira_, 1, 1);
    lote->addWidget(nomejogador_, 1, 2);
    lote->setColumnStretch(2, 1);
    auto* venda = new QHBoxLayout;
    venda->addWidget(escudocomprador_);
    venda->addWidget(resultado_, 1);
    auto* col = new QVBoxLayout(this);
    col->addLayout(lote);
    // Widgets stack in this order, with the buyer's crest and result row last.
    for (QWidget* w : std::initializer_list<QWidget*>{detalhes_, status_, inicial_, painel_, aviso_}) col->addWidget(w);
    col->addLayout(venda);

    connect(oferta_, &QLineEdit::textChanged, this, &DialogoLeilao::porExtenso);
    connect(oferta_, &QLineEdit::returnPressed, this, [this] { ofertar(); });
    connect(ofertar_, &QPushButton::clicked, this, [this] { ofertar(); });
}

bool DialogoLeilao::inicia() {
    // jogador 0 means no lot yet; when escolhelote finds none, nothing is shown.
    if (l_.jogador == 0 && !escolhelote(l_)) return false;
    mostraLote();
    proximoLicitante();
    return true;
}

void DialogoLeilao::mostraLote() {
    const jogador_& j = J(l_.jogador);
    vendedor_->setText(qs(CL(l_.vendedor).nome) + QString::fromUtf8(kTextoLeiloando));
    nomejogador_->setText(qs(j.nome) + " " + qsutf8(letraposicao(j.posicao)) + " (" + qsutf8(letralado(j.lado)) + ")");
    QString caract = qsutf8(textocaract(j.caract1));
    if (!textocaract(j.caract2).empty()) caract += "/" + qsutf8(textocaract(j.caract2));
    // Games and goals are shown fixed at 0 in the lot's card.
    detalhes_->setText(QString("Força: %1\nPrincipal característica: %2\nIdade: %3\nSalário: %4\nJogos: 0   Gols: 0\n"
                               "Cartões: %5\nEnergia: %6%\nNacionalidade: %7")
                           .arg(j.forca)
                           .arg(caract)
                           .arg(j.idade)
                           .arg(dinheiro(unidades(j.salario)))
                           .arg(j.totalcartoes)
                           .arg(j.energia)
                           .arg(qsutf8(nomepais(j.nacionalidade))));
    const QString st = statusjogador(j);
    status_->setText(st.isEmpty() ? QString() : "Status: " + st);
    status_->setVisible(!st.isEmpty());
    inicial_->setText("Preço inicial: " + dinheiro(l_.inicial));
    poefigura(escudovendedor_, escudoclube(l_.vendedor, 48));
    poefigura(bandeira_, figura(caminhobandeira(j.nacionalidade), 16));
    bandeira_->setToolTip(qsutf8(nomepais(j.nacionalidade)));
    // The previous lot's buyer crest and messages are cleared for the new lot.
    poefigura(escudocomprador_, {});
    resultado_->clear();
    aviso_->clear();
}

void DialogoLeilao::proximoLicitante() {
    // A negative answer means no human is left to bid, including when none could; the panel hides
    // and the lot is settled at once.
    const int h = proximolicitante(l_);
    if (h < 0) {
        painel_->hide();
        resolve();
        return;
    }
    // h is an index into the human clubs, not a club index.
    const int k = carreira().estado.clubeshumanos[h];
    const clube_& c = CL(k);
    QString tecnico;
    // An invalid coach index leaves the name blank instead of failing.
    if (c.tecnico >= 0 && static_cast<size_t>(c.tecnico) < carreira().tecnicos.size())
        tecnico = qs(carreira().tecnicos[static_cast<size_t>(c.tecnico)].nome);
    licitante_->setText(tecnico + " (" + qs(c.nome) + ")" + " - Dinheiro em caixa: " + dinheiro(unidadescaixa(c.caixa)));
    oferta_->clear();
    painel_->show();
    oferta_->setFocus();
}

void DialogoLeilao::porExtenso() {
    // Runs on each keystroke; unreadable text clears the spelled-out amount.
    const auto v = lermilhares(oferta_->text().toStdString());
    extenso_->setText(v ? qsutf8(textodinheiro(*v)) : QString());
}

QString DialogoLeilao::ofertar() {
    // With the panel hidden there is no bidder, so Enter or a click after the result returns an
    // empty message and bids nothing.
    if (painel_->isHidden()) return {};
    const LanceLeilao r = lance(l_, oferta_->text().toStdString());
    const QString m = qsutf8(r.mensagem);
    aviso_->setText(m);
    // A refused bid keeps the same bidder, with the reason shown in aviso_.
    if (r.aceito) proximoLicitante();
    return m;
}

void DialogoLeilao::resolve() {
    const ResultadoLeilao r = resolveleilao(l_);
    // The sold flag adds 0 or 1.
    vendidos_ += r.vendido;
    resultado_->setText(qsutf8(r.texto));
    poefigura(escudocomprador_, r.vendido ? escudoclube(r.comprador, 40) : QPixmap());
    // The result stays on screen for pausa_ ms (2500 by default); depois runs before the signal,
    // so listeners already see the next lot or the closed dialog.
    QTimer::singleShot(pausa_, this, [this, v = r.vendido] {
        depois();
        emit resolvido(v);
    });
}

void DialogoLeilao::depois() {
    // A human's auction ends after its one lot; a series goes on while escolhelote finds another
    // lot.
    if (!l_.humano && escolhelote(l_)) {
        mostraLote();
        proximoLicitante();
        return;
    }
    accept();
}

int leiloesdocomputador(int quantas, double fator, QWidget* pai) {
    DialogoLeilao d(serieleiloes(quantas, fator), pai);
    // With no lot found the dialog is never shown and 0 sales are reported.
    if (!d.inicia()) return 0;
    d.exec();
    return d.vendidos();
}

}  // namespace q12::ui
