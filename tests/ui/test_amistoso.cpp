// "Marcar amistoso": the dates offered, the refusals and the confirmation,
// with the texts the manager reads.
#include <QtTest>

#include "career/ciclo.h"
#include "carreira_ui.h"
#include "data/ajudantes.h"
#include "ui/tela_amistoso.h"
#include "ui/ui_texto.h"

using namespace q12;

namespace {
// Looks the club up by index in the current career and converts its name so it can be compared
// with the screen's texts.
QString nome(int c) { return ui::qs(carreira().clubes[static_cast<size_t>(c)].nome); }
// A computer club of the same country and division as the human's.
int adversariodivisao(int humano) {
    // Scans clubs in index order and returns the first one that is not the given club, is not
    // human, shares its country and has divisao 1. It returns -1 when there is none, and the tests
    // check for that before using the result.
    const Carreira& c = carreira();
    for (int i = 0; i < c.estado.nclubes; ++i) {
        const clube_& k = c.clubes[static_cast<size_t>(i)];
        if (i != humano && !k.humano && k.pais == c.clubes[static_cast<size_t>(humano)].pais && k.divisao == 1) return i;
    }
    return -1;
}
}  // namespace

class TesteAmistoso : public QObject {
    Q_OBJECT
    int clube_ = -1;

private slots:
    // QtTest calls init before every test function, so each test starts from a fresh two-human
    // career and clube_ is its first human club. Without the default world the test is skipped.
    void init() {
        Q12_EXIGE_MUNDO();
        QVERIFY(teste::criacarreira(2).ok);
        clube_ = carreira().estado.clubeshumanos[0];
    }

    void telaEMensagens() {
        Carreira& c = carreira();
        ui::TelaAmistoso t(clube_, false);
        QCOMPARE(t.windowTitle(), QString("Marcar amistoso"));
        QCOMPARE(t.botaoMarcar()->text(), QString("Marcar amistoso"));
        QVERIFY(t.fora()->isChecked());
        QCOMPARE(t.emCasa()->text(), QString("Em casa"));
        // The date count is kept so the marked case can show that the chosen date leaves the list.
        const int ndatas = t.datas()->count();
        QVERIFY(ndatas > 0);
        // The opponent box holds exactly the clubs that adversariosamistoso offers, and never the
        // club itself.
        QCOMPARE(t.adversarios()->count(), static_cast<int>(adversariosamistoso(clube_).size()));
        QVERIFY(t.adversarios()->findData(clube_) < 0);

        // prepara changes the career and returns the opponent. resposta is the answer given to the
        // confirmation question, esperado builds the final message from the opponent, and marca
        // says whether a friendly must be added.
        struct Caso {
            const char* nome;
            std::function<int()> prepara;  // the opponent
            std::optional<bool> resposta;
            std::function<QString(int)> esperado;
            bool marca;
        };
        const int adv = adversariodivisao(clube_);
        QVERIFY(adv >= 0);
        // The cases run in order on the same career and screen, so each inherits the changes of
        // the one before. The third keeps the 10,000,000 cash set by the second and only lowers
        // the opponent's reputation, and the fourth relies on both.
        const Caso casos[] = {
            {"sem dinheiro",
             [&] {
                 c.clubes[static_cast<size_t>(clube_)].caixa = din(1000);
                 c.clubes[static_cast<size_t>(adv)].reputacao = 2;
                 return adv;
             },
             true, [](int) { return QString("dinheiro insuficiente para a cota de 50 mil"); }, false},
            {"recusado pela fama",
             [&] {
                 c.clubes[static_cast<size_t>(clube_)].caixa = din(10'000'000);
                 c.clubes[static_cast<size_t>(clube_)].reputacao = 2;
                 c.clubes[static_cast<size_t>(adv)].reputacao = 5;
                 return adv;
             },
             true, [](int a) { return nome(a) + " rejeitou o amistoso."; }, false},
            {"o técnico diz não",
             [&] {
                 c.clubes[static_cast<size_t>(adv)].reputacao = 2;
                 return adv;
             },
             false, [](int) { return QString("amistoso rejeitado"); }, false},
            {"marcado", [&] { return adv; }, true, [](int) { return QString("amistoso marcado"); }, true},
        };
        for (const Caso& k : casos) {
            const int a = k.prepara();
            // Cash and the friendly count are read after prepara and before the click, so the
            // comparisons measure only what the button did.
            const int64_t caixa = unidades(c.clubes[static_cast<size_t>(clube_)].caixa);
            const size_t amistosos = c.amistosos.size();
            QVERIFY2(t.escolheAdversario(a), k.nome);
            // Every case uses the first listed date and "Fora", so only the case's own setup
            // differs.
            t.datas()->setCurrentRow(0);
            t.fora()->setChecked(true);
            t.poeResposta(k.resposta);
            t.botaoMarcar()->click();
            QVERIFY2(t.ultimaMensagem() == k.esperado(a), qPrintable(QString(k.nome) + ": " + t.ultimaMensagem()));
            QCOMPARE(c.amistosos.size(), amistosos + (k.marca ? 1 : 0));
            if (k.marca) {
                // A marked friendly takes exactly 50000 units from the human's cash at once,
                // matching the 50 mil in the question.
                QCOMPARE(unidades(c.clubes[static_cast<size_t>(clube_)].caixa), caixa - 50000);
                QCOMPARE(t.ultimaPergunta(), "O clube " + nome(a) +
                                                 " quer uma cota de 50 mil\nO dinheiro será descontado imediatamente. "
                                                 "Confirmar o amistoso?");
                QCOMPARE(c.amistosos.back().visitante, clube_);  // "Fora": the opponent is at home
                // The date is taken: one date fewer on the list.
                QCOMPARE(t.datas()->count(), ndatas - 1);
            } else {
                QCOMPARE(unidades(c.clubes[static_cast<size_t>(clube_)].caixa), caixa);
            }
        }
    }

    // Between two humans there is no fee: a different question is asked and the cash stays the
    // same. "Em casa" makes the asking club the home side.
    void entreHumanosSemCota() {
        Carreira& c = carreira();
        const int outro = c.estado.clubeshumanos[1];
        ui::TelaAmistoso t(clube_, false);
        QVERIFY(t.escolheAdversario(outro));
        t.emCasa()->setChecked(true);
        t.poeResposta(true);
        const int64_t caixa = unidades(c.clubes[static_cast<size_t>(clube_)].caixa);
        t.botaoMarcar()->click();
        QCOMPARE(t.ultimaPergunta(), QString("Este será um amistoso entre dois times humanos, clique em sim para que seja marcado."));
        QCOMPARE(t.ultimaMensagem(), QString("amistoso marcado"));
        QCOMPARE(unidades(c.clubes[static_cast<size_t>(clube_)].caixa), caixa);
        QCOMPARE(c.amistosos.back().mandante, clube_);
        // The other human now has a friendly on that date.
        const tdata data = c.amistosos.back().data;
        // A second screen, opened for a computer club, asks the other human for the date just
        // taken.
        ui::TelaAmistoso t2(adversariodivisao(clube_), false);
        QVERIFY(t2.escolheAdversario(outro));
        // Dates are matched through the value stored under Qt::UserRole, and the last matching row
        // stays selected.
        for (int r = 0; r < t2.datas()->count(); ++r)
            if (t2.datas()->item(r)->data(Qt::UserRole).toDouble() == data) t2.datas()->setCurrentRow(r);
        t2.poeResposta(true);
        t2.botaoMarcar()->click();
        QCOMPARE(t2.ultimaMensagem(), nome(outro) + " já tem amistoso nesta data");
    }

    // The box is editable: the typed name is the opponent, and a name of
    // no club is refused rather than taken as the previous choice.
    void nomeDigitado() {
        Carreira& c = carreira();
        c.clubes[static_cast<size_t>(clube_)].caixa = din(10'000'000);
        ui::TelaAmistoso t(clube_, false);
        t.poeResposta(true);
        // The opponent is first chosen from the list, so the test can show that a typed name
        // matching no club does not fall back to this choice.
        const int anterior = adversariodivisao(clube_);
        QVERIFY(t.escolheAdversario(anterior));
        // A computer club other than the previous choice, whose name no other club has.
        int outro = -1;
        // The first computer club that is not the earlier choice and whose name appears exactly
        // once in the box, compared without case, so the typed name can resolve to only one club.
        for (int a : adversariosamistoso(clube_)) {
            const QString n = nome(a);
            if (a == anterior || c.clubes[static_cast<size_t>(a)].humano || outro >= 0) continue;
            int iguais = 0;
            for (int i = 0; i < t.adversarios()->count(); ++i)
                iguais += t.adversarios()->itemText(i).compare(n, Qt::CaseInsensitive) == 0;
            if (iguais == 1) outro = a;
        }
        QVERIFY(outro >= 0);
        c.clubes[static_cast<size_t>(outro)].reputacao = 2;
        const size_t antes = c.amistosos.size();

        t.adversarios()->setEditText("Clube Que Não Existe");
        t.botaoMarcar()->click();
        QCOMPARE(t.ultimaMensagem(),
                 QString("Nenhum clube se chama \"Clube Que Não Existe\". Escolha um adversário da lista."));
        QCOMPARE(c.amistosos.size(), antes);

        // Typing the name in capitals checks that the lookup ignores case.
        t.adversarios()->setEditText(nome(outro).toUpper());
        QCOMPARE(t.adversarioDigitado(), outro);
        t.botaoMarcar()->click();
        QCOMPARE(t.ultimaMensagem(), QString("amistoso marcado"));
        QCOMPARE(c.amistosos.size(), antes + 1);
        QCOMPARE(c.amistosos.back().mandante, outro);  // "Fora": the opponent is at home
    }

    void pretemporada() {
        // Passing true opens the preseason variant, with its own title and the notice text from
        // avisopretemporada.
        ui::TelaAmistoso t(clube_, true);
        QCOMPARE(t.windowTitle(), QString("Marcar amistosos pré-temporada"));
        const QString aviso = ui::qsutf8(avisopretemporada());
        QCOMPARE(t.aviso()->text(), aviso);
        if (!qEnvironmentVariableIsEmpty("Q12_TELA")) t.grab().save(qEnvironmentVariable("Q12_TELA"));
    }
};

QTEST_MAIN(TesteAmistoso)
#include "test_amistoso.moc"
