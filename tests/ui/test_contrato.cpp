/*
 * Tests the contract-renewal dialog against a tiny career that init rebuilds before each test: one
 * placeholder player, one club and one finances entry, with today fixed. Each test appends its own
 * player through jogador, builds a DialogoContrato on that index, then reads or drives its
 * widgets. The checks cover the prefilled texts, the salary arrows at their bounds, when the offer
 * button is enabled and what an offer writes back to the player.
 */
#include <QtTest>

#include "data/datas.h"
#include "data/enums.h"
#include "data/estado.h"
#include "ui/dialogo_contrato.h"

class TesteContrato : public QObject {
    Q_OBJECT
    const q12::tdata hoje = q12::codificadata(2012, 3, 10);

    // Appends a club-0 player with the given salary and contract end and returns his index, the
    // last slot of the career's players, which the dialog takes as its argument.
    int jogador(int64_t salario, q12::tdata fim) {
        auto& c = q12::carreira();
        q12::jogador_ j = q12::jogadorvazio();
        j.nome.set("Adalberto Quintela");
        j.clube = 0;
        j.forca = 70;
        j.posicao = 3;
        j.idade = 25;
        j.humor = 1;
        j.salario = q12::din(salario);
        j.fimcontrato = fim;
        c.jogadores.push_back(j);
        return static_cast<int>(c.jogadores.size()) - 1;
    }

private slots:
    // Runs before every test, so players appended by one test never reach the next.
    void init() {
        q12::novacarreira();
        auto& c = q12::carreira();
        c.jogadores.assign(1, q12::jogadorvazio());
        c.clubes.assign(1, q12::clubevazio());
        c.clubes[0].pais = 20;
        c.clubes[0].divisao = 1;
        c.clubes[0].nivel = 18;
        c.clubes[0].contadores[q12::kPosicao][q12::kLiga] = 3;
        c.financas.assign(1, q12::financas_{});
        c.hoje = hoje;
    }

    void textosEPreenchimento() {
        q12::ui::DialogoContrato d(jogador(42000, q12::codificadata(2012, 6, 30)));
        QCOMPARE(d.campoSalario()->text(), QString("42000"));
        QCOMPARE(d.rotuloAtual()->text(), QString("$42 000"));
        QCOMPARE(d.rotuloTermino()->text(), QString("Contrato termina em: 30/06/2012"));
        QCOMPARE(d.duracao()->count(), 3);
        QCOMPARE(d.duracao()->itemText(0), QString("6 meses"));
        QCOMPARE(d.duracao()->itemText(2), QString("2 anos"));
        // A contract that ended one day before today shows as expired instead of a date.
        q12::ui::DialogoContrato e(jogador(42000, hoje - 1));
        QCOMPARE(e.rotuloTermino()->text(), QString("Contrato termina em: expirado"));
        // Screenshots are saved only when the variable names a folder; otherwise only the texts
        // are checked.
        const QString captura = qEnvironmentVariable("QUADRELA_CAPTURA");
        if (!captura.isEmpty()) {
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            d.grab().save(captura + "/contrato.png");
            q12::ui::DialogoRecusaContrato r("Jogador recusou, exige um mínimo de: $50 400");
            r.show();
            QVERIFY(QTest::qWaitForWindowExposed(&r));
            r.grab().save(captura + "/recusa.png");
        }
    }

    void setasNosLimites() {
        q12::ui::DialogoContrato d(jogador(1000, hoje + 100));
        struct Caso { QString antes; bool sobe; QString depois; };
        // Arrows step by 500, and a step that would go below 1 or past 9999999 leaves the field as
        // it was: 500 down stays 500, 501 down gives 1, 9999500 up stays. Text that is not a
        // number counts as 0, so "abc" up gives 500.
        const Caso casos[] = {
            {"1000", false, "500"},      {"500", false, "500"},      {"501", false, "1"},
            {"0", false, "0"},           {"9999499", true, "9999999"}, {"9999500", true, "9999500"},
            {"0", true, "500"},          {"abc", true, "500"},
        };
        for (const auto& k : casos) {
            d.campoSalario()->setText(k.antes);
            k.sobe ? d.setaCima()->click() : d.setaBaixo()->click();
            QCOMPARE(d.campoSalario()->text(), k.depois);
        }
    }

    void oferecerSoComNumeroPositivo() {
        q12::ui::DialogoContrato d(jogador(1000, hoje + 100));
        // Only a whole number above zero enables the button; "12a", an empty field, "0" and "-5"
        // leave it disabled.
        const std::pair<QString, bool> casos[] = {{"1", true}, {"0", false}, {"-5", false}, {"", false},
                                                  {"12a", false}, {"50400", true}};
        for (const auto& [texto, ativo] : casos) {
            d.campoSalario()->setText(texto);
            QCOMPARE(d.botaoOferecer()->isEnabled(), ativo);
        }
    }

    void ofertaAssinaOuRecusa() {
        const int p = jogador(42000, hoje + 100);
        q12::ui::DialogoContrato d(p);
        d.poeSilencioso(true);
        d.duracao()->setCurrentIndex(q12::kUmAno);
        d.campoSalario()->setText("50399");
        // 50399 is refused and the salary stays 42000. One more, 50400, signs and accepts the
        // dialog. With the one-year duration it moves the contract end from 10/03/2012 to
        // 10/03/2013.
        QCOMPARE(static_cast<int>(d.oferecer().resultado), static_cast<int>(q12::ResultadoOferta::recusada));
        QCOMPARE(q12::carreira().jogadores[static_cast<size_t>(p)].salario, q12::din(42000));
        d.campoSalario()->setText("50400");
        QCOMPARE(static_cast<int>(d.oferecer().resultado), static_cast<int>(q12::ResultadoOferta::assinada));
        QCOMPARE(d.result(), static_cast<int>(QDialog::Accepted));
        QCOMPARE(q12::carreira().jogadores[static_cast<size_t>(p)].salario, q12::din(50400));
        QCOMPARE(q12::carreira().jogadores[static_cast<size_t>(p)].fimcontrato, q12::codificadata(2013, 3, 10));
    }
};

QTEST_MAIN(TesteContrato)
#include "test_contrato.moc"
