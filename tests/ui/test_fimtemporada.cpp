// The season-end screen after a whole season played headless: the summary
// of the season, its teams, and "Continuar >>" to day 1 of the next one.
#include <QtTest>

#include <algorithm>

#include "club/financas.h"
#include "data/texto.h"
#include "carreira_ui.h"
#include "career/novojogo.h"
#include "data/arquivos.h"
#include "career/fimtemporada.h"
#include "data/enums.h"
#include "match/decisoes.h"
#include "ui/controlador.h"
#include "ui/tela_amistoso.h"
#include "ui/tela_diajogo.h"
#include "ui/tela_fimtemporada.h"
#include "ui/tela_hub.h"

using namespace q12;

namespace {

// Whether a later calendar day still carries a competition.
bool haoutrodia() {
    Carreira& c = carreira();
    for (int k = c.estado.diaatual + 1; k <= kDiasCalendario; ++k)
        if (c.dia(k).tipo > 0) return true;
    return false;
}

// Answers the friendlies question "Sim" and keeps the questions.
struct DecisoesPretemporada : DecisoesAutomaticas {
    std::vector<std::string> perguntas;
    bool pergunta(const std::string& texto) override {
        perguntas.push_back(texto);
        return true;
    }
};

// Plays every day up to the last one; its post-day step too when `posdia`.
bool jogaatefim(bool final) {
    Carreira& c = carreira();
    bool hub = true;
    for (int dias = 0; dias < 400; ++dias) {
        if (hub)
            for (Turno t = abrehub(); t.humano >= 0; t = proximoturno()) segundolotehub(t.lote);
        preparadiadejogo();
        joga_dia_inteiro();
        if (!haoutrodia() && !final) return true;
        const PosDia p = posdia();
        if (p.tela == TelaSeguinte::fimtemporada) return true;
        hub = p.depois != TelaSeguinte::diadejogo;
        (void)c;
    }
    return false;
}

void salva(QWidget* w, const char* nome) {
    if (qEnvironmentVariableIsEmpty("Q12_TELAS")) return;
    w->grab().save(qEnvironmentVariable("Q12_TELAS") + "/" + nome);
}

}  // namespace

class TesteFimTemporada : public QObject {
    Q_OBJECT
private slots:
    void campeoesEContinuarAteODia1() {
        Q12_EXIGE_MUNDO();
        QVERIFY(teste::criacarreira(1, 4).ok);
        Carreira& c = carreira();
        // Every day but the last one's post-day step, as the screens would.
        QVERIFY2(jogaatefim(false), "a temporada não terminou");
        const int humano = c.estado.clubeshumanos[0];

        ui::Controlador& k = ui::Controlador::instancia();
        k.poeAtrasoLote(20);
        DecisoesPretemporada respostas;
        Decisoes* qt = poedecisoes(&respostas);
        teste::Respondedor respondedor;  // closes the friendlies screen
        k.continuar();
        auto* fim = qobject_cast<ui::TelaFimTemporada*>(k.telaAtual());
        QVERIFY(fim);
        QCOMPARE(temporadaencerrada(), 1);
        QCOMPARE(c.estado.temporada, 2);
        QCOMPARE(c.estado.diaatual, kDiasCalendario);  // until "Continuar >>"

        // Champions and runners-up of every division, then the cup.
        QVERIFY(fim->campeoes()->rowCount() >= 2);
        QCOMPARE(fim->campeoes()->item(0, 0)->text(), QString::fromUtf8("1ª Divisão"));
        for (int r = 0; r < fim->campeoes()->rowCount(); ++r)
            for (int col : {1, 2}) {
                const QString t = fim->campeoes()->item(r, col)->text();
                QVERIFY2(t.contains(" ($") && t.contains(" - Téc.: "), qPrintable(t));
            }
        QVERIFY(fim->campeoes()->item(fim->campeoes()->rowCount() - 1, 0)->text().startsWith("Copa "));
        // One country and the first season: no selector, no international summary.
        QVERIFY(!fim->paises()->isVisibleTo(fim));
        QVERIFY(!fim->internacional()->isVisibleTo(fim));
        QVERIFY(!fim->tituloInternacional()->isVisibleTo(fim));
        salva(fim, "fimtemporada.png");

        {
            ui::TelaTimeDoAno t(fim);
            QVERIFY(t.divisoes()->count() >= 1);
            QCOMPARE(t.grade()->rowCount(), 11);
            QCOMPARE(t.grade()->item(0, 0)->text(), QString("Goleiro"));
            int nomeados = 0;
            for (int r = 0; r < 11; ++r) nomeados += t.grade()->item(r, 1)->text() != "-";
            QVERIFY(nomeados > 0);
            QVERIFY(t.melhor()->text().startsWith("Melhor jogador: "));
            t.show();
            salva(&t, "timedoano.png");
        }

        const int dialogos = respondedor.dialogos;
        QSignalSpy continuou(fim, &ui::TelaFimTemporada::continuado);
        fim->botaoContinuar()->click();
        QCOMPARE(continuou.count(), 1);
        QCOMPARE(respostas.perguntas, std::vector<std::string>{kPerguntaAmistosos});
        QCOMPARE(respondedor.dialogos, dialogos + 1);  // the human's friendlies screen
        // Day 1 of the new calendar: its first competition day, then the
        // hub (or the match day when the human's club rests).
        QVERIFY(c.estado.diaatual >= 1);
        QVERIFY(c.estado.tipodia > 0);
        for (int d = 1; d < c.estado.diaatual; ++d) QVERIFY(c.dia(d).tipo <= 0);
        QTRY_VERIFY(qobject_cast<ui::TelaHub*>(k.telaAtual()) || qobject_cast<ui::TelaDiaJogo*>(k.telaAtual()));
        if (auto* h = qobject_cast<ui::TelaHub*>(k.telaAtual())) QCOMPARE(h->turno().clube, humano);
        QCOMPARE(c.estado.temporada, 2);
        poedecisoes(qt);
    }

    // Two countries, the human in the second: the selector shows and starts
    // on his country; from the second season end the continental summary.
    void doisPaisesEResumoInternacional() {
        Q12_EXIGE_MUNDO();
        novacarreira();
        semeiafixo(2013);
        varredura() = Varredura{};
        poepastajogo(teste::pastamundo());
        varrecabecalhos();
        std::vector<int> oferecidos = paisesoferecidos();
        oferecidos.erase(std::remove(oferecidos.begin(), oferecidos.end(), kBrasil), oferecidos.end());
        QVERIFY(!oferecidos.empty());
        OpcoesNovoJogo o;
        o.pais = kBrasil;
        o.paises = {kBrasil, oferecidos.front()};
        // The checks below read this seed's continental results (a champion
        // of a played country, paid); the national-team draws would change them.
        o.copamundo = o.eurocopa = o.copaamerica = false;
        QCOMPARE(QString::fromStdString(iniciajogo(o)), QString());
        preparaescolhatimes();
        Carreira& c = carreira();
        int outro = -1;
        for (size_t i = 0; i < c.paises.size(); ++i)
            if (c.paises[i].pais != kBrasil) outro = static_cast<int>(i);
        QVERIFY(outro >= 0);
        QCOMPARE(QString::fromStdString(escolhetime(0, clubesdadivisao(outro, 1)[0], "Ana", 29)), QString());
        QVERIFY(criamundo().ok);
        DecisoesPretemporada respostas;
        Decisoes* antes = poedecisoes(&respostas);
        teste::Respondedor respondedor;

        for (int temporada = 1; temporada <= 2; ++temporada) {
            QVERIFY2(jogaatefim(true), "a temporada não terminou");
            c.estado.clubeatual = c.estado.clubeshumanos[0];
            ui::TelaFimTemporada t;
            QCOMPARE(temporadaencerrada(), temporada);
            QVERIFY(t.paises()->isVisibleTo(&t));
            QCOMPARE(t.paises()->count(), 2);
            // The human's country, wherever his career has taken him.
            const int seu = c.clubes[static_cast<size_t>(c.estado.clubeatual)].pais == c.paises[static_cast<size_t>(outro)].pais
                                ? outro
                                : 1 - outro;
            QCOMPARE(t.paises()->currentIndex(), seu);
            const QString primeira = t.campeoes()->item(0, 1)->text();
            t.paises()->setCurrentIndex(1 - seu);
            QVERIFY(t.campeoes()->rowCount() > 0);
            QVERIFY(t.campeoes()->item(0, 1)->text() != primeira);
            QCOMPARE(t.internacional()->isVisibleTo(&t), temporada >= 2);
            if (temporada >= 2) {
                // The continental competitions of the first season, played for real.
                const auto inter = resumointernacional();
                QVERIFY(!inter.empty());
                QCOMPARE(t.internacional()->rowCount(), static_cast<int>(inter.size()));
                bool libertadores = false;
                for (int r = 0; r < t.internacional()->rowCount(); ++r)
                    if (t.internacional()->item(r, 0)->text() == QString::fromUtf8("Taça Libertadores")) {
                        libertadores = true;
                        // The prize shows for a champion of a played country only.
                        const QString txt = t.internacional()->item(r, 1)->text();
                        int campeao = -1;
                        for (size_t k = 0; k < c.clubes.size(); ++k) {
                            const QString nome = QString::fromStdString(cp1252_para_utf8(c.clubes[k].nome.view()));
                            // The longest name that starts the line ("Capipoã" vs "Capipoã AC").
                            if ((txt == nome || txt.startsWith(nome + " ")) &&
                                (campeao < 0 || nome.size() > c.clubes[static_cast<size_t>(campeao)].nome.tamanho()))
                                campeao = static_cast<int>(k);
                        }
                        QVERIFY2(campeao >= 0, qPrintable(txt));
                        QCOMPARE(txt.contains(" ($"), recebepremiocontinental(campeao));
                    }
                QVERIFY(libertadores);
                salva(&t, "fimtemporada-internacional.png");
            }
            t.botaoContinuar()->click();
            QVERIFY(c.estado.tipodia > 0);
        }
        poedecisoes(antes);
    }
};

QTEST_MAIN(TesteFimTemporada)
#include "test_fimtemporada.moc"
