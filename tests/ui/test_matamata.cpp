// The continental knock-out screens in a second season: the bracket of the
// first competition fills from the round of 16 to the champion, and the cup
// bracket screen's "Tabela Copa Sul-Americana" view shows the South American
// second competition from its first round.
#include <QtTest>

#include "carreira_ui.h"
#include "competitions/calendario.h"
#include "competitions/continentais.h"
#include "career/fimtemporada.h"
#include "data/enums.h"
#include "career/ciclo.h"
#include "career/diadejogo.h"
#include "ui/tela_classificacao.h"
#include "ui/tela_copa.h"
#include "ui/tela_matamata.h"
#include "ui/ui_texto.h"

using namespace q12;

namespace {
QString nome(int c) { return ui::qs(carreira().clubes[static_cast<size_t>(c)].nome); }
}  // namespace

class TesteMataMata : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        Q12_EXIGE_MUNDO();
        QVERIFY(teste::criacarreira(1, 4, true).ok);
        QCOMPARE(carreira().estado.inter1, 1);
        QCOMPARE(carreira().estado.inter2, 1);
        // The first season has no continental day; its end draws the second's.
        for (int d = 0;; ++d) {
            QVERIFY(d < kDiasCalendario);
            preparadiadejogo();
            joga_dia_inteiro();
            if (posdia().tela == TelaSeguinte::fimtemporada) break;
        }
        abrefimtemporada();
        continuafimtemporada();
        iniciatemporada();
        QCOMPARE(carreira().estado.temporada, 2);
    }

    // The tables screen's continental views show the drawn groups; the
    // South American second competition's groups carry the points of its
    // first round.
    void gruposNaClassificacao() {
        QVERIFY(teste::jogaate([] {
            const estado_& e = carreira().estado;
            return e.etapainter1 >= 2 && e.etapainter2 >= 2;
        }));
        ui::TelaClassificacao t;
        for (auto v : {ui::TelaClassificacao::kVisaoLibertadores, ui::TelaClassificacao::kVisaoLigaCampeoes,
                       ui::TelaClassificacao::kVisaoSulAmericana, ui::TelaClassificacao::kVisaoLigaEuropa}) {
            t.mostra(v);
            QCOMPARE(t.tabelas().size(), size_t{8});
            QVERIFY(t.aviso()->isHidden());
        }
        int pontos = 0;
        for (const auto& g : gruposcontinentais(kInter2, kRegiaoSul))
            for (int32_t x : g) pontos += lecontador(carreira().clubes[static_cast<size_t>(x)], kPontos, kInter2);
        QVERIFY(pontos > 0);
    }

    void chaveamentoEncheAteOCampeao() {
        ui::TelaMataMata t(kInter1, kRegiaoSul);
        QCOMPARE(t.titulo()->text(), QString("Libertadores - 2ª Fase"));
        QCOMPARE(t.competicoes()->count(), 4);
        if (carreira().estado.etapainter1 < 4)
            for (int k = 1; k <= 15; ++k) QVERIFY(t.clube(k, 1)->text().isEmpty());  // nothing known yet
        QVERIFY(t.campeao()->isHidden());
        // After the last group day the round of 16 is known.
        QVERIFY(teste::jogaate([] { return carreira().estado.etapainter1 >= 4; }));
        t.mostra(kInter1, kRegiaoSul);
        const auto chave = chaveamentocontinental(kInter1, kRegiaoSul);
        for (int k = 1; k <= 8; ++k) {
            QCOMPARE(t.clube(k, 1)->toolTip(), nome(chave[static_cast<size_t>(k - 1)].clube1));
            QCOMPARE(t.clube(k, 2)->toolTip(), nome(chave[static_cast<size_t>(k - 1)].clube2));
        }
        if (carreira().estado.etapainter1 == 4) QVERIFY(t.clube(9, 1)->text().isEmpty());  // quarter-finals not yet
        QVERIFY(teste::jogaate([] { return carreira().estado.etapainter1 >= 8; }));
        t.mostra(kInter1, kRegiaoSul);
        const int campeao = campeaocontinental(kInter1, kRegiaoSul, 2);
        QVERIFY(campeao >= 0);
        QVERIFY(!t.campeao()->isHidden());
        QCOMPARE(t.campeao()->text(), QString::fromUtf8("Campeão: ") + nome(campeao));
        QVERIFY(!t.resultado(15)->text().isEmpty());
        // The selector switches to the European edition.
        t.competicoes()->setCurrentIndex(1);
        QCOMPARE(t.titulo()->text(), QString::fromUtf8("Liga dos Campeões - 2ª Fase"));
    }

    void tabelaCopaSulAmericana() {
        ui::TelaCopa t(ui::TelaCopa::kSulAmericana);
        QCOMPARE(t.titulo()->text(), QString("Tabela Copa Sul-Americana"));
        const auto p = primeirafasesul();
        for (int k = 1; k <= 16; ++k) {
            QCOMPARE(t.clube(k, 1)->toolTip(), nome(p[static_cast<size_t>(k - 1)].clube1));
            QVERIFY(!t.resultado(k)->text().isEmpty());  // its first round is long over
        }
    }
};

QTEST_MAIN(TesteMataMata)
#include "test_matamata.moc"
