/*
 * Browses every listed club of the career: a country is chosen, then a club, and the dialog shows
 * its crest, a summary card, the squad table and details of the selected player. At another club
 * the human can buy, make an offer or borrow, while at their own club the squad actions menu
 * replaces those buttons. mostraClube is the central step: it syncs both combos, fills the model,
 * swaps the buttons and refreshes the card and button states. Every action ends in depoisDeMudar,
 * which reloads the club, keeps the selection and message, and emits mudou. Availability checks
 * return a string that is empty when allowed and otherwise the reason shown as tooltip.
 */
#include "ui/tela_clube.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "club/emprestimos.h"
#include "club/financas.h"
#include "club/mercado.h"
#include "data/ajudantes.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "ui/dialogos_mercado.h"
#include "ui/menu_elenco.h"
#include "ui/tela_historia.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {

bool clubevalido(int c) { return c >= 0 && static_cast<size_t>(c) < carreira().clubes.size(); }
const clube_& CL(int c) { return carreira().clubes[static_cast<size_t>(c)]; }
int humano() { return carreira().estado.clubeatual; }
// Only the first nclubes + nextras clubes are listed, clamped to the vector size; e.g. 400 + 20
// with 410 clubs stored gives 410.
int clubesvistos() {
    const Carreira& c = carreira();
    return std::clamp(c.estado.nclubes + c.estado.nextras, 0, static_cast<int>(c.clubes.size()));
}
QString dinheiro(int64_t v) { return "$" + qsutf8(formatonumero(v)); }
// Zero or negative means no division, so 2 gives "2ª divisão" and 0 gives "Sem divisão".
QString nomedivisao(int d) { return d >= 1 ? QString("%1ª divisão").arg(d) : QString("Sem divisão"); }

}  // namespace

TelaClube::TelaClube(int clube, int jogador, QWidget* pai) : QDialog(pai) {
    setWindowTitle("Ver todos os times");
    resize(1000, 700);

    pais_ = new QComboBox(this);
    clubes_ = new QComboBox(this);
    clubes_->setMinimumWidth(260);
    escudo_ = new QLabel(this);
    escudo_->setFixedSize(76, 76);
    escudo_->setAlignment(Qt::AlignCenter);
    nome_ = new QLabel(this);
    QFont fn = nome_->font();
    fn.setBold(true);
    fn.setPointSize(fn.pointSize() + 6);
    nome_->setFont(fn);
    ficha_ = new QLabel(this);
    ficha_->setWordWrap(true);
    detalhe_ = new QLabel(this);
    detalhe_->setWordWrap(true);
    mensagem_ = new QLabel(this);
    mensagem_->setObjectName("mensagem");
    mensagem_->setWordWrap(true);
    mensagem_->setStyleSheet("font-weight: bold; color: #14532d;");

    modelo_ = new ModeloJogadores(this);
    using M = ModeloJogadores;
    tabela_ = tabelajogadores(modelo_, {M::kNome, M::kPosicao, M::kIdade, M::kForca, M::kCaract, M::kLado,
                                        M::kNacionalidade, M::kValor, M::kSalario, M::kSituacao},
                              this);
    tabela_->setContextMenuPolicy(Qt::CustomContextMenu);

    comprar_ = new QPushButton("Comprar", this);
    oferta_ = new QPushButton("Fazer uma oferta", this);
    emprestimo_ = new QPushButton("Pegar por empréstimo", this);
    auto* acoes = new QPushButton("Ações do jogador", this);
    acoes->setObjectName("acoes");
    auto* menu = new QMenu(acoes);
    acoes->setMenu(menu);
    auto* historico = new QPushButton("Histórico", this);
    historico->setObjectName("historico");
    auto* fechar = new QPushButton("Fechar", this);
    // With autoDefault off, none of these buttons becomes the dialog's default, so pressing Enter
    // in a combo does not buy or close.
    for (QPushButton* b : {comprar_, oferta_, emprestimo_, acoes, historico, fechar}) b->setAutoDefault(false);

    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel("País:", this));
    topo->addWidget(pais_);
    topo->addSpacing(12);
    topo->addWidget(new QLabel("Clube:", this));
    topo->addWidget(clubes_, 1);
    auto* cab = new QHBoxLayout;
    cab->addWidget(escudo_);
    auto* nomes = new QVBoxLayout;
    nomes->addWidget(nome_);
    nomes->addWidget(ficha_);
    cab->addLayout(nomes, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(comprar_);
    botoes->addWidget(oferta_);
    botoes->addWidget(emprestimo_);
    botoes->addWidget(acoes);
    botoes->addWidget(historico);
    botoes->addStretch();
    botoes->addWidget(fechar);
    auto* col = new QVBoxLayout(this);
    col->addLayout(topo);
    col->addLayout(cab);
    col->addWidget(tabela_, 1);
    col->addWidget(detalhe_);
    col->addWidget(mensagem_);
    col->addLayout(botoes);

    // Countries of the clubs shown, by name.
    std::set<int> codigos;
    // The set removes repeated country codes, so each country appears once however many clubs it
    // has.
    for (int k = 0; k < clubesvistos(); ++k) codigos.insert(CL(k).pais);
    std::vector<std::pair<std::string, int>> ps;
    // Sorting uses the cp1252 ordering key of the name, not the raw UTF-8 bytes; the item data
    // keeps the country code for encheClubes.
    for (int p : codigos) ps.emplace_back(chaveordem1252(utf8_para_cp1252(nomepais(p))), p);
    std::sort(ps.begin(), ps.end());
    for (const auto& [chave, p] : ps) pais_->addItem(qsutf8(nomepais(p)), p);

    connect(pais_, &QComboBox::currentIndexChanged, this, &TelaClube::encheClubes);
    connect(clubes_, &QComboBox::currentIndexChanged, this, [this] {
        // Clearing the combo gives index -1, which must not reach mostraClube.
        if (clubes_->currentIndex() >= 0) mostraClube(clubes_->currentData().toInt());
    });
    // A new selection drops the old message; at another club avisa({}) then shows podeadquirir's
    // text instead.
    connect(tabela_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        avisa({});
        atualizaBotoes();
    });
    connect(comprar_, &QPushButton::clicked, this, &TelaClube::comprar);
    connect(oferta_, &QPushButton::clicked, this, &TelaClube::fazerOferta);
    connect(emprestimo_, &QPushButton::clicked, this, &TelaClube::pegarEmprestado);
    // The menu is rebuilt each time it opens, because its entries depend on the player selected at
    // that moment.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->clear();
        entradaselenco(menu, selecionado(), this, [this] { depoisDeMudar(); });
    });
    connect(tabela_, &QWidget::customContextMenuRequested, this, [this](const QPoint& ponto) {
        // The right-click menu only works at the human's own club and with a player selected.
        if (idclube_ != humano() || selecionado() < 1) return;
        QMenu m(this);
        entradaselenco(&m, selecionado(), this, [this] { depoisDeMudar(); });
        m.exec(tabela_->viewport()->mapToGlobal(ponto));
    });
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    connect(historico, &QPushButton::clicked, this, [this] {
        auto* h = new TelaHistoriaClube(clubes_->currentData().toInt(), this);
        h->setAttribute(Qt::WA_DeleteOnClose);
        h->open();
    });

    // Falls back from the requested club to the human's club, then to club 0.
    const int inicial = clubevalido(clube) ? clube : humano();
    mostraClube(clubevalido(inicial) ? inicial : 0);
    // Selection comes after mostraClube because the table is only filled there.
    seleciona(jogador);
}

// Lists the clubs of the chosen country by name, keeping idclube_ selected if it belongs to that
// country.
void TelaClube::encheClubes() {
    const int pais = pais_->currentData().toInt();
    std::vector<int> cs;
    for (int k = 0; k < clubesvistos(); ++k)
        if (CL(k).pais == pais) cs.push_back(k);
    ordenaclubespornome(cs);
    // Blocking signals stops clear() and addItem from calling mostraClube for each change.
    QSignalBlocker b(clubes_);
    clubes_->clear();
    for (int k : cs) clubes_->addItem(qs(CL(k).nome), k);
    const int i = clubes_->findData(idclube_);
    clubes_->setCurrentIndex(i >= 0 ? i : 0);
    // With signals blocked, switching to the first club does not show it, so it is shown here; an
    // empty country shows nothing.
    if (i < 0 && !cs.empty()) mostraClube(cs.front());
}

void TelaClube::mostraClube(int clube) {
    // Out-of-range ids are ignored and the current club stays shown.
    if (!clubevalido(clube)) return;
    idclube_ = clube;
    {
        QSignalBlocker b(pais_);
        // The blocker keeps this from running encheClubes twice; an unknown country falls back to
        // the first entry.
        pais_->setCurrentIndex(std::max(0, pais_->findData(CL(clube).pais)));
    }
    // idclube_ is already set, so encheClubes finds it and does not call mostraClube again.
    if (clubes_->findData(clube) < 0 || clubes_->currentData().toInt() != clube) encheClubes();
    const auto e = elenco(clube);
    modelo_->mostra(std::vector<int32_t>(e.begin(), e.end()));
    // The own club: the squad menu instead of the buyer's buttons.
    const bool proprio = clube == humano();
    for (QPushButton* b : {comprar_, oferta_, emprestimo_}) b->setVisible(!proprio);
    findChild<QPushButton*>("acoes")->setVisible(proprio);
    avisa({});
    atualizaFicha();
    atualizaBotoes();
}

void TelaClube::atualizaFicha() {
    const Carreira& c = carreira();
    const clube_& cl = CL(idclube_);
    const std::string esc = caminhoescudo(idclube_);
    // An empty path or a file that fails to load leaves the crest blank.
    const QPixmap p = esc.empty() ? QPixmap() : QPixmap(QString::fromStdString(esc));
    escudo_->setPixmap(p.isNull() ? QPixmap() : p.scaled(72, 72, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    nome_->setText(qs(cl.nome));
    QString tecnico = "-";
    // A coach index outside the coaches vector is shown as "-".
    if (cl.tecnico >= 0 && static_cast<size_t>(cl.tecnico) < c.tecnicos.size()) tecnico = qs(c.tecnicos[static_cast<size_t>(cl.tecnico)].nome);
    // The card is rich text, so the coach name is escaped before insertion.
    ficha_->setText(QString("%1 · %2 · Reputação: %3 · Técnico: %4<br>Caixa: %5 · %6")
                        .arg(qsutf8(nomepais(cl.pais)), nomedivisao(cl.divisao), qsutf8(textoreputacao(cl.reputacao)),
                             tecnico.toHtmlEscaped(), dinheiro(unidadescaixa(cl.caixa)),
                             qsutf8(quantidade(cl.njogadores, "jogador", "jogadores"))));
}

void TelaClube::seleciona(int jogador) {
    if (jogador > 0) selecionajogador(tabela_, jogador);
    atualizaBotoes();
}

int TelaClube::selecionado() const { return jogadorselecionado(tabela_); }

void TelaClube::atualizaBotoes() {
    const int p = selecionado();
    const Carreira& c = carreira();
    // With no player the reason is always the pick message; otherwise it is the check's own
    // string, empty when allowed.
    auto motivo = [p](std::string m) { return p < 1 ? std::string("Escolha um jogador na lista.") : m; };
    // The checks are not called at all without a selected player.
    const std::string mc = motivo(p < 1 ? "" : podecomprar(p, humano()));
    const std::string mo = motivo(p < 1 ? "" : podeofertar(p, humano()));
    const std::string me = motivo(p < 1 ? "" : podepegaremprestado(p, humano()));
    comprar_->setEnabled(mc.empty());
    comprar_->setToolTip(qsutf8(mc));
    oferta_->setEnabled(mo.empty());
    oferta_->setToolTip(qsutf8(mo));
    emprestimo_->setEnabled(me.empty());
    emprestimo_->setToolTip(qsutf8(me));
    findChild<QPushButton*>("acoes")->setEnabled(p > 0);
    if (p < 1) {
        detalhe_->setText("Escolha um jogador na lista.");
        return;
    }
    // p is at least 1 here and is used directly as an index into jogadores.
    const jogador_& j = c.jogadores[static_cast<size_t>(p)];
    QString t = "<b>" + qs(j.nome).toHtmlEscaped() + "</b> · " + qsutf8(textoposicao(j.posicao)) +
                " · Valor do passe: " + dinheiro(unidades(j.passe));
    if (j.avenda) t += " · À venda por " + dinheiro(unidades(j.precovenda));
    if (j.emprestimo == 1) t += " · Disponível para empréstimo";
    if (j.aguardajogo) t += " · Jogador só disponível no próximo jogo";
    detalhe_->setText(t);
}

void TelaClube::avisa(const QString& texto) {
    // With nothing else to say, a full squad is said at another club.
    if (texto.isEmpty() && idclube_ != humano()) {
        mensagem_->setText(qsutf8(podeadquirir(humano())));
        return;
    }
    mensagem_->setText(texto);
}

// mostraClube clears the message, so the old selection and message are saved first and put back
// after the reload.
void TelaClube::depoisDeMudar() {
    const int p = selecionado();
    const QString m = mensagem_->text();
    mostraClube(idclube_);
    seleciona(p);
    mensagem_->setText(m);
    emit mudou();
}

void TelaClube::comprar() {
    const int p = selecionado();
    if (p < 1) return;
    // Checked first: a purchase that cannot happen asks nothing.
    if (podecomprar(p, humano()).empty()) {
        const auto& c = carreira();
        const int64_t preco = unidades(c.jogadores[static_cast<size_t>(p)].precovenda);
        const int64_t caixa = unidades(c.clubes[static_cast<size_t>(humano())].caixa);
        const QString pergunta = textoconfirmacompra(qs(c.jogadores[static_cast<size_t>(p)].nome), preco, caixa);
        // The confirmacompra_ hook wins if set, silent mode answers yes, and otherwise a message
        // box defaulting to No asks.
        const bool sim = confirmacompra_ ? confirmacompra_(pergunta)
                         : silencioso_  ? true
                                        : QMessageBox::question(this, "Comprar jogador", pergunta,
                                                                QMessageBox::Yes | QMessageBox::No,
                                                                QMessageBox::No) == QMessageBox::Yes;
        if (!sim) return;
    }
    const Negocio n = comprarListado(p, humano());
    QString texto;
    // In silent mode every question from concluinegocio is answered by a && resposta_ instead of a
    // dialog.
    const Resposta r = silencioso_ ? Resposta([this](QWidget*, const QString&, bool a) { return a && resposta_; })
                                   : respostapadrao();
    // concluinegocio fills texto; it is shown after depoisDeMudar because that call restores the
    // previous message.
    concluinegocio(n, r, this, texto);
    depoisDeMudar();
    avisa(texto);
}

void TelaClube::fazerOferta() {
    const int p = selecionado();
    if (p < 1) return;
    DialogoOferta d(p, humano(), this);
    // The offer dialog is modal; once it closes the club is reloaded and the message comes from
    // its outcome.
    d.exec();
    depoisDeMudar();
    if (d.comprou()) avisa(QString::fromUtf8(kMsgComprado));
    else avisa(d.aviso()->text());
}

void TelaClube::pegarEmprestado() {
    const int p = selecionado();
    if (p < 1) return;
    // The loan result is read before the reload and shown afterwards, so depoisDeMudar does not
    // overwrite it.
    const QString m = qsutf8(pegarPorEmprestimo(p, humano()));
    depoisDeMudar();
    avisa(m);
}

}  // namespace q12::ui
