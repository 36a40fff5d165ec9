// The way from the title screen to the first day of a new career. With
// Q12_TELAS set to a folder, every screen is also saved there as a PNG.
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <functional>
#include <numeric>

#include "../career/mundinho.h"
#include "competitions/calendario.h"
#include "data/aleatorio.h"
#include "data/ajudantes.h"
#include "data/arquivos.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "career/mundo.h"
#include "data/enums.h"
#include "data/estado.h"
#include "ui/tela_escolhaclube.h"
#include "data/datas.h"
#include "ui/tela_diajogo.h"
#include "ui/tela_hub.h"
#include "ui/tela_inicio.h"
#include "ui/tela_resultados.h"
#include "ui/tela_novojogo.h"
#include "ui/tela_personalizado.h"
#include "ui/tela_progresso.h"
#include "ui/tela_tabelajogos.h"
#include "ui/tela_titulo.h"

namespace {

// Returns the first visible top-level widget of type T, or null when none is shown, so a non-null
// check also proves the screen opened. Hidden widgets of the same type are skipped, because
// screens left behind earlier can still be top-level widgets.
template <class T>
T* tela() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
    return nullptr;
}

void foto(QWidget* w, const char* nome) {
    const QByteArray pasta = qgetenv("Q12_TELAS");
    // Does nothing when Q12_TELAS is unset or empty, or when there is no widget. Otherwise the
    // grab is saved as <folder>/<nome>.png, and a failed save is not reported.
    if (pasta.isEmpty() || !w) return;
    w->grab().save(QString::fromUtf8(pasta) + "/" + nome + ".png");
}

// A competition's box caption, with the hint while it cannot be played.
QString rotulo(const char* texto, int tipo) {
    // Builds the caption the setup screen must show. When competicaodisponivel(kCopa) is true,
    // rotulo("Jogar Copa do Brasil", kCopa) is the text unchanged; when it is false, the text
    // gains " (em breve)".
    return QString(texto) + (q12::competicaodisponivel(tipo) ? "" : " (em breve)");
}

// Answers the next message box, keeping its text.
std::shared_ptr<QString> respondemensagem() {
    // The shared pointer lets the caller read the text after the timer has fired. Call this before
    // the click that opens the box. The zero-delay single shot then runs inside the modal box's
    // own event loop. If no QMessageBox is the active modal widget at that moment, the string
    // stays empty.
    auto texto = std::make_shared<QString>();
    QTimer::singleShot(0, [texto] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *texto = m->text();
            m->accept();
        }
    });
    return texto;
}

}  // namespace

// Qt Test runs init before each slot and cleanup after it. dir_ lives as long as the object, so
// every slot writes its game data into the same temporary folder.
class TesteNovoJogo : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void init() {
        q12::novacarreira();
        // A fixed seed makes the career's draws repeat, so the counts and dates checked below do
        // not change between runs.
        q12::semeiafixo(2012);
        // The teams folder is cleared first, so clubs written by an earlier slot
        // (listasComVinteClubes rewrites country 29) do not leak into the next one.
        std::filesystem::remove_all(dir_.filePath("teams").toStdString());
        q12::poepastajogo(dir_.path().toStdString());
        std::filesystem::create_directories(q12::caminhojogo("teams"));
        // Writes 45 clubs for country 29, 25 for 11 and 44 for 3. The lambda maps each club index
        // to a value: 1 to 25 cycling for country 29, and 5 to 19 for country 3.
        q12::teste::criaclubes(29, 45, [](int i) { return 1 + i % 25; });
        q12::teste::criaclubes(11, 25);
        q12::teste::criaclubes(3, 44, [](int i) { return 5 + i % 15; });
    }
    void cleanup() {
        // Closing every top-level widget and processing the events keeps tela<T>() in the next
        // slot from finding a screen left over from this one.
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QApplication::processEvents();
    }

    void doTituloAoPrimeiroDia() {
        q12::ui::TelaTitulo titulo;
        titulo.show();
        QVERIFY(titulo.botaoNovoJogo()->isEnabled());
        titulo.botaoNovoJogo()->click();
        auto* nj = tela<q12::ui::TelaNovoJogo>();
        QVERIFY(nj);
        QVERIFY(!titulo.isVisible());
        foto(nj, "1-novojogo");

        // Defaults.
        QVERIFY(nj->modoReal()->isChecked());
        QCOMPARE(nj->paisPrincipal()->currentText(), QString("Brasileiro"));
        QCOMPARE(nj->marcados(), std::vector<int>{29});
        QCOMPARE(nj->copa()->text(), rotulo("Jogar Copa do Brasil", q12::kCopa));
        QVERIFY(!nj->estaduais()->isChecked());
        QCOMPARE(nj->inter1()->text(), rotulo("Jogar Taça Libertadores", q12::kInter1));
        QCOMPARE(nj->humanos()->currentText(), QString("1"));
        QCOMPARE(nj->formato()->currentText(), QString("Divisões com 10 times cada"));
        // Rows are sorted by name, so Brasil is row 2. Column 1 holds the check box and column 2
        // the country name.
        QCOMPARE(nj->grade()->rowCount(), 3);  // Alemanha, Argentina, Brasil with 22+ clubs
        // The selection is a check box that a click on its cell toggles.
        QTableWidgetItem* marcabrasil = nj->grade()->item(2, 1);
        QCOMPARE(nj->grade()->item(2, 2)->text(), QString("Brasil"));
        QCOMPARE(marcabrasil->checkState(), Qt::Checked);
        QCOMPARE(nj->grade()->item(0, 1)->checkState(), Qt::Unchecked);
        QVERIFY(marcabrasil->text().isEmpty());
        // The check cell has no text, so a click at the centre of its rectangle toggles the mark:
        // the first click clears Brasil and the second restores {29}.
        const QPoint meio = nj->grade()->visualItemRect(marcabrasil).center();
        QTest::mouseClick(nj->grade()->viewport(), Qt::LeftButton, {}, meio);
        QCOMPARE(marcabrasil->checkState(), Qt::Unchecked);
        QVERIFY(nj->marcados().empty());
        QTest::mouseClick(nj->grade()->viewport(), Qt::LeftButton, {}, meio);
        QCOMPARE(nj->marcados(), std::vector<int>{29});

        // Couplings.
        nj->inter1()->setChecked(false);
        QVERIFY(!nj->inter2()->isChecked());
        nj->inter2()->setChecked(true);
        QVERIFY(nj->inter1()->isChecked());
        // Switching the main country to code 3 hides the state championships and renames the cup
        // and continental boxes for that country. Returning to 29 shows the state box again.
        nj->paisPrincipal()->setCurrentIndex(nj->paisPrincipal()->findData(3));
        QVERIFY(nj->estaduais()->isHidden());
        QCOMPARE(nj->copa()->text(), rotulo("Jogar Copa do(a) Alemanha", q12::kCopa));
        QCOMPARE(nj->inter1()->text(), rotulo("Jogar Copa dos Campeões", q12::kInter1));
        QCOMPARE(nj->inter2()->text(), rotulo("Jogar Liga Europa da UEFA", q12::kInter2));
        nj->paisPrincipal()->setCurrentIndex(nj->paisPrincipal()->findData(29));
        QVERIFY(!nj->estaduais()->isHidden());
        nj->modoFantasia()->setChecked(true);
        QVERIFY(!nj->grade()->isEnabled() && !nj->copa()->isEnabled());
        QVERIFY(nj->humanos()->isEnabled());  // the custom championship takes humans too
        nj->modoReal()->setChecked(true);

        // Nothing marked: refused.
        nj->marca(29, false);
        const auto msg = respondemensagem();
        nj->iniciar()->click();
        QCOMPARE(*msg, QString("Selecione pelo menos uma liga"));
        QVERIFY(tela<q12::ui::TelaNovoJogo>());

        // Only Argentina marked: the main country's row is selected too.
        nj->marca(11, true);
        nj->selTodas()->click();
        // selTodas marks all three rows. Unmarking 3 and 29 then leaves only country 11.
        QCOMPARE(nj->marcados().size(), size_t(3));
        nj->marca(3, false);
        nj->marca(29, false);
        // Index 1 gives two humans, as the two club-choosing turns below show.
        nj->humanos()->setCurrentIndex(1);
        // This walk ends on the first league day; the cup's own first day is
        // the cup screens' test.
        nj->copa()->setChecked(false);
        nj->iniciar()->click();
        // Only country 11 was marked, yet the career holds two countries: the main country is
        // added as well.
        QCOMPARE(q12::carreira().paises.size(), size_t(2));

        auto* ec = tela<q12::ui::TelaEscolhaClube>();
        QVERIFY(ec);
        // Divisions of 10 use the single-grid chooser, not the list variant.
        QVERIFY(!ec->variantelista());
        QCOMPARE(ec->cabecalho()->text(), QString("Time 1"));
        QCOMPARE(ec->botao()->text(), QString("Escolher time 2"));
        // The button stays disabled until a name is typed and a club is chosen.
        QVERIFY(!ec->botao()->isEnabled());
        ec->nome()->setText("Ana");
        const int clube = q12::carreira().paises[1].divisoes[0][0];
        QVERIFY(!ec->ficha()->isVisible());
        QVERIFY(ec->escolhe(clube));
        QVERIFY(ec->botao()->isEnabled());
        // The card tells what the club is before it is taken.
        QVERIFY(ec->ficha()->isVisible());
        // The card's values are computed independently here and then looked for in the card's
        // text. The club was chosen from the first division, and criaclubes gave it 11 players.
        const q12::fichaclube_ prevista = q12::fichaclube(clube);
        QCOMPARE(prevista.divisao, 1);
        QCOMPARE(prevista.jogadores, 11);
        QVERIFY(prevista.forca > 0 && prevista.capacidade > 0 && prevista.caixa > 0);
        const QString ficha = ec->textoFicha()->text();
        // Each expected fragment must occur in the card. A failure message names the fragment that
        // is missing.
        for (const QString& parte : {QString("%1 de 25").arg(prevista.nivel), QString("%1 de 5").arg(prevista.reputacao),
                                     QString("1ª divisão"), QString::fromStdString(q12::formatonumero(prevista.capacidade)),
                                     QString::fromStdString(q12::textodinheiro(prevista.caixa)),
                                     QString("<td>%1</td>").arg(prevista.forca)})
            QVERIFY2(ficha.contains(parte), qPrintable(parte));
        foto(ec, "3-escolhaclube");
        // The first click commits human 1 and starts turn 2. On the last turn the button reads
        // "Iniciar jogo" and starts the career.
        ec->botao()->click();
        QCOMPARE(ec->cabecalho()->text(), QString("Time 2"));
        QCOMPARE(ec->botao()->text(), QString("Iniciar jogo"));
        // escolhe returns false for a club another human already holds.
        QVERIFY(!ec->escolhe(clube));  // taken by the first human
        ec->nome()->setText("Bia");
        QVERIFY(ec->escolhe(q12::carreira().paises[1].divisoes[1][0]));
        ec->botao()->click();

        auto* pg = tela<q12::ui::TelaProgresso>();
        QVERIFY(pg);
        foto(pg, "4-progresso");
        // The career opens on the hub of the first league day, never on an
        // empty day of a competition that cannot be played yet.
        QTRY_VERIFY_WITH_TIMEOUT(tela<q12::ui::TelaHub>() || tela<q12::ui::TelaDiaJogo>() ||
                                     tela<q12::ui::TelaResultados>(),
                                 10000);
        auto* hub = tela<q12::ui::TelaHub>();
        QVERIFY(hub);
        foto(hub, "5-hub");
        {
            // The card's strength is the loaded eleven's, give or take the draw.
            int goleiro = 0;
            std::vector<int> outros;
            for (const int32_t j : q12::elenco(clube)) {
                const q12::jogador_& p = q12::carreira().jogadores[static_cast<size_t>(j)];
                if (p.posicao == q12::kGoleiro) goleiro = std::max(goleiro, int(p.forca));
                else outros.push_back(p.forca);
            }
            std::sort(outros.begin(), outros.end(), std::greater<>());
            // min keeps resize from growing the vector when the squad has fewer than ten outfield
            // players.
            outros.resize(std::min<size_t>(outros.size(), 10));
            const double media = (goleiro + std::accumulate(outros.begin(), outros.end(), 0)) / 11.0;
            QVERIFY2(std::abs(media - prevista.forca) <= 2.0, qPrintable(QString::number(media)));
        }
        QVERIFY(hub->rotuloData()->text().startsWith("22/04/2012"));
        // liberaFechamento is called before the hub is deleted here. The date, day type and
        // next-match checks below then read the career directly.
        hub->liberaFechamento();
        delete hub;
        QCOMPARE(QString::fromStdString(q12::textodata(q12::carreira().hoje)), QString("22/04/2012"));
        QCOMPARE(q12::carreira().estado.tipodia, int(q12::kLiga));
        const QString proximo = q12::ui::textoproximojogo(q12::carreira().estado.clubeshumanos[0]);
        QVERIFY(proximo.contains("Camp. Brasileiro"));
        QVERIFY(proximo.contains("22/04/2012"));
        auto* tj = new q12::ui::TelaTabelaJogos;
        // WA_DeleteOnClose lets cleanup's close free this screen.
        tj->setAttribute(Qt::WA_DeleteOnClose);
        tj->show();
        // Ten-team divisions play 9 rounds in each of two turns, giving 18 entries. The grid has
        // four blocks, each a division header plus five matches, so 4 * (1 + 5) = 24 rows. Row 1,
        // column 1 holds the "x" between the two sides.
        QCOMPARE(tj->rodadas()->count(), 18);
        QCOMPARE(tj->cabecalho()->text(), QString("1ª rodada - 1º turno"));
        QCOMPARE(tj->grade()->rowCount(), 4 * (1 + 5));
        QCOMPARE(tj->grade()->item(0, 0)->text(), QString("1ª divisão"));
        QCOMPARE(tj->grade()->item(1, 1)->text(), QString("x"));
        foto(tj, "6-tabelajogos");
        tj->proxima()->click();
        QCOMPARE(tj->cabecalho()->text(), QString("2ª rodada - 1º turno"));
        // Index 17 is the last round, the 9th of the second turn, so proxima is disabled there.
        tj->rodadas()->setCurrentIndex(17);
        QCOMPARE(tj->cabecalho()->text(), QString("9ª rodada - 2º turno"));
        QVERIFY(!tj->proxima()->isEnabled());
        // Libertadores lists 6 rounds but has no matches in the first season. The warning replaces
        // the grid, and switching back to the national view restores the grid.
        tj->mostra(q12::ui::TelaTabelaJogos::kLibertadores);
        QCOMPARE(tj->rodadas()->count(), 6);
        QCOMPARE(tj->grade()->rowCount(), 0);  // continental competitions start in 2013
        // It says so rather than showing an empty grid.
        QVERIFY(!tj->aviso()->isHidden() && tj->grade()->isHidden());
        QCOMPARE(tj->aviso()->text(), QString("Esta competição ainda não começou nesta temporada."));
        foto(tj, "6-tabelajogos-libertadores");
        tj->mostra(q12::ui::TelaTabelaJogos::kNacional);
        QVERIFY(tj->aviso()->isHidden() && !tj->grade()->isHidden());
    }

    void listasComVinteClubes() {
        // Rewrites country 29's clubs with the extra arguments 25 and "x", for this slot only.
        q12::teste::criaclubes(29, 45, [](int i) { return 1 + i % 25; }, 25, "x");
        q12::ui::TelaTitulo titulo;
        titulo.botaoNovoJogo()->click();
        auto* nj = tela<q12::ui::TelaNovoJogo>();
        QVERIFY(nj);
        // Format index 1 makes the chooser use the list variant.
        nj->formato()->setCurrentIndex(1);
        nj->humanos()->setCurrentIndex(1);
        nj->iniciar()->click();
        auto* ec = tela<q12::ui::TelaEscolhaClube>();
        QVERIFY(ec && ec->variantelista());
        ec->nome()->setText("Ana");
        const int clube = q12::carreira().paises[0].divisoes[0][0];
        QVERIFY(ec->escolhe(clube));
        ec->botao()->click();
        // The club already taken is shown in the lists wrapped in brackets.
        const QString tomado = "[" + QString::fromStdString(q12::carreira().clubes[size_t(clube)].nome.str()) + "]";
        QVERIFY(ec->textosListas().contains(tomado));
        QStringList l1 = ec->textosListas().mid(0, 20);
        QStringList ordenada = l1;
        for (auto& s : ordenada) s.remove('[').remove(']');
        // semcolchete keeps the original order without brackets, while ordenada is sorted
        // case-insensitively. Equality means the first 20 entries were already in that order.
        QStringList semcolchete = ordenada;
        std::sort(ordenada.begin(), ordenada.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(semcolchete, ordenada);
        foto(ec, "3b-escolhaclube-listas");
    }

    // Competitions that cannot be played yet: their boxes stay unchecked and
    // disabled with the hint, through mode and country changes.
    void competicoesEmBreve() {
        q12::ui::TelaTitulo titulo;
        titulo.botaoNovoJogo()->click();
        auto* nj = tela<q12::ui::TelaNovoJogo>();
        QVERIFY(nj);
        const std::pair<QCheckBox*, int> caixas[] = {
            {nj->copa(), q12::kCopa},           {nj->estaduais(), q12::kEstadual},
            {nj->inter1(), q12::kInter1},       {nj->inter2(), q12::kInter2},
            {nj->copaMundo(), q12::kCopaMundo}, {nj->eurocopa(), q12::kEurocopa},
            {nj->copaAmerica(), q12::kCopaAmerica}};
        // Only boxes whose competition is unavailable are checked for being disabled, unchecked
        // and hinted. The final count must be zero, so those checks run only if some competition
        // becomes unavailable again.
        auto confere = [&](const char* quando) {
            int embreve = 0;
            for (auto [caixa, tipo] : caixas) {
                const bool disponivel = q12::competicaodisponivel(tipo);
                embreve += !disponivel;
                if (disponivel) continue;
                QVERIFY2(!caixa->isEnabled() && !caixa->isChecked(), qPrintable(caixa->text() + " " + quando));
                QCOMPARE(caixa->toolTip(), QString("em breve"));
                QVERIFY2(caixa->text().endsWith(" (em breve)"), qPrintable(caixa->text()));
            }
            // Every competition is built now: no box says "em breve".
            QCOMPARE(embreve, 0);
        };
        confere("ao abrir");
        // Toggling the mode and the main country back and forth rebuilds the labels. The check
        // below catches a hint appended twice.
        nj->modoFantasia()->setChecked(true);
        nj->modoReal()->setChecked(true);
        confere("depois do modo fantasia");
        nj->paisPrincipal()->setCurrentIndex(nj->paisPrincipal()->findData(3));
        nj->paisPrincipal()->setCurrentIndex(nj->paisPrincipal()->findData(29));
        confere("depois de trocar o país");
        QVERIFY(!nj->copa()->text().contains("(em breve) (em breve)"));
        foto(nj, "1b-novojogo-embreve");
        // The continental club competitions and the national-team tournaments
        // are offered and on by default.
        for (QCheckBox* caixa : {nj->inter1(), nj->inter2(), nj->copaMundo(), nj->eurocopa(), nj->copaAmerica()})
            QVERIFY(caixa->isEnabled() && caixa->isChecked());
        nj->iniciar()->click();
        // The cup's state is checked only when the cup is unavailable. The default choices must
        // reach the career: the World Cup on, and both continental flags on, summing to 2.
        if (!q12::competicaodisponivel(q12::kCopa)) QCOMPARE(q12::carreira().estado.copa, 0);
        QCOMPARE(q12::carreira().estado.copamundo, 1);
        QCOMPARE(q12::carreira().estado.inter1 + q12::carreira().estado.inter2, 2);
    }

    void personalizado() {
        q12::ui::TelaTitulo titulo;
        titulo.botaoNovoJogo()->click();
        auto* nj = tela<q12::ui::TelaNovoJogo>();
        // Index 2 gives three humans, as nhumanos confirms later.
        nj->humanos()->setCurrentIndex(2);
        nj->modoFantasia()->setChecked(true);
        nj->iniciar()->click();
        auto* tp = tela<q12::ui::TelaPersonalizado>();
        QVERIFY(tp);
        if (!q12::competicaodisponivel(q12::kCopa)) {
            QVERIFY(!tp->copa()->isEnabled() && !tp->copa()->isChecked());
            QCOMPARE(tp->copa()->toolTip(), QString("em breve"));
        }
        QCOMPARE(tp->paisesComTimes()->text(), QString("Países com times: 3"));
        // Continuar stays disabled until enough clubs are picked: 25 from Argentina is not enough,
        // while adding Alemanha's 44 (69 in all) is.
        QVERIFY(!tp->continuar()->isEnabled());
        QVERIFY(tp->nota()->isHidden());
        tp->alterna(1);  // Argentina: 25 clubs
        QCOMPARE(tp->timesSelecionados()->text(), QString("Times selecionados: 25"));
        QVERIFY(!tp->continuar()->isEnabled());
        tp->alterna(0);  // Alemanha: 44 more
        QCOMPARE(tp->paisesSelecionados()->text(), QString("Países selecionados: 2"));
        QVERIFY(tp->continuar()->isEnabled());
        foto(tp, "2-personalizado");
        // System index 1 produces two divisions in the first country.
        tp->sistema()->setCurrentIndex(1);
        tp->continuar()->click();
        QCOMPARE(q12::carreira().paises[0].ndivisoes, 2);
        auto* ec = tela<q12::ui::TelaEscolhaClube>();
        QVERIFY(ec && !ec->variantelista());
        QVERIFY(ec->paisTime()->isHidden());
        // The three humans chosen on the setup screen take their turns.
        QCOMPARE(q12::carreira().estado.nhumanos, 3);
        QCOMPARE(ec->cabecalho()->text(), QString("Time 1"));
        QCOMPARE(ec->botao()->text(), QString("Escolher time 2"));
        foto(ec, "3c-escolhaclube-personalizado");
        tp = nullptr;
    }

    void voltarAoInicio() {
        q12::ui::TelaTitulo titulo;
        titulo.show();
        titulo.botaoNovoJogo()->click();
        auto* nj = tela<q12::ui::TelaNovoJogo>();
        // Voltar brings the title screen back and leaves varredura's headers empty.
        nj->voltar()->click();
        QVERIFY(titulo.isVisible());
        QVERIFY(q12::varredura().cabecalhos.empty());
    }
};

QTEST_MAIN(TesteNovoJogo)
#include "test_novojogo.moc"
