/*
 * Drives the main window of a human manager's turn and the two dialogs it owns for scorers and for
 * the club's fixtures. The constructor builds a menu bar whose actions open modal dialogs, a band
 * in the club's colours and a grid of cards; atualiza then fills every card from the shared career
 * state returned by carreira(). Dialogs that change that state, such as options, friendlies, club
 * screens and managers, connect back to atualiza so the cards follow them. The hub registers
 * itself as the open hub for cash notifications and, after a single-shot delay, asks the core for
 * its second batch and refreshes once more if the core grants it. The helpers at the top turn
 * career data into the card texts: standing, last and next fixtures, weekday and country index.
 */
#include "ui/tela_hub.h"

#include "competitions/selecoes.h"
#include "ui/tela_chaveselecoes.h"
#include "ui/tela_gruposselecoes.h"
#include "ui/tela_torneio.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "competitions/calendario.h"
#include "competitions/classificacao.h"
#include "club/contratos.h"
#include "club/financas.h"
#include "club/humor.h"
#include "competitions/registro.h"
#include "data/ajudantes.h"
#include "data/caixa.h"
#include "data/datas.h"
#include "data/enums.h"
#include "data/estado.h"
#include "match/escalacao.h"
#include "match/arbitros.h"
#include "match/estatisticas.h"
#include "ui/tela_amistoso.h"
#include "ui/tela_busca.h"
#include "ui/tela_caixa.h"
#include "ui/tela_classificacao.h"
#include "ui/tela_copa.h"
#include "ui/tela_matamata.h"
#include "ui/tela_clube.h"
#include "ui/tela_diajogo.h"
#include "ui/tela_estadio.h"
#include "ui/tela_fimtemporada.h"
#include "ui/tela_financas.h"
#include "ui/tela_historia.h"
#include "ui/tela_opcoes.h"
#include "saves/salvos.h"
#include "ui/saida.h"
#include "ui/tela_inicio.h"
#include "ui/tela_sumula.h"
#include "ui/tela_tabelajogos.h"
#include "ui/dialogos_tecnicos.h"
#include "ui/tela_tecnicos.h"
#include "ui/tela_transferencias.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {

// Bounds-checked lookup: a negative or past-the-end index gives null, so callers can pass -1 for
// "no club" and simply test the pointer.
const clube_* clube(int c) {
    const auto& cs = carreira().clubes;
    return c >= 0 && c < static_cast<int>(cs.size()) ? &cs[static_cast<size_t>(c)] : nullptr;
}

QString diasemana(tdata d) {
    static const char* const nomes[] = {"domingo", "segunda-feira", "terça-feira", "quarta-feira",
                                        "quinta-feira", "sexta-feira", "sábado"};
    // Index 0 is taken as Sunday, matching the order of nomes; anything outside 0 to 6 yields an
    // empty string instead of reading past the array.
    const int k = diadasemana(d);
    return k >= 0 && k < 7 ? QString::fromUtf8(nomes[k]) : QString();
}

// "3º lugar, 12 pontos" in the club's division, or "" outside the league.
QString colocacao(int c) {
    const Carreira& car = carreira();
    const clube_* cl = clube(c);
    // Only divisions 1 to 4 have a table; any other value returns empty, and atualiza then shows
    // the competition name alone.
    if (!cl || cl->divisao < 1 || cl->divisao > 4) return {};
    for (const pais_& p : car.paises) {
        if (p.pais != cl->pais) continue;
        // Negative entries in the division row are empty places and are left out, so only real
        // clubs are ranked.
        std::vector<int32_t> membros;
        for (int k = 0; k < vagasdivisao(); ++k)
            if (p.divisoes[cl->divisao - 1][k] >= 0) membros.push_back(p.divisoes[cl->divisao - 1][k]);
        // The place shown comes from lugarnatabela rather than from i + 1, so the table order and
        // the printed place are computed separately.
        const auto linhas = ordenatabela(membros, kLiga);
        for (size_t i = 0; i < linhas.size(); ++i)
            if (linhas[i].clube == c)
                return linhas[i].jogos == 0 ? QString("Nenhum jogo disputado")
                                            : QString("%1º lugar, %2 em %3")
                                                  .arg(lugarnatabela(linhas, i))
                                                  .arg(qsutf8(quantidade(linhas[i].pontos, "ponto", "pontos")),
                                                       qsutf8(quantidade(linhas[i].jogos, "jogo", "jogos")));
    }
    // Reached when the club's country is not in paises or the club is not found in its own
    // division row.
    return {};
}

// The club's last results or next fixtures as a small HTML table.
QString jogosdoclube(int cl, bool passados, int quantos) {
    const Carreira& c = carreira();
    std::vector<size_t> js;
    for (size_t i = 0; i < c.tabela.size(); ++i) {
        const jogo_& j = c.tabela[i];
        // Games with a negative side are empty fixtures and are skipped along with games the club
        // is not in.
        if ((j.mandante != cl && j.visitante != cl) || j.mandante < 0 || j.visitante < 0) continue;
        // A past game is any played one; an upcoming game must be unplayed and dated today or
        // later, so an unplayed game dated before today lands in neither list.
        if (passados ? j.jogado != 0 : (!j.jogado && j.data >= c.hoje)) js.push_back(i);
    }
    // The stable sort keeps the fixture table's order for games on the same date.
    std::stable_sort(js.begin(), js.end(), [&](size_t a, size_t b) { return c.tabela[a].data < c.tabela[b].data; });
    // Past games keep the most recent ones at the end: with 7 played and quantos 4, the first 3
    // are erased. Upcoming games keep the earliest quantos instead.
    if (passados && static_cast<int>(js.size()) > quantos) js.erase(js.begin(), js.end() - quantos);
    if (!passados && static_cast<int>(js.size()) > quantos) js.resize(static_cast<size_t>(quantos));
    if (js.empty()) return passados ? QString("Nenhum jogo disputado") : QString("Nenhum jogo marcado");
    QString h = "<table cellspacing='0' cellpadding='2' width='100%'>";
    for (size_t i : js) {
        const jogo_& j = c.tabela[i];
        const bool casa = j.mandante == cl;
        const clube_* adv = clube(casa ? j.visitante : j.mandante);
        QString fim;
        if (passados) {
            const int pro = casa ? j.golsmandante : j.golsvisitante, contra = casa ? j.golsvisitante : j.golsmandante;
            // Colours follow the result from this club's side: green for a win, red for a defeat,
            // grey for a draw.
            const char* cor = pro > contra ? "#7CFC8A" : pro < contra ? "#FF8A80" : "#E0E0E0";
            fim = QString("<span style='color:%1; font-weight:bold;'>%2 x %3</span>").arg(cor).arg(pro).arg(contra);
        }
        // The date text is cut to its first five characters and the opponent's name is
        // HTML-escaped because the row is rich text; upcoming games leave the last cell empty.
        h += QString("<tr><td width='62'>%1</td><td>%2 <span style='color:#a9d8b2;'>(%3)</span></td>"
                     "<td align='right'>%4</td></tr>")
                 .arg(qsutf8(textodata(j.data)).left(5), adv ? qs(adv->nome).toHtmlEscaped() : QString("?"),
                      casa ? QString("casa") : QString("fora"), fim);
    }
    return h + "</table>";
}

// The played country of a club (index in paises), 0 when none.
int indicepaisdoclube(int c) {
    // Returns a position in carreira().paises, not a country code; a missing club or a country
    // absent from paises falls back to position 0.
    const q12::clube_* cl = clube(c);
    const auto& ps = carreira().paises;
    for (size_t i = 0; cl && i < ps.size(); ++i)
        if (ps[i].pais == cl->pais) return static_cast<int>(i);
    return 0;
}

// The hub on screen follows its club's cash through every booking.
QPointer<TelaHub> hubaberto;
// hubaberto is a QPointer, so it reads as null once the hub is destroyed; the label is refreshed
// only when the club whose cash moved is the one this hub shows.
void caixamudou(int clube) {
    if (hubaberto && hubaberto->turno().clube == clube) hubaberto->atualizaCaixa();
}

// Delete-on-close lets the dialog free itself, setModal(true) blocks the other windows, and show()
// returns at once, unlike exec(); the dialog is returned so callers can connect to its finished
// signal.
QDialog* abremodal(QDialog* d) {
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setModal(true);
    d->show();
    return d;
}

}  // namespace

TelaHub::TelaHub(const Turno& t, QWidget* pai, int atrasolote) : QMainWindow(pai), turno_(t) {
    setObjectName("hub");
    setWindowTitle("Quadrela 2012");
    // The layout below is sized for this fixed 1024 by 768 window.
    setFixedSize(1024, 768);
    // Every rule names the hub's own widgets: the dialogs opened from the
    // hub are its children and must keep their ordinary look.
    setStyleSheet(
        "QMainWindow#hub, QWidget#corpo { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 #145a28, stop:1 #062810); }"
        "QMainWindow#hub > QMenuBar { background-color: #e9eee9; font-size: 11px; spacing: 1px; }"
        "QMainWindow#hub > QMenuBar::item { padding: 5px 4px; }"
        "QMainWindow#hub > QMenuBar::item:selected { background-color: #2f8a3e; color: white; }"
        "QMainWindow#hub > QMenuBar::item:disabled { color: #8a938b; }"
        "QMainWindow#hub > QStatusBar { background-color: #e9eee9; color: #1c3a22; font-size: 12px; }"
        "QWidget#corpo QLabel { color: white; }"
        "QWidget#corpo QLabel#rotulo { color: #a9d8b2; font-size: 13px; font-weight: bold; }"
        "QWidget#corpo QLabel#valor { font-size: 18px; }"
        "QWidget#corpo QLabel#vez { font-size: 18px; font-weight: bold; color: #1c1c1c; background-color: #ffd75a;"
        " border-radius: 8px; padding: 6px 14px; }"
        "QWidget#corpo QLabel#teclas { color: #a9c9ae; font-size: 12px; }"
        "QFrame#cartao { background-color: rgba(0, 0, 0, 80); border: 1px solid rgba(255,255,255,50);"
        " border-radius: 10px; }"
        "QPushButton#escalar { font-size: 22px; font-weight: bold; color: white; background-color: #2f8a3e;"
        " border: 2px solid #ffd75a; border-radius: 10px; padding: 12px 36px; }"
        "QPushButton#escalar:hover { background-color: #3aa24c; }");

    // Which entries are visible or enabled is decided once here from the career state; atualiza
    // does not revisit the menus.
    montaMenus();
    statusBar()->showMessage("Passe o mouse sobre um menu para ver a dica.");

    auto* corpo = new QWidget(this);
    // The name "corpo" is what the style sheet's selectors scope to, so the labels and cards below
    // take the hub's look only inside this widget.
    corpo->setObjectName("corpo");
    setCentralWidget(corpo);

    // The club's band, in its colours.
    auto* faixa = faixa_ = new QFrame(corpo);
    // Without auto-fill the band would not paint the Window colour that atualiza sets in its
    // palette.
    faixa->setAutoFillBackground(true);
    faixa->setFixedHeight(150);
    escudo_ = new QLabel(faixa);
    escudo_->setFixedSize(120, 120);
    escudo_->setAlignment(Qt::AlignCenter);
    clube_ = new QLabel(faixa);
    clube_->setStyleSheet("font-size: 36px; font-weight: bold;");
    tecnico_ = new QLabel(faixa);
    tecnico_->setStyleSheet("font-size: 16px;");
    vez_ = new QLabel(faixa);
    vez_->setObjectName("vez");
    noticias_ = new QLabel(faixa);
    noticias_->setObjectName("noticias");
    // Rich text with a link is what makes linkActivated fire, which opens the inbox just like F7.
    noticias_->setTextFormat(Qt::RichText);
    noticias_->setCursor(Qt::PointingHandCursor);
    noticias_->setToolTip("Sua caixa de emails (F7)");
    noticias_->setStyleSheet("background-color: rgba(0, 0, 0, 110); border-radius: 8px; padding: 4px 10px;");
    connect(noticias_, &QLabel::linkActivated, this, [this] { abreCaixa(); });
    moral_ = new QLabel(faixa);
    moral_->setObjectName("moral");
    moral_->setFixedSize(56, 56);
    // The stretches above and below keep the club and manager names centred vertically in the
    // band.
    auto* nomes = new QVBoxLayout;
    nomes->addStretch();
    nomes->addWidget(clube_);
    nomes->addWidget(tecnico_);
    nomes->addStretch();
    auto* fl = new QHBoxLayout(faixa);
    fl->setContentsMargins(20, 10, 24, 10);
    fl->addWidget(escudo_);
    fl->addSpacing(16);
    fl->addLayout(nomes, 1);
    auto* direita = new QVBoxLayout;
    direita->addWidget(vez_, 0, Qt::AlignRight);
    direita->addStretch();
    auto* avisos = new QHBoxLayout;
    avisos->addWidget(noticias_, 0, Qt::AlignVCenter);
    avisos->addSpacing(10);
    avisos->addWidget(moral_);
    direita->addLayout(avisos);
    fl->addLayout(direita);

    // The day's facts, one card each.
    auto cartao = [&](const QString& rotulo, QLabel*& valor) {
        auto* f = new QFrame(corpo);
        f->setObjectName("cartao");
        auto* l = new QVBoxLayout(f);
        l->setContentsMargins(16, 10, 16, 12);
        auto* r = new QLabel(rotulo, f);
        r->setObjectName("rotulo");
        valor = new QLabel(f);
        valor->setObjectName("valor");
        valor->setWordWrap(true);
        l->addWidget(r);
        l->addWidget(valor);
        l->addStretch();
        return f;
    };
    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(16);
    grade->setVerticalSpacing(16);
    grade->addWidget(cartao("Data", data_), 0, 0);
    grade->addWidget(cartao("Caixa", caixa_), 0, 1);
    QFrame* cartaoproximo = cartao("Próximo jogo", proximo_);
    // The referee of the next match; a click shows his card.
    rotuloarbitro_ = new QLabel(cartaoproximo);
    rotuloarbitro_->setTextFormat(Qt::RichText);
    rotuloarbitro_->setStyleSheet("font-size: 14px;");
    rotuloarbitro_->setCursor(Qt::PointingHandCursor);
    // Index 2 places the referee line after the title (0) and the value (1) but before the
    // stretch; the cast holds because cartao always gives its frame a QVBoxLayout.
    static_cast<QVBoxLayout*>(cartaoproximo->layout())->insertWidget(2, rotuloarbitro_);
    connect(rotuloarbitro_, &QLabel::linkActivated, this, [this] {
        // The referee is looked up again at click time, so nothing opens if the club no longer has
        // one.
        if (const arbitro_* a = arbitrodoclube(turno_.clube)) abremodal(new DialogoArbitro(*a, this));
    });
    // The next-match card spans both columns of row 1.
    grade->addWidget(cartaoproximo, 1, 0, 1, 2);
    grade->addWidget(cartao("Campeonato", divisao_), 2, 0);
    grade->addWidget(cartao("Elenco", elenco_), 2, 1);
    grade->addWidget(cartao("Últimos resultados", ultimos_), 3, 0);
    grade->addWidget(cartao("Próximos jogos", proximos_), 3, 1);
    // These two cards receive the HTML tables built by jogosdoclube, so they need rich text.
    for (QLabel* l : {ultimos_, proximos_}) {
        l->setTextFormat(Qt::RichText);
        l->setStyleSheet("font-size: 14px;");
    }
    grade->setColumnStretch(0, 1);
    grade->setColumnStretch(1, 1);

    escalar_ = new QPushButton("Escalar Time", corpo);
    escalar_->setObjectName("escalar");
    escalar_->setCursor(Qt::PointingHandCursor);
    // As the default button it is pressed by Enter, which is why the handler below checks
    // visibility and enablement.
    escalar_->setDefault(true);
    // Two lines, so the keys never run under the "Escalar Time" button.
    auto* teclas = new QLabel("F4: jogos do seu time    F5: classificação    F6: estádio    F8: todos os times\n"
                              "F9: amistosos    Ctrl+F: finanças    Ctrl+T: tabela de jogos",
                              corpo);
    teclas->setObjectName("teclas");
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(teclas, 1, Qt::AlignBottom);
    baixo->addWidget(escalar_);

    auto* col = new QVBoxLayout(corpo);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addWidget(faixa);
    auto* miolo = new QVBoxLayout;
    miolo->setContentsMargins(28, 24, 28, 20);
    miolo->addLayout(grade);
    miolo->addStretch();
    miolo->addLayout(baixo);
    col->addLayout(miolo, 1);

    // A hub hidden behind the line-up screen or on its way out ignores a
    // click or an Enter that was still queued for it.
    connect(escalar_, &QPushButton::clicked, this, [this] {
        if (isVisible() && isEnabled()) emit escalar();
    });
    // Ctrl+J opens the club's fixtures like F4.
    auto* ctrlj = new QShortcut(QKeySequence("Ctrl+J"), this);
    connect(ctrlj, &QShortcut::activated, this, &TelaHub::abreJogosDoTime);

    // A first fill with what the core already has, before the delayed second batch.
    atualiza();
    // Registering here is what lets caixamudou reach this hub whenever any booking moves cash.
    hubaberto = this;
    poeavisocaixa(&caixamudou);
    // The second batch runs for this hub's turn only: the timer dies with the
    // hub, and the core refuses a token that is no longer the open hub's.
    const uint64_t lote = turno_.lote;
    QTimer::singleShot(atrasolote, this, [this, lote] {
        // lote_ keeps the core's answer; the cards are redrawn only when it is nonzero.
        lote_ = segundolotehub(lote);
        if (lote_) atualiza();
    });
}

// Rereads every card from the career state and may be called any number of times; with an invalid
// club index it leaves everything as it was.
void TelaHub::atualiza() {
    const Carreira& c = carreira();
    const q12::clube_* cl = clube(turno_.clube);
    if (!cl) return;
    QPalette pal = faixa_->palette();
    QColor fundo, texto;
    // coresclube fills both colours by reference: the band's background and the text drawn on it.
    coresclube(turno_.clube, fundo, texto);
    pal.setColor(QPalette::Window, fundo);
    faixa_->setPalette(pal);
    clube_->setText(qs(cl->nome));
    clube_->setStyleSheet(QString("font-size: 36px; font-weight: bold; color: %1;").arg(texto.name()));
    // The club's own manager: the human slots are filled in club order, not
    // in turn order.
    QString nometecnico;
    if (cl->tecnico >= 0 && cl->tecnico < static_cast<int>(c.tecnicos.size()))
        nometecnico = qs(c.tecnicos[static_cast<size_t>(cl->tecnico)].nome);
    tecnico_->setText("Técnico: " + nometecnico);
    tecnico_->setStyleSheet(QString("font-size: 16px; color: %1;").arg(texto.name()));
    // Hot seat: the turn's owner in large letters when several humans play.
    vez_->setText("Vez de " + nometecnico);
    // The turn banner appears only with more than one human and a manager name found for this
    // club.
    vez_->setVisible(c.estado.nhumanos > 1 && !nometecnico.isEmpty());

    const std::string esc = caminhoescudo(turno_.clube);
    QPixmap p;
    // An empty path or a missing file leaves p null, and the crest shown before stays in place.
    if (!esc.empty() && QFile::exists(QString::fromStdString(esc))) p.load(QString::fromStdString(esc));
    // Scaled to 116 so the crest fits inside the 120-pixel label without distortion.
    if (!p.isNull()) escudo_->setPixmap(p.scaled(116, 116, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    // Two lines: the date text, then the weekday from diasemana.
    data_->setText(qsutf8(textodata(c.hoje)) + "\n" + diasemana(c.hoje));
    mostranoticias(contarNaoLidas(turno_.clube));
    moral_->setPixmap(figuramoral(cl->moral, 56));
    moral_->setToolTip(QString::fromUtf8(textomoral(cl->moral)));
    atualizaCaixa();
    proximo_->setText(textoproximojogo(turno_.clube));
    const arbitro_* arb = arbitrodoclube(turno_.clube);
    rotuloarbitro_->setVisible(arb != nullptr);
    if (arb)
        rotuloarbitro_->setText("<a href='arbitro' style='color:#ffd75a; text-decoration:none;'>Árbitro: " +
                          qsutf8(nomearbitro(*arb)).toHtmlEscaped() + "</a>");
    // A result above zero is taken as a found league; anything else shows "Fora das divisões
    // nacionais".
    const int liga = achacompeticao(kLiga, cl->pais, cl->divisao);
    const QString camp = liga > 0 ? qsutf8(nomecompeticao(liga)) : QString("Fora das divisões nacionais");
    const QString pos = colocacao(turno_.clube);
    divisao_->setText(pos.isEmpty() ? camp : camp + "\n" + pos);
    const ContagemContratos ct = contacontratos(turno_.clube, c.hoje);
    QString txelenco = QString("%1 jogadores\n%2 disponíveis para o próximo jogo")
                           .arg(cl->njogadores)
                           .arg(disponiveisproximojogo(turno_.clube));
    // Singular and plural follow each count: one ending and two ended contracts read "1 vence em N
    // dias, 2 vencidos", with N from kDiasAvisoContrato.
    txelenco += QString("\nContratos: %1 %2 em %3 dias, %4 %5")
                    .arg(ct.terminando)
                    .arg(ct.terminando == 1 ? "vence" : "vencem")
                    .arg(kDiasAvisoContrato)
                    .arg(ct.terminados)
                    .arg(ct.terminados == 1 ? "vencido" : "vencidos");
    elenco_->setText(txelenco);
    elenco_->setToolTip("Renove na Escalação: botão \"Propor contrato\" com o jogador selecionado.");
    // Four results and four fixtures at most, as trimmed by jogosdoclube.
    ultimos_->setText(jogosdoclube(turno_.clube, true, 4));
    proximos_->setText(jogosdoclube(turno_.clube, false, 4));
}

void TelaHub::mostranoticias(int n) {
    // The href only has to trigger linkActivated; the visible text comes from textonaolidas and is
    // escaped for rich text.
    noticias_->setText("<a href='caixa' style='color:white; text-decoration:none; font-size:16px; font-weight:bold;'>" +
                       qsutf8(textonaolidas(n)).toHtmlEscaped() + "</a>");
}

// When the inbox closes, the unread count and the cash are redrawn, since reading messages can
// book money; the dialog is returned for callers that need it.
QDialog* TelaHub::abreCaixa() {
    auto* t = new TelaCaixa(turno_.clube, this);
    connect(t, &QDialog::finished, this, [this] {
        mostranoticias(naolidas(turno_.clube));
        // A fine moves the cash.
        atualizaCaixa();
    });
    return abremodal(t);
}

void TelaHub::atualizaCaixa() {
    // The club's cash is converted by unidadescaixa before formatting; an invalid club leaves the
    // label untouched.
    if (const q12::clube_* cl = clube(turno_.clube)) caixa_->setText(qsutf8(textodinheiro(unidadescaixa(cl->caixa))));
}

// The hint goes into both status tip and tooltip, the latter shown because each menu turns
// tooltips on; an empty key sequence means no shortcut.
QAction* TelaHub::item(QMenu* m, const QString& texto, const QString& dica, const QKeySequence& tecla, bool ativo) {
    auto* a = m->addAction(texto);
    a->setStatusTip(dica);
    a->setToolTip(dica);
    if (!tecla.isEmpty()) a->setShortcut(tecla);
    a->setEnabled(ativo);
    return a;
}

// Every top-level menu and every direct bar action is appended to entradas_, which acao and
// entradas later search and return.
void TelaHub::montaMenus() {
    const estado_& e = carreira().estado;
    QMenuBar* mb = menuBar();
    auto menu = [&](const QString& titulo, const QString& dica) {
        QMenu* m = mb->addMenu(titulo);
        m->menuAction()->setStatusTip(dica);
        m->setToolTipsVisible(true);
        entradas_ << m->menuAction();
        return m;
    };
    // A direct entry is an action placed on the menu bar itself, with no dropdown.
    auto direto = [&](const QString& titulo, const QString& dica, bool ativo) {
        QAction* a = mb->addAction(titulo);
        a->setStatusTip(dica);
        a->setEnabled(ativo);
        entradas_ << a;
        return a;
    };

    QMenu* opcoes = menu("Opções", "Salvar, opções, demissão e saída do jogo");
    QAction* salvar = item(opcoes, "Salvar jogo", "Grava a carreira", QKeySequence(Qt::Key_F2), true);
    connect(salvar, &QAction::triggered, this, &TelaHub::salvarJogo);
    QAction* preferencias =
        item(opcoes, "Opções", "Velocidade, sons e outras preferências", QKeySequence(Qt::Key_F3), true);
    connect(preferencias, &QAction::triggered, this, [this] {
        auto* t = new TelaOpcoes(this);
        connect(t, &TelaOpcoes::listaAlterada, this, &TelaHub::atualiza);
        abremodal(t);
    });
    QAction* demitir = item(opcoes, "Se demitir", "Deixa o comando do clube", {}, true);
    connect(demitir, &QAction::triggered, this, &TelaHub::sedemitir);
    opcoes->addSeparator();
    QAction* sair = item(opcoes, "Sair do jogo", "Encerra o programa sem salvar", {}, true);
    connect(sair, &QAction::triggered, this, &saidojogo);
    QAction* sobre = item(opcoes, "Sobre o jogo", "Informações sobre o Quadrela 2012", {}, true);
    connect(sobre, &QAction::triggered, this, &TelaHub::abreSobre);

    QMenu* jogos = menu("Tabela de jogos", "Jogos do seu time, tabelas das competições e amistosos");
    QAction* dotime = item(jogos, "Jogos do seu time", "Jogos e resultados do seu time na temporada",
                           QKeySequence(Qt::Key_F4), true);
    connect(dotime, &QAction::triggered, this, &TelaHub::abreJogosDoTime);
    QAction* tabela = item(jogos, "Tabela de jogos", "Todos os jogos de cada rodada", QKeySequence("Ctrl+T"), true);
    // Opened with ApplicationModal set by hand rather than through abremodal, with the same
    // delete-on-close and non-blocking show.
    connect(tabela, &QAction::triggered, this, [this] {
        auto* t = new TelaTabelaJogos(this);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->setWindowModality(Qt::ApplicationModal);
        t->show();
    });
    QAction* sulamericana = item(jogos, "Tabela Sul-Americana", "Chaveamento da Copa Sul-Americana", {}, true);
    // The Sul-Americana table appears only when inter2 is nonzero and from season 2 on.
    sulamericana->setVisible(e.inter2 != 0 && e.temporada >= 2);
    connect(sulamericana, &QAction::triggered, this, [this] { abremodal(new TelaCopa(TelaCopa::kSulAmericana, this)); });
    QAction* copa = item(jogos, "Tabela Copa", "Chaveamento da copa nacional", {}, true);
    copa->setVisible(e.copa != 0);
    // TelaCopa receives the position in paises from indicepaisdoclube, so a club without a listed
    // country sees the first country's cup.
    connect(copa, &QAction::triggered, this, [this] { abremodal(new TelaCopa(indicepaisdoclube(turno_.clube), this)); });
    QAction* fase2 = item(jogos, "2ª fase - Competições internacionais", "Mata-mata das competições continentais", {}, true);
    fase2->setVisible(e.inter1 != 0);
    connect(fase2, &QAction::triggered, this, [this] {
        const auto& cs = carreira().clubes;
        // Any confederation other than 1 opens the European bracket; an invalid club index gives
        // false and so the South American one.
        const bool europa = turno_.clube >= 0 && static_cast<size_t>(turno_.clube) < cs.size() &&
                            confederacao(cs[static_cast<size_t>(turno_.clube)].pais) != 1;
        abremodal(new TelaMataMata(kInter1, europa ? kRegiaoEuropa : kRegiaoSul, this));
    });
    // The season's national-team tournament, read-only for a club's manager.
    const bool torneio = torneioativo() != 0;
    QAction* selecoes = item(jogos, "Torneio de seleções", "Jogos do torneio de seleções da temporada", {}, true);
    selecoes->setVisible(torneio);
    connect(selecoes, &QAction::triggered, this, [this] { abremodal(new TelaTorneio(-1, this)); });
    QAction* grupos = item(jogos, "Grupos - seleções", "Grupos do torneio de seleções", {}, true);
    grupos->setVisible(torneio);
    connect(grupos, &QAction::triggered, this, [this] { abremodal(new TelaGruposSelecoes(this)); });
    QAction* chave = item(jogos, "Chaveamento - seleções", "Mata-mata do torneio de seleções", {}, true);
    chave->setVisible(torneio);
    connect(chave, &QAction::triggered, this, [this] { abremodal(new TelaChaveSelecoes(this)); });
    QAction* amistosos = item(jogos, "Jogos Amistosos", "Marque amistosos nos dias livres", QKeySequence(Qt::Key_F9), true);
    connect(amistosos, &QAction::triggered, this, [this] {
        auto* t = new TelaAmistoso(turno_.clube, false, this);
        // A newly booked friendly shows up in the next-fixtures card because marcado triggers
        // atualiza.
        connect(t, &TelaAmistoso::marcado, this, &TelaHub::atualiza);
        abremodal(t);
    });

    QMenu* financas = menu("Finanças", "Contas do clube e empréstimos");
    QAction* livro = item(financas, "Finanças do Time", "Receitas e despesas do clube", QKeySequence("Ctrl+F"), true);
    connect(livro, &QAction::triggered, this, [this] { abremodal(new TelaFinancas(turno_.clube, this)); });
    QAction* banco = item(financas, "Empréstimo bancário", "Pedir ou pagar um empréstimo", {}, true);
    connect(banco, &QAction::triggered, this, [this] { abremodal(new TelaEmprestimo(turno_.clube, this)); });

    QAction* classif = direto("Tabela de classificação - F5", "Classificação dos campeonatos", true);
    classif->setShortcut(QKeySequence(Qt::Key_F5));
    connect(classif, &QAction::triggered, this, [this] {
        auto* t = new TelaClassificacao(this);
        const q12::clube_* cl = clube(turno_.clube);
        // A club with division below 1 opens the national table at division 1.
        t->mostra(TelaClassificacao::kVisaoNacional, indicepaisdoclube(turno_.clube), cl && cl->divisao >= 1 ? cl->divisao : 1);
        abremodal(t);
    });
    QAction* estadio = direto("Estádio", "Capacidade, preços e obras do estádio", true);
    estadio->setShortcut(QKeySequence(Qt::Key_F6));
    connect(estadio, &QAction::triggered, this, [this] { abremodal(new TelaEstadio(turno_.clube, this)); });
    QAction* todos = direto("Ver todos os times", "Elencos de todos os clubes (F8)", true);
    todos->setShortcut(QKeySequence(Qt::Key_F8));
    // Opens the club screen for the hub's own club with no player selected, parented to the hub.
    connect(todos, &QAction::triggered, this, [this] { abreClube(turno_.clube, -1, this); });
    QAction* procurar = direto("Procurar jogador", "Procure jogadores para contratar", true);
    connect(procurar, &QAction::triggered, this, [this] {
        auto* t = new TelaBusca(this);
        // The connection's context is the search dialog, so it dies with it; the club screen
        // opened from a result is a child of the search, and when it finishes the search runs
        // procura again.
        connect(t, &TelaBusca::abreClube, t, [this, t](int clube, int jogador) {
            connect(abreClube(clube, jogador, t), &QDialog::finished, t, &TelaBusca::procura);
        });
        abremodal(t);
    });

    QMenu* tecnicos = menu("Ranking de técnicos", "Técnicos: ranking, humanos e contratações");
    QAction* ranking = item(tecnicos, "Ranking de Técnicos", "Os melhores técnicos do mundo", {}, true);
    connect(ranking, &QAction::triggered, this, [this] { abremodal(new TelaRankingTecnicos(this)); });
    QAction* humanos = item(tecnicos, "Adicionar/Remover ténicos", "Técnicos humanos da carreira", {}, true);
    connect(humanos, &QAction::triggered, this, [this] {
        auto* t = new TelaTecnicos(this);
        // Closing the managers dialog refreshes the hub, since the manager name and the turn
        // banner depend on it.
        connect(t, &QDialog::finished, this, &TelaHub::atualiza);
        abremodal(t);
    });
    QAction* contratacoes = item(tecnicos, "Últimas contratações de técnicos", "Técnicos contratados recentemente", {}, true);
    connect(contratacoes, &QAction::triggered, this, [this] {
        auto* t = new TelaTransferencias(this);
        t->opcaoTecnicos()->setChecked(true);
        abremodal(t);
    });

    QAction* campeoes = direto("Campeões", "Campeões das temporadas passadas", true);
    connect(campeoes, &QAction::triggered, this, [this] { abremodal(new TelaCampeoes(this)); });
    QAction* artilheiros = direto("Artilheiros", "Artilharia da temporada", true);
    connect(artilheiros, &QAction::triggered, this, &TelaHub::abreArtilheiros);

    QMenu* rankings = menu("Rankings", "Rankings, transferências, confrontos e prêmios");
    QAction* rankingclubes = item(rankings, "Ranking de clubes", "Pontuação histórica dos clubes", {}, true);
    connect(rankingclubes, &QAction::triggered, this, [this] { abremodal(new TelaRankingClubes(this)); });
    QAction* transferencias = item(rankings, "Transferências de Jogadores", "As últimas transferências", {}, true);
    connect(transferencias, &QAction::triggered, this, [this] { abremodal(new TelaTransferencias(this)); });
    QAction* confrontos = item(rankings, "Histórico completo de confrontos", "Confrontos entre dois clubes", {}, true);
    connect(confrontos, &QAction::triggered, this, [this] { abremodal(new TelaConfrontos(-1, -1, this)); });
    // Both wait for the first league round.
    const bool primeirarodada = e.rodadaliga == 1 && e.turnoliga == 1;
    QAction* rodada = item(rankings, "Time da Rodada", "Os melhores da última rodada", {}, !primeirarodada);
    connect(rodada, &QAction::triggered, this, [this] { abremodal(new TelaTimeDaRodada(-1, -1, this)); });
    QAction* bola = item(rankings, "Bola de Ouro", "Os melhores jogadores da temporada", {}, !primeirarodada);
    connect(bola, &QAction::triggered, this, [this] { abremodal(new TelaBolaDeOuro(this)); });
    // The team of the season exists from the first season's end on.
    QAction* timedoano = item(rankings, "Time do Ano", "A seleção da temporada passada", {}, e.temporada >= 2);
    connect(timedoano, &QAction::triggered, this, [this] { abremodal(new TelaTimeDoAno(this)); });

    // F7 is the inbox's key: no menu entry, an action of the window itself.
    emails_ = new QAction("Caixa de emails", this);
    emails_->setShortcut(QKeySequence(Qt::Key_F7));
    emails_->setStatusTip("Sua caixa de emails");
    emails_->setToolTip("Sua caixa de emails");
    connect(emails_, &QAction::triggered, this, [this] { abreCaixa(); });
    addAction(emails_);
}

// Keeps the entry in the menu but disabled, appending the note to both the status tip and the
// tooltip.
void TelaHub::embreve(QAction* a) {
    // Not built yet: the entry stays, disabled, and says so.
    a->setEnabled(false);
    const QString dica = a->statusTip() + " (ainda não disponível nesta versão)";
    a->setStatusTip(dica);
    a->setToolTip(dica);
}

bool TelaHub::salvarJogo() {
    // The hourglass only while writing: the name is asked first, with the arrow.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The override cursor is restored whatever salvajogo returns; only a successful save writes
    // the message, and the result is returned to the caller.
    const bool ok = salvajogo();
    QApplication::restoreOverrideCursor();
    if (ok)
        statusBar()->showMessage("Jogo salvo em sav/" + qs(carreira().estado.nomejogo) + ".");
    return ok;
}

// Matches the exact text, top-level entries first and then each menu's items in order, so the
// first match wins; a label like "Tabela de classificação - F5" must be given whole. Null when
// nothing matches.
QAction* TelaHub::acao(const QString& texto) const {
    for (QAction* a : entradas_) {
        if (a->text() == texto) return a;
        if (QMenu* m = a->menu())
            for (QAction* b : m->actions())
                if (b->text() == texto) return b;
    }
    return nullptr;
}

QList<QAction*> TelaHub::entradas() const { return entradas_; }

// pai may be another dialog, as with the search, yet mudou always refreshes this hub.
QDialog* TelaHub::abreClube(int clube, int jogador, QWidget* pai) {
    auto* t = new TelaClube(clube, jogador, pai);
    connect(t, &TelaClube::mudou, this, &TelaHub::atualiza);
    return abremodal(t);
}

void TelaHub::abreJogosDoTime() { abremodal(new TelaJogosTime(turno_.clube, this)); }

void TelaHub::abreArtilheiros() { abremodal(new TelaArtilheiros(this)); }

void TelaHub::abreSobre() {
    QMessageBox::about(this, "Sobre o jogo",
                       "<b>Quadrela 2012</b><br>Jogo de administração de clubes de futebol.<br><br>"
                       "Todos os clubes, jogadores e técnicos são fictícios.");
}

void TelaHub::closeEvent(QCloseEvent* e) {
    // The controller closes the hub when the turn moves on; a close request
    // from the window itself (its close button) leaves the game.
    if (!podefechar_ && !saindo()) saidojogo();
    e->accept();
}

void TelaHub::keyPressEvent(QKeyEvent* e) {
    // Alt+F4 is dropped here and never passed on to QMainWindow.
    if (e->key() == Qt::Key_F4 && (e->modifiers() & Qt::AltModifier)) return;
    // A disabled F7 still answers, on the status line.
    if (e->key() == Qt::Key_F7 && !emails_->isEnabled()) {
        statusBar()->showMessage(emails_->statusTip());
        return;
    }
    QMainWindow::keyPressEvent(e);
}

// --- Scorers -------------------------------------------------------------------

void ModeloArtilheiros::mostra(int competicao) {
    // Rebuilds the rows between beginResetModel and endResetModel so attached views reload; a
    // competition of 0 or more takes the top 100 from ranking, and -1 merges every competition.
    beginResetModel();
    linhas_.clear();
    const Carreira& c = carreira();
    if (competicao >= 0) {
        for (const contagem_& k : ranking(c.artilharia, competicao, 100))
            linhas_.push_back({k.jogador, k.clube, k.total, k.competicao});
    } else {
        // Every competition: one line per player.
        std::map<int, size_t> vistos;
        for (const contagem_& k : c.artilharia) {
            // Each player maps to the row of his first entry and later entries add their goals: 3
            // league goals and 2 cup goals become one row of 5, keeping the club of the first
            // entry met.
            auto [it, novo] = vistos.try_emplace(k.jogador, linhas_.size());
            if (novo)
                linhas_.push_back({k.jogador, k.clube, k.total, -1});
            else
                linhas_[it->second].gols += k.total;
        }
        // The stable sort keeps first-seen order among equal totals, and only the first 100 rows
        // stay.
        std::stable_sort(linhas_.begin(), linhas_.end(), [](const Linha& a, const Linha& b) { return a.gols > b.gols; });
        if (linhas_.size() > 100) linhas_.resize(100);
    }
    endResetModel();
}

QVariant ModeloArtilheiros::data(const QModelIndex& i, int papel) const {
    // Rows past the list, which can happen while a reset is under way, show nothing.
    if (!i.isValid() || i.row() >= static_cast<int>(linhas_.size())) return {};
    const Linha& l = linhas_[static_cast<size_t>(i.row())];
    const Carreira& c = carreira();
    if (papel == Qt::TextAlignmentRole)
        return i.column() == 0 || i.column() == 4 ? QVariant(Qt::AlignCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (papel != Qt::DisplayRole) return {};
    switch (i.column()) {
        // The rank is the row number plus one, so players level on goals still get different
        // numbers.
        case 0: return QString("%1º").arg(i.row() + 1);
        case 1:
            return l.jogador > 0 && l.jogador < static_cast<int>(c.jogadores.size())
                       ? qs(c.jogadores[static_cast<size_t>(l.jogador)].nome)
                       : QString("?");
        case 2: {
            // The scorer's club now, else the one he scored for.
            int cl = l.jogador > 0 && l.jogador < static_cast<int>(c.jogadores.size())
                         ? c.jogadores[static_cast<size_t>(l.jogador)].clube
                         : l.clube;
            if (cl < 0) cl = l.clube;
            return clube(cl) ? qs(clube(cl)->nome) : QString("-");
        }
        // Merged rows carry -1 and show "Todas".
        case 3: return l.competicao >= 0 ? qsutf8(nomecompeticao(l.competicao)) : QString("Todas");
        case 4: return l.gols;
        default: return {};
    }
}

QVariant ModeloArtilheiros::headerData(int s, Qt::Orientation o, int papel) const {
    if (o != Qt::Horizontal || papel != Qt::DisplayRole) return {};
    static const char* const cab[] = {"", "Jogador", "Clube", "Competição", "Gols"};
    // Five columns, the first one, holding the rank, with a blank header.
    return s >= 0 && s < 5 ? QString::fromUtf8(cab[s]) : QVariant();
}

TelaArtilheiros::TelaArtilheiros(QWidget* pai) : QDialog(pai) {
    setWindowTitle("Artilheiros");
    resize(760, 600);
    competicoes_ = new QComboBox(this);
    competicoes_->addItem("Todas as competições", -1);
    // Each competition found in the scoring records is listed once, sorted by its id; the combo
    // box keeps the id as item data, with -1 for all.
    std::vector<int> vistas;
    for (const contagem_& k : carreira().artilharia)
        if (std::find(vistas.begin(), vistas.end(), k.competicao) == vistas.end()) vistas.push_back(k.competicao);
    std::sort(vistas.begin(), vistas.end());
    for (int v : vistas) competicoes_->addItem(qsutf8(nomecompeticao(v)), v);
    modelo_ = new ModeloArtilheiros(this);
    tabela_ = new QTableView(this);
    tabela_->setModel(modelo_);
    tabela_->verticalHeader()->hide();
    tabela_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela_->setAlternatingRowColors(true);
    tabela_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    tabela_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    tabela_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    tabela_->setColumnWidth(0, 44);
    tabela_->setColumnWidth(4, 56);
    auto* vazio = new QLabel("Nenhum gol marcado nesta temporada.", this);
    vazio->setStyleSheet("color: #555;");
    auto* fechar = new QPushButton("Fechar", this);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel("Competição:", this));
    topo->addWidget(competicoes_, 1);
    auto* col = new QVBoxLayout(this);
    col->addLayout(topo);
    col->addWidget(tabela_, 1);
    col->addWidget(vazio);
    col->addWidget(fechar, 0, Qt::AlignRight);
    auto troca = [this, vazio] {
        modelo_->mostra(competicoes_->currentData().toInt());
        // The hint label shows only when the chosen view has no rows.
        vazio->setVisible(modelo_->rowCount() == 0);
    };
    connect(competicoes_, &QComboBox::currentIndexChanged, this, troca);
    // Called once by hand for the first fill, since setting up the combo box happened before the
    // connection.
    troca();
}

// --- The club's fixtures ---------------------------------------------------------

TelaJogosTime::TelaJogosTime(int cl, QWidget* pai) : QDialog(pai) {
    const Carreira& c = carreira();
    setWindowTitle("Jogos do seu time");
    resize(820, 620);
    grade_ = new QTableWidget(0, 5, this);
    grade_->setHorizontalHeaderLabels({"Data", "Competição", "Mandante", "Placar", "Visitante"});
    grade_->verticalHeader()->hide();
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setAlternatingRowColors(true);
    std::vector<size_t> jogos;
    for (size_t i = 0; i < c.tabela.size(); ++i)
        if (c.tabela[i].mandante == cl || c.tabela[i].visitante == cl) jogos.push_back(i);
    std::stable_sort(jogos.begin(), jogos.end(), [&](size_t a, size_t b) { return c.tabela[a].data < c.tabela[b].data; });
    const clube_* k = clube(cl);
    for (size_t i : jogos) {
        const jogo_& j = c.tabela[i];
        const int r = grade_->rowCount();
        grade_->insertRow(r);
        QString comp;
        if (j.tipo == kLivre)
            comp = "Amistoso";
        else {
            // For league and cup games competicao indexes paises and gives the country; other
            // types use the club's own country, and division and state group always come from the
            // club.
            const int pais = (j.tipo == kLiga || j.tipo == kCopa) && j.competicao >= 0 &&
                                     j.competicao < static_cast<int>(c.paises.size())
                                 ? c.paises[static_cast<size_t>(j.competicao)].pais
                                 : (k ? k->pais : 0);
            comp = qsutf8(nomecompeticao(achacompeticao(j.tipo, pais, k ? k->divisao : 0,
                                                        j.tipo == kEstadual ? j.competicao : -1, k ? k->grupoestadual : 0)));
            // When no competition is found the name of the game type is shown instead.
            if (comp.isEmpty()) comp = qsutf8(nomecompeticao_tipo(j.tipo));
        }
        // An unplayed game shows only "x" as its score.
        const QString placar = j.jogado ? QString("%1 x %2").arg(j.golsmandante).arg(j.golsvisitante) : QString("x");
        const QStringList v = {qsutf8(textodata(j.data)), comp, clube(j.mandante) ? qs(clube(j.mandante)->nome) : "?",
                               placar, clube(j.visitante) ? qs(clube(j.visitante)->nome) : "?"};
        for (int col = 0; col < 5; ++col) {
            auto* it = new QTableWidgetItem(v[col]);
            if (col == 3) it->setTextAlignment(Qt::AlignCenter);
            if (col == 2 || col == 4) {
                // The club's own side is bolded in whichever column it plays.
                const bool proprio = (col == 2 ? j.mandante : j.visitante) == cl;
                if (proprio) {
                    QFont f = it->font();
                    f.setBold(true);
                    it->setFont(f);
                }
            }
            grade_->setItem(r, col, it);
        }
    }
    grade_->resizeColumnsToContents();
    // Columns are first fitted to content, then both team columns stretch to share the spare
    // width.
    grade_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    grade_->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    auto* fechar = new QPushButton("Fechar", this);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    auto* col = new QVBoxLayout(this);
    // Season 1 reads "temporada 2012"; an invalid club gives an empty heading.
    col->addWidget(new QLabel(k ? "<b>" + qs(k->nome) + "</b> - temporada " + QString::number(2011 + c.estado.temporada) : QString(), this));
    col->addWidget(grade_, 1);
    col->addWidget(fechar, 0, Qt::AlignRight);
}

// One row per listed game, so this counts the club's games in the table.
int TelaJogosTime::linhas() const { return grade_->rowCount(); }

}  // namespace q12::ui
