// The market's screens over a new career in the default world: the search
// narrowed by its filters, money boxes refusing bad entries.
#include <QtTest>

#include "carreira_ui.h"
#include "data/enums.h"
#include "data/estado.h"
#include "ui/campo_milhares.h"
#include "ui/tela_busca.h"
#include "ui/ui_texto.h"

using namespace q12;

namespace {
const jogador_& J(int p) { return carreira().jogadores[static_cast<size_t>(p)]; }

std::vector<int32_t> linhas(const ui::TelaBusca& t) { return t.modelo()->jogadores(); }

void foto(QWidget* w, const char* nome) {
    const QByteArray pasta = qgetenv("Q12_TELAS");
    if (pasta.isEmpty() || !w) return;
    w->show();
    if (!QTest::qWaitForWindowExposed(w)) return;
    w->grab().save(QString::fromUtf8(pasta) + "/" + nome + ".png");
}
}  // namespace

class TesteMercado : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        Q12_EXIGE_MUNDO();
        QVERIFY(teste::criacarreira(1).ok);
    }

    void buscaEstreitaComOsFiltros() {
        ui::TelaBusca t;
        foto(&t, "busca");
        const auto todos = linhas(t);
        QVERIFY(todos.size() > 100);
        QCOMPARE(t.resultado()->text(), QString("%1 jogadores encontrados").arg(todos.size()));
        // Each filter keeps a part of the list that satisfies it; together
        // they keep what both keep.
        t.posicao()->setCurrentIndex(t.posicao()->findData(kGoleiro));
        const auto goleiros = linhas(t);
        QVERIFY(!goleiros.empty() && goleiros.size() < todos.size());
        for (int p : goleiros) QCOMPARE(J(p).posicao, int(kGoleiro));
        t.idade()->setCurrentIndex(t.idade()->findText("26..36"));
        const auto veteranos = linhas(t);
        QVERIFY(veteranos.size() < goleiros.size());
        for (int p : veteranos) QVERIFY(J(p).posicao == kGoleiro && J(p).idade >= 26 && J(p).idade <= 36);
        // A name prefix in another case narrows to that player.
        const int alvo = veteranos.front();
        const QString inicio = ui::qs(J(alvo).nome).left(5).toUpper();
        t.nome()->setText(inicio);
        const auto nomeados = linhas(t);
        QVERIFY(std::find(nomeados.begin(), nomeados.end(), alvo) != nomeados.end());
        for (int p : nomeados) QVERIFY(ui::qs(J(p).nome).toUpper().startsWith(inicio));
        // A club's country: no Brazilian-league player outside Brazil's clubs.
        t.nome()->clear();
        t.soPais()->setChecked(true);
        t.pais()->setCurrentIndex(t.pais()->findData(kBrasil));
        for (int p : linhas(t)) QCOMPARE(carreira().clubes[static_cast<size_t>(J(p).clube)].pais, int(kBrasil));
        t.nome()->setText("Zzzzqx");
        QCOMPARE(t.modelo()->rowCount(), 0);
        QCOMPARE(t.resultado()->text(), QString("Nenhum jogador encontrado"));
    }

    void caixaDeDinheiroRecusaEntradasRuins() {
        struct Caso {
            QString texto;
            bool valido;
            int64_t valor;
        };
        const Caso casos[] = {
            {"150", true, 150'000},   {" 999999 ", true, 999'999'000},
            {"1000000", false, 0},    {"", false, 0},
            {"   ", false, 0},        {"-5", false, 0},
            {"12a", false, 0},        {"1.5", false, 0},
            {"0", false, 0},          {"+7", false, 0},
            {"99999999999999999999", false, 0},
        };
        ui::CampoMilhares c(2'500'000);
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
