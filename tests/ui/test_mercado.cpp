// The market's screens over a new career in the default world: the search
// narrowed by its filters, a purchase from the club view moving the player
// and the money, offers and sales refusing bad money entries, the squad menu
// and the latest transfers.
#include <QMenu>
#include <QtTest>
#include <functional>

#include "carreira_ui.h"
#include "club/emprestimos.h"
#include "club/mercado.h"
#include "data/ajudantes.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "ui/campo_milhares.h"
#include "ui/dialogo_decisoes_qt.h"
#include "ui/dialogos_mercado.h"
#include "ui/menu_elenco.h"
#include "ui/tela_busca.h"
#include "ui/tela_clube.h"
#include "ui/tela_transferencias.h"
#include "ui/ui_texto.h"

using namespace q12;

namespace {
// Unchecked indexing into the career's players and clubs; callers pass indices taken from the
// career's own lists.
jogador_& J(int p) { return carreira().jogadores[static_cast<size_t>(p)]; }
clube_& CL(int c) { return carreira().clubes[static_cast<size_t>(c)]; }
// The career's current club, which initTestCase sets to the first human club.
int humano() { return carreira().estado.clubeatual; }

// A computer club of the human's country whose players accept to join him
// (renown not above his), with a squad big enough to sell.
int vendedor(int depois = -1) {
    const int h = humano();
    // Starting after depois lets a caller ask for the next match after a given club, as the
    // transfers check does with vendedor(v). A club matches if it is of the human's country, its
    // renown is not above the human's, it has at least 14 players and its division number is not
    // lower. Returns -1 when no club qualifies.
    for (int k = depois + 1; k < carreira().estado.nclubes; ++k)
        if (k != h && !CL(k).humano && CL(k).pais == CL(h).pais && CL(k).reputacao <= CL(h).reputacao &&
            CL(k).njogadores >= 14 && CL(k).divisao >= CL(h).divisao)
            return k;
    return -1;
}

// The first player of the club who is neither listed nor on loan.
int livre(int clube) {
    // Follows elenco order; -1 when every player is listed for sale or on loan.
    for (int p : elenco(clube))
        if (!J(p).avenda && J(p).emprestimo == 0) return p;
    return -1;
}

// The cheapest such player: an offer of three times his value stays within the cash.
int barato(int clube) {
    int melhor = -1;
    for (int p : elenco(clube))
        if (!J(p).avenda && J(p).emprestimo == 0 && (melhor < 0 || J(p).passe < J(melhor).passe)) melhor = p;
    return melhor;
}

QStringList textos(const QMenu& m) {
    QStringList l;
    // A disabled entry gets " (off)" appended, so one string list compares both text and enabled
    // state.
    for (QAction* a : m.actions()) l << a->text() + (a->isEnabled() ? "" : " (off)");
    return l;
}

// The players the search model lists right now, in the model's order.
std::vector<int32_t> linhas(const ui::TelaBusca& t) { return t.modelo()->jogadores(); }

void foto(QWidget* w, const char* nome) {
    const QByteArray pasta = qgetenv("Q12_TELAS");
    if (pasta.isEmpty() || !w) return;
    // Unlike the other test files' helper, this one shows the widget and waits for it to be
    // exposed; if the wait fails, no picture is saved.
    w->show();
    if (!QTest::qWaitForWindowExposed(w)) return;
    w->grab().save(QString::fromUtf8(pasta) + "/" + nome + ".png");
}
}  // namespace

class TesteMercado : public QObject {
    Q_OBJECT
private slots:
    // Runs once, and every later test shares this career, so a purchase made in one test is still
    // there in the next.
    void initTestCase() {
        Q12_EXIGE_MUNDO();
        QVERIFY(teste::criacarreira(1).ok);
        carreira().estado.clubeatual = carreira().estado.clubeshumanos[0];
        // At least one seller must exist, because several tests below take vendedor() without
        // checking.
        QVERIFY(vendedor() >= 0);
    }

    void buscaEstreitaComOsFiltros() {
        ui::TelaBusca t;
        foto(&t, "busca");
        const auto todos = linhas(t);
        QVERIFY(todos.size() > 100);
        // The label counts the full unfiltered list.
        QCOMPARE(t.resultado()->text(), QString("%1 jogadores encontrados").arg(todos.size()));
        // Each filter keeps a part of the list that satisfies it; together
        // they keep what both keep.
        t.posicao()->setCurrentIndex(t.posicao()->findData(kGoleiro));
        const auto goleiros = linhas(t);
        QVERIFY(!goleiros.empty() && goleiros.size() < todos.size());
        for (int p : goleiros) QCOMPARE(J(p).posicao, int(kGoleiro));
        // The age filter needs an entry whose text is exactly "26..36".
        t.idade()->setCurrentIndex(t.idade()->findText("26..36"));
        const auto veteranos = linhas(t);
        QVERIFY(veteranos.size() < goleiros.size());
        for (int p : veteranos) QVERIFY(J(p).posicao == kGoleiro && J(p).idade >= 26 && J(p).idade <= 36);
        // A name prefix in another case narrows to that player.
        const int alvo = veteranos.front();
        // The first five characters in upper case: the hits must include alvo and each must start
        // with that prefix once upper-cased, so the match ignores case.
        const QString inicio = ui::qs(J(alvo).nome).left(5).toUpper();
        t.nome()->setText(inicio);
        const auto nomeados = linhas(t);
        QVERIFY(std::find(nomeados.begin(), nomeados.end(), alvo) != nomeados.end());
        for (int p : nomeados) QVERIFY(ui::qs(J(p).nome).toUpper().startsWith(inicio));
        // A club's country: no Brazilian-league player outside Brazil's clubs.
        t.nome()->clear();
        // The country filter is switched on with Brazil selected, and the name filter was cleared
        // first so it does not narrow this list.
        t.soPais()->setChecked(true);
        t.pais()->setCurrentIndex(t.pais()->findData(kBrasil));
        for (int p : linhas(t)) QCOMPARE(carreira().clubes[static_cast<size_t>(J(p).clube)].pais, int(kBrasil));
        // A name nobody has gives zero rows and the "none found" text.
        t.nome()->setText("Zzzzqx");
        QCOMPARE(t.modelo()->rowCount(), 0);
        QCOMPARE(t.resultado()->text(), QString("Nenhum jogador encontrado"));
    }

    void compraNaVisaoDoClubeMoveJogadorEDinheiro() {
        const int h = humano(), v = vendedor(), p = livre(v);
        QVERIFY(p > 0);
        // A quarter of the cash in units, rounded down to thousands and clamped to
        // 1,000..999,999,000. For example, cash of 10,345,678 gives 2,586,419, then 2,586,000.
        const int64_t preco = std::clamp<int64_t>(unidades(CL(h).caixa) / 4 / 1000 * 1000, 1000, 999'999'000);
        // An empty string from listarJogador means the listing took.
        QCOMPARE(QString::fromStdString(listarJogador(p, preco)), QString());
        // Snapshots of cash, purchases, squads and transfer count, compared after the purchase.
        const int64_t caixah = CL(h).caixa, caixav = CL(v).caixa;
        const int32_t compras = carreira().financas[static_cast<size_t>(h)].comprajogadores;
        const size_t elencoh = elenco(h).size(), elencov = elenco(v).size();
        const size_t movimentos = carreira().ultimastransferencias.size();

        ui::TelaClube t(v, p);
        t.poeSilencioso(true);
        foto(&t, "clube");
        QCOMPARE(t.clube(), v);
        QCOMPARE(t.selecionado(), p);
        QVERIFY(!t.botaoComprar()->isHidden());
        QVERIFY(t.botaoComprar()->isEnabled());
        // Asked first, with the price and the cash left; "Não" changes nothing.
        QStringList perguntas;
        bool sim = false;
        // Every question asked before buying is recorded and answered with sim; the first click
        // gets "no", the second "yes".
        t.poeConfirmacaoCompra([&](const QString& q) {
            perguntas << q;
            return sim;
        });
        t.botaoComprar()->click();
        // Both the price and the cash left are formatted with formatonumero; the cash is converted
        // to units with unidades before the price is subtracted.
        const QString pergunta = "Comprar " + ui::qs(J(p).nome) + " por $" + ui::qsutf8(formatonumero(preco)) +
                                 "?\nSeu caixa ficará com $" + ui::qsutf8(formatonumero(unidades(caixah) - preco)) + ".";
        QCOMPARE(perguntas, QStringList{pergunta});
        QCOMPARE(J(p).clube, v);
        QCOMPARE(CL(h).caixa, caixah);
        QCOMPARE(elenco(h).size(), elencoh);
        sim = true;
        t.botaoComprar()->click();
        // The second click asked again, so there are two questions in all.
        QCOMPARE(perguntas.size(), 2);

        QCOMPARE(J(p).clube, h);
        // The buyer loses exactly din(preco), the seller gains the same, and the buyer's purchase
        // total grows by the price in units.
        QCOMPARE(CL(h).caixa, caixah - din(preco));
        QCOMPARE(CL(v).caixa, caixav + din(preco));  // a computer seller pays no fine
        QCOMPARE(carreira().financas[static_cast<size_t>(h)].comprajogadores, compras + static_cast<int32_t>(preco));
        QCOMPARE(elenco(h).size(), elencoh + 1);
        QCOMPARE(elenco(v).size(), elencov - 1);
        QCOMPARE(carreira().ultimastransferencias.size(), movimentos + 1);
        QCOMPARE(t.mensagem()->text(), QString("Jogador comprado com sucesso."));
        // The seller's list no longer has him, and nothing is left to buy.
        const auto& linhas = t.modelo()->jogadores();
        QVERIFY(std::find(linhas.begin(), linhas.end(), p) == linhas.end());
        QVERIFY(!t.botaoComprar()->isEnabled());

        // The latest transfers show the move for both clubs, newest first, and not for a third.
        ui::TelaTransferencias tt;
        foto(&tt, "transferencias");
        QCOMPARE(tt.titulo()->text(), QString("Jogadores - todos"));
        // Row 0 is the newest transfer: column 1 the player's name, column 4 the price with a
        // leading "$".
        const QModelIndex topo = tt.modelo()->index(0, 1);
        QCOMPARE(tt.modelo()->data(topo, Qt::DisplayRole).toString(), ui::qs(J(p).nome));
        QCOMPARE(tt.modelo()->data(topo.siblingAtColumn(4), Qt::DisplayRole).toString(),
                 "$" + ui::qsutf8(formatonumero(preco)));
        // Picking each club by its item data filters the list; for both the seller and the buyer
        // the newest row is p.
        for (int clube : {v, h}) {
            tt.seletorClube()->setCurrentIndex(tt.seletorClube()->findData(clube));
            QCOMPARE(tt.titulo()->text(), "Jogadores - " + ui::qs(CL(clube).nome));
            QVERIFY(tt.modelo()->rowCount() >= 1);
            QCOMPARE(tt.modelo()->data(tt.modelo()->index(0, 1), Qt::DisplayRole).toString(), ui::qs(J(p).nome));
        }
        // A different matching club after v; its filtered list must not show p.
        const int outro = vendedor(v);
        QVERIFY(outro >= 0);
        tt.seletorClube()->setCurrentIndex(tt.seletorClube()->findData(outro));
        for (int r = 0; r < tt.modelo()->rowCount(); ++r)
            QVERIFY(tt.modelo()->data(tt.modelo()->index(r, 1), Qt::DisplayRole).toString() != ui::qs(J(p).nome));
        // The technicians option switches the title and swaps the player table for the technicians
        // table.
        tt.opcaoTecnicos()->setChecked(true);
        QCOMPARE(tt.titulo()->text(), QString("Técnicos"));
        QVERIFY(tt.tabelaTecnicos()->isVisibleTo(&tt) && !tt.tabela()->isVisibleTo(&tt));
    }

    void compraRecusadaSemCaixaOuComElencoCheio() {
        const int h = humano(), v = vendedor(), p = livre(v);
        QVERIFY(p > 0);
        struct Caso {
            const char* nome;
            int64_t preco;     // listing price
            int cheio;         // players to add to the human's squad to reach 28
        };
        const int64_t caixa = unidades(CL(h).caixa);
        // Players the human's squad still needs to reach 28; it must be positive, or the
        // full-squad case could not be built.
        const int faltam = 28 - CL(h).njogadores;
        QVERIFY(faltam > 0);
        // First case: the price is one thousand-step above the cash, e.g. cash of 2,500,500 gives
        // (2,500 + 1) * 1000 = 2,501,000, capped at 999,999,000. Second case: the lowest price,
        // but a squad filled to 28.
        const Caso casos[] = {
            {"caixa insuficiente", std::min<int64_t>((caixa / 1000 + 1) * 1000, 999'999'000), 0},
            {"elenco com 28", 1000, faltam},
        };
        for (const Caso& k : casos) {
            QCOMPARE(QString::fromStdString(listarJogador(p, k.preco)), QString());
            std::vector<int> trazidos;
            // The seller's squad is copied first, so moving players does not change the sequence
            // being walked; it takes the first k.cheio players other than p, none in the cash
            // case.
            for (int p2 : std::vector<int32_t>(elenco(v).begin(), elenco(v).end()))
                if (p2 != p && static_cast<int>(trazidos.size()) < k.cheio) trazidos.push_back(p2);
            for (int p2 : trazidos) movejogador(p2, h);
            contaposicoes(h);
            contaposicoes(v);
            const int64_t caixah = CL(h).caixa;
            ui::TelaClube t(v, p);
            t.poeSilencioso(true);
            // A refused purchase disables the button and always gives it a tooltip.
            QVERIFY2(!t.botaoComprar()->isEnabled(), k.nome);
            QVERIFY2(!t.botaoComprar()->toolTip().isEmpty(), k.nome);
            if (k.cheio) {
                QCOMPARE(t.mensagem()->text(), QString::fromUtf8(kMsgLimiteElenco));
                QVERIFY2(!t.botaoOferta()->isEnabled(), k.nome);
            }
            t.comprar();  // even when asked directly, nothing moves
            QCOMPARE(J(p).clube, v);
            QCOMPARE(CL(h).caixa, caixah);
            // The borrowed players go back to v, so the next case and later tests start from the
            // original squads.
            for (int p2 : trazidos) movejogador(p2, v);
            contaposicoes(h);
            contaposicoes(v);
        }
        // p is withdrawn from the list so later tests see him unlisted again.
        retirarDaLista(p);
    }

    void ofertaRecusaDinheiroRuimEAceitaUmaBoa() {
        const int h = humano(), v = vendedor(), p = barato(v);
        QVERIFY(p > 0);
        const int64_t caixah = CL(h).caixa;
        ui::DialogoOferta d(p, h);
        // Any question the dialog asks is answered "no".
        d.poeResposta([](QWidget*, const QString&, bool) { return false; });
        foto(&d, "oferta");
        // The field opens with the player's value in thousands.
        QCOMPARE(d.proposta()->campo()->text(), QString::number(unidades(J(p).passe) / 1000));
        // Empty, letters, negative, seven digits, zero and an inner space: each disables the
        // button, shows a warning, and propor returns empty without acting.
        for (const char* ruim : {"", "abc", "-10", "1234567", "0", "12 5"}) {
            d.proposta()->campo()->setText(ruim);
            QVERIFY2(!d.botaoPropor()->isEnabled(), ruim);
            QVERIFY2(!d.proposta()->aviso()->text().isEmpty(), ruim);
            QCOMPARE(d.propor(), QString());
        }
        // More than the cash: refused before any question.
        d.proposta()->campo()->setText(QString::number(std::min<int64_t>(caixah / din(1000) + 1, 999'999)));
        if (caixah / din(1000) + 1 <= 999'999) {
            QVERIFY(!d.botaoPropor()->isEnabled());
            QCOMPARE(d.aviso()->text(), QString::fromUtf8(kMsgCaixaInsuficiente));
        }
        QCOMPARE(J(p).clube, v);
        QCOMPARE(CL(h).caixa, caixah);
        // Three times his value buys any computer club's player who is willing.
        const int64_t oferta = (3 * unidades(J(p).passe) / 1000 + 1) * 1000;
        if (din(oferta) > caixah) QSKIP("clube humano sem caixa para a oferta");
        d.proposta()->campo()->setText(QString::number(oferta / 1000));
        QVERIFY(d.botaoPropor()->isEnabled());
        QCOMPARE(d.propor(), QString("Jogador comprado com sucesso."));
        QVERIFY(d.comprou());
        QCOMPARE(J(p).clube, h);
        QCOMPARE(CL(h).caixa, caixah - din(oferta));
    }

    void vendaRecusaEntradasRuinsEListaComPrecoBom() {
        const int h = humano(), p = livre(h);
        QVERIFY(p > 0);
        // A contract still running 45 days, so the release fine is shown; setting it to yesterday
        // below hides the fine.
        J(p).fimcontrato = carreira().hoje + 45;
        ui::DialogoVenda d(p);
        foto(&d, "venda");
        QCOMPARE(d.botao()->text(), QString("Colocar à venda"));
        QVERIFY(d.opcaoLeilao()->isEnabled());
        QVERIFY(!d.multa()->isHidden());
        QCOMPARE(d.multa()->text(), QString("15% do valor total"));
        // Empty, blank, a word, negative, seven digits and zero: each disables the button and
        // shows a warning, and colocar leaves the player unlisted.
        for (const char* ruim : {"", "  ", "mil", "-1", "1000000", "0"}) {
            d.precoFixo()->campo()->setText(ruim);
            QVERIFY2(!d.botao()->isEnabled(), ruim);
            QVERIFY2(!d.precoFixo()->aviso()->text().isEmpty(), ruim);
            d.colocar();
            QVERIFY2(!J(p).avenda, ruim);
        }
        // The field is in thousands: "250" lists him at din(250'000).
        d.precoFixo()->campo()->setText("250");
        QVERIFY(d.botao()->isEnabled());
        QCOMPARE(d.colocar(), QString());
        QVERIFY(J(p).avenda);
        QCOMPARE(J(p).precovenda, din(250'000));
        // A listed player's dialog offers his price again; an ended contract hides the fine.
        J(p).fimcontrato = carreira().hoje - 1;
        ui::DialogoVenda e(p);
        QCOMPARE(e.precoFixo()->campo()->text(), QString("250"));
        QVERIFY(e.multa()->isHidden());
        retirarDaLista(p);
    }

    void menuDoElencoSegueOEstadoDoJogador() {
        const int h = humano();
        // A copy of the squad with at least three players, since a, b and meus[2] are all used.
        const std::vector<int32_t> meus(elenco(h).begin(), elenco(h).end());
        QVERIFY(meus.size() >= 3);
        const int a = meus[0], b = meus[1];
        struct Caso {
            const char* nome;
            int jogador;
            std::function<void()> prepara;
            QStringList entradas;
        };
        // The cases run in order and each builds on the state the earlier ones left: "à venda"
        // lists a, the next one unlists him and offers him for loan, and the limit case also
        // offers meus[2], so with two of his own offered b's loan entry is off. Ages 24 and 25
        // keep retiring off, and 33 turns it on.
        const Caso casos[] = {
            {"nada", a, [&] { J(a).idade = 24; }, {"Vender jogador", "Pôr para empréstimo", "Aposentar jogador (off)"}},
            {"à venda", a, [&] { listarJogador(a, 500'000); },
             {"Vender jogador", "Retirar da lista de venda", "Pôr para empréstimo", "Aposentar jogador (off)"}},
            {"para empréstimo", a, [&] { retirarDaLista(a); porParaEmprestimo(a); },
             {"Vender jogador", "Não pôr para empréstimo", "Aposentar jogador (off)"}},
            // Two of his own offered already: a third is silently off.
            {"limite de cedidos", b, [&] { J(b).idade = 25; porParaEmprestimo(meus[2]); },
             {"Vender jogador", "Pôr para empréstimo (off)", "Aposentar jogador (off)"}},
            // A veteran may retire.
            {"veterano", b, [&] { J(b).idade = 33; }, {"Vender jogador", "Pôr para empréstimo (off)", "Aposentar jogador"}},
        };
        for (const Caso& k : casos) {
            k.prepara();
            QMenu m;
            ui::entradaselenco(&m, k.jogador, nullptr, {});
            QCOMPARE(textos(m), k.entradas);
        }
        // The entries act: off the list, no longer offered.
        for (int p : {a, meus[2]}) naoPorParaEmprestimo(p);
        listarJogador(a, 300'000);
        QMenu m;
        bool feito = false;
        ui::entradaselenco(&m, a, nullptr, [&] { feito = true; });
        for (QAction* x : m.actions())
            if (x->text() == "Retirar da lista de venda") x->trigger();
        QVERIFY(feito);
        QVERIFY(!J(a).avenda);
        QCOMPARE(J(a).precovenda, dinheiro(0));
    }

    // Other clubs' questions: each dialog names who asks, for whom and how
    // much, and its "Sim"/"Não" is the decision's answer.
    void perguntasDeOutrosClubesViramDecisoes() {
        const int h = humano(), v = vendedor(), p = livre(h);
        QVERIFY(p > 0);
        ui::DecisoesQt qt;
        struct Caso {
            const char* nome;
            const char* botao;
            bool esperado;
        };
        const Caso casos[] = {{"sim", "Sim", true}, {"não", "Não", false}};
        for (const Caso& k : casos) {
            QStringList vistos;
            QTimer t;
            // Every 20 ms the timer looks for an active modal dialog, records its title and label
            // texts, then clicks the case's button; each of the three calls below opens one
            // dialog, so three records are expected.
            t.setInterval(20);
            QObject::connect(&t, &QTimer::timeout, [&] {
                auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!d) return;
                QStringList textos;
                for (QLabel* l : d->findChildren<QLabel*>()) textos << l->text();
                vistos << d->windowTitle() + "|" + textos.join("|");
                for (QPushButton* b : d->findChildren<QPushButton*>())
                    if (b->text() == k.botao) b->click();
            });
            t.start();
            // The last argument is the opposite of the expected answer, so a result that merely
            // echoed it would fail the comparison.
            QCOMPARE(qt.vendeaohumano(p, v, 1'500'000, !k.esperado), k.esperado);
            QCOMPARE(qt.propostacompra(p, v, 2'000'000, !k.esperado), k.esperado);
            QCOMPARE(qt.pedidoemprestimo(p, v, 2, !k.esperado), k.esperado);
            t.stop();
            QCOMPARE(vistos.size(), 3);
            const QString jogador = ui::qs(J(p).nome), clube = ui::qs(CL(v).nome);
            // Amounts show thousands separated by spaces, as in "$1 500 000".
            QVERIFY2(vistos[0].contains(clube + " está querendo comprar o jogador: " + jogador), qPrintable(vistos[0]));
            QVERIFY2(vistos[0].contains("$1 500 000") && vistos[0].contains("Deseja vende-lo por este preço?"),
                     qPrintable(vistos[0]));
            QVERIFY2(vistos[1].startsWith("Proposta de compra|") && vistos[1].contains(clube) &&
                         vistos[1].contains(jogador) && vistos[1].contains("$2 000 000"),
                     qPrintable(vistos[1]));
            QVERIFY2(vistos[2].startsWith("Proposta de empréstimo|") && vistos[2].contains("(2ª divisão)") &&
                         vistos[2].contains(jogador) && vistos[2].contains("Deseja emprestar o jogador?"),
                     qPrintable(vistos[2]));
        }
        // These dialogs are built only for pictures.
        ui::DialogoPropostaCompra d(p, v, 2'000'000);
        foto(&d, "proposta-compra");
        ui::DialogoPedidoEmprestimo e(p, v, 2);
        foto(&e, "pedido-emprestimo");
        ui::DialogoVendaHumano f(p, v, 1'500'000);
        foto(&f, "venda-humano");
    }

    // A player who asks for a raise: "Recusar" changes nothing, "Aceitar"
    // moves him and only then raises his wage.
    void aumentoPedidoPeloJogador() {
        const int h = humano();
        int p = -1;
        // Scans computer clubs for a free player whose aceitaTransferir toward h gives
        // Vontade::aumento; break ends the inner loop, and p >= 0 ends the outer one.
        for (int k = 0; k < static_cast<int>(carreira().clubes.size()) && p < 0; ++k) {
            if (k == h || CL(k).humano) continue;
            for (int x : elenco(k))
                if (!J(x).avenda && J(x).emprestimo == 0 && aceitaTransferir(x, h).vontade == Vontade::aumento) {
                    p = x;
                    break;
                }
        }
        if (p < 0) QSKIP("nenhum jogador pede aumento neste mundo");
        const int v = J(p).clube;
        // The lowest price the listing accepts, so the cash covers it.
        const int64_t preco = 1000;
        // The refusal runs first, then acceptance; each pass lists him again at the same price.
        for (const bool aceita : {false, true}) {
            QCOMPARE(QString::fromStdString(listarJogador(p, preco)), QString());
            const int64_t salario = J(p).salario, caixah = CL(h).caixa;
            // The raised wage is computed before buying, from the factor the player asks for now.
            const int64_t novo = salarioaumentado(p, aceitaTransferir(p, h).fator);
            ui::TelaClube t(v, p);
            // The second argument is aceita, and the checks below expect the move and the raise
            // only when it is true.
            t.poeSilencioso(true, aceita);
            QVERIFY(t.botaoComprar()->isEnabled());
            t.comprar();
            QCOMPARE(J(p).clube, aceita ? h : v);
            QCOMPARE(J(p).salario, aceita ? din(novo) : salario);
            QCOMPARE(CL(h).caixa, aceita ? caixah - din(preco) : caixah);
            QCOMPARE(t.mensagem()->text(), aceita ? QString("Jogador comprado com sucesso.") : QString());
        }
        // Built with fixed text only for its picture.
        ui::DialogoResposta r("Para jogar no seu clube " + ui::qs(J(p).nome) +
                                  " quer um aumento de salário de 50%, passando seu salário para $15 000. Deseja aceitar?",
                              true);
        foto(&r, "resposta");
    }

    void caixaDeDinheiroRecusaEntradasRuins() {
        struct Caso {
            QString texto;
            bool valido;
            int64_t valor;
        };
        // Values are in thousands: " 999999 " is accepted once trimmed as 999,999,000, while seven
        // digits, a sign, a decimal point, inner letters, zero and a number beyond 64 bits are
        // refused.
        const Caso casos[] = {
            {"150", true, 150'000},   {" 999999 ", true, 999'999'000},
            {"1000000", false, 0},    {"", false, 0},
            {"   ", false, 0},        {"-5", false, 0},
            {"12a", false, 0},        {"1.5", false, 0},
            {"0", false, 0},          {"+7", false, 0},
            {"99999999999999999999", false, 0},
        };
        ui::CampoMilhares c(2'500'000);
        // 2,500,000 shows as "2500", the value in thousands.
        QCOMPARE(c.campo()->text(), QString("2500"));
        for (const Caso& k : casos) {
            c.campo()->setText(k.texto);
            QCOMPARE(c.valor().has_value(), k.valido);
            if (k.valido) QCOMPARE(*c.valor(), k.valor);
            // A refused entry always says why.
            QCOMPARE(c.aviso()->text().isEmpty(), k.valido);
        }
    }
};

QTEST_MAIN(TesteMercado)
#include "test_mercado.moc"
