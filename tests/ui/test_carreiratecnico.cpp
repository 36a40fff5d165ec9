/*
 * Builds a small career by hand in init: three clubs, three managers and three players, all at the
 * third club. Against it, the tests check the manager invitation dialog, the managers' ranking and
 * the managers' view of the hires screen. init runs before every test, so each one starts from the
 * same state. Only contratacoesMaisRecentesPrimeiro appends to the hire history before building
 * its own screens.
 */
#include <QtTest>

#include "data/elencos.h"
#include "data/estado.h"
#include "ui/dialogos_tecnicos.h"
#include "ui/tela_transferencias.h"

// The managers' career screens: the offers, the ranking and the hires view.
class TesteCarreiraTecnico : public QObject {
    Q_OBJECT
private slots:
    void init() {
        q12::novacarreira();
        auto& c = q12::carreira();
        c.estado.formato = 2;
        c.estado.temporada = 2;
        c.clubes.assign(3, q12::clubevazio());
        const char* nomes[] = {"Serrano", "Ribeirinho", "Litoral"};
        for (int k = 0; k < 3; ++k) {
            c.clubes[static_cast<size_t>(k)].nome.set(nomes[k]);
            c.clubes[static_cast<size_t>(k)].pais = 29;
            // Division 0 is labelled "Divisão regional" in the invitation, division 2 "2ª
            // divisão".
            c.clubes[static_cast<size_t>(k)].divisao = k;  // club 0 outside the league
        }
        c.tecnicos.assign(3, q12::tecnicovazio());
        c.tecnicos[0].nome.set("Ana");
        c.tecnicos[1].nome.set("Bruno");
        c.tecnicos[2].nome.set("Caio");
        c.tecnicos[1].pontos = 40;
        c.tecnicos[2].pontos = 90;
        c.tecnicos[2].clube = 2;
        // Index 0 holds an empty player, so the three real ones take indices 1 to 3.
        c.jogadores.assign(1, q12::jogadorvazio());
        for (int k = 0; k < 3; ++k) {
            auto j = q12::jogadorvazio();
            j.nome.set("Jogador " + std::to_string(k));
            j.clube = 2;
            // Strengths are 60, 61 and 62; the squad table's row 2 shows "62".
            j.forca = 60 + k;
            c.jogadores.push_back(j);
        }
        // Rebuilds the squads from the players just added; without it the clubs would show no
        // players.
        q12::indexaelencos();
    }

    void conviteEscolheOuRejeita() {
        // -1 entries are no offer, so two options appear, in the given order: club 2 (Litoral),
        // then club 0 (Serrano).
        q12::ui::DialogoConvite d(0, {2, 0, -1, -1});
        QCOMPARE(d.windowTitle(), QString("Convite para ser técnico"));
        QCOMPARE(static_cast<int>(d.opcoes().size()), 2);
        QCOMPARE(d.opcoes()[0]->text(), QString("Litoral (Brasil) - 2ª divisão"));
        QCOMPARE(d.opcoes()[1]->text(), QString("Serrano (Brasil) - Divisão regional"));
        // Assumir stays disabled until an option is checked; Rejeitar is always enabled.
        QVERIFY(!d.botaoAssumir()->isEnabled());
        QVERIFY(d.botaoRejeitar()->isEnabled());
        d.opcoes()[0]->setChecked(true);
        QVERIFY(d.botaoAssumir()->isEnabled());
        QCOMPARE(d.plantel()->rowCount(), 3);
        QCOMPARE(d.plantel()->item(2, 2)->text(), QString("62"));
        d.botaoAssumir()->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // escolha gives the checked option's position (0, Litoral), not its club number (2).
        QCOMPARE(d.escolha(), 0);
    }

    void conviteSempreFecha() {
        // Even with nothing to choose the screen closes, taking nothing.
        for (const std::array<int, 4> o : {std::array<int, 4>{-1, -1, -1, -1}, std::array<int, 4>{1, -1, -1, -1}}) {
            q12::ui::DialogoConvite d(0, o);
            if (!d.opcoes().empty()) d.opcoes()[0]->setChecked(true);
            d.botaoRejeitar()->click();
            QCOMPARE(d.result(), int(QDialog::Rejected));
            QCOMPARE(d.escolha(), -1);
        }
        q12::ui::DialogoConvite d(0, {1, -1, -1, -1});
        d.opcoes()[0]->setChecked(true);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Closing the window counts as taking nothing, like Rejeitar.
        d.close();
        QCOMPARE(d.escolha(), -1);
    }

    void rankingPorPontos() {
        q12::ui::TelaRankingTecnicos t;
        QCOMPARE(t.windowTitle(), QString("Ranking de Técnicos"));
        // Rows are ordered by points: Caio (90) first with his club Litoral, then Bruno (40), who
        // has no club set and shows "Desempregado".
        QCOMPARE(t.tabela()->rowCount(), 3);
        QCOMPARE(t.tabela()->item(0, 1)->text(), QString("Caio"));
        QCOMPARE(t.tabela()->item(0, 2)->text(), QString("Litoral"));
        QCOMPARE(t.tabela()->item(1, 1)->text(), QString("Bruno"));
        QCOMPARE(t.tabela()->item(1, 2)->text(), QString("Desempregado"));
    }

    void contratacoesMaisRecentesPrimeiro() {
        q12::ui::TelaTransferencias vazio;
        vazio.opcaoTecnicos()->setChecked(true);
        // With no hires recorded, the empty-list message is shown.
        QCOMPARE(vazio.vazio()->text(), QString("Nenhuma contratação de técnico registrada."));

        auto& h = q12::carreira().contratacoestecnicos;
        h.push_back({1, 1, 1});
        h.push_back({2, 2, 2});
        // The 250 padding entries bring the list to 253, but only 200 rows are shown; the last
        // entry pushed is row 0, newest first.
        for (int k = 0; k < 250; ++k) h.push_back({0, 1, 0});
        h.push_back({2, 3, 1});
        q12::ui::TelaTransferencias t;
        t.opcaoTecnicos()->setChecked(true);
        auto* m = t.tabelaTecnicos()->model();
        QCOMPARE(m->rowCount(), 200);
        QCOMPARE(m->index(0, 0).data().toString(), QString("2014"));
        QCOMPARE(m->index(0, 1).data().toString(), QString("Caio"));
        QCOMPARE(m->index(0, 2).data().toString(), QString("Ribeirinho"));
        // With hires present, the empty-list message is hidden.
        QVERIFY(t.vazio()->isHidden());
        QCOMPARE(t.titulo()->text(), QString("Técnicos"));
    }
};

QTEST_MAIN(TesteCarreiraTecnico)
#include "test_carreiratecnico.moc"
