// The options and colour screens: they show the career's values, and every
// change reaches the career and the options file at once. With Q12_TELAS set
// to a folder, the screens are also saved there as PNGs.
#include <QtTest>

#include <QTemporaryDir>
#include <functional>

#include "data/estado.h"
#include "data/opcoes.h"
#include "ui/tela_opcoes.h"

using namespace q12;
using q12::ui::TelaCores;
using q12::ui::TelaOpcoes;

namespace {

void fotografa(QWidget& w, const QString& arquivo) {
    // Does nothing when Q12_TELAS is empty. Otherwise the widget is shown and pending events are
    // processed, so it is laid out before the grab.
    if (qEnvironmentVariableIsEmpty("Q12_TELAS")) return;
    w.show();
    QCoreApplication::processEvents();
    w.grab().save(qEnvironmentVariable("Q12_TELAS") + "/" + arquivo);
}

}  // namespace

// Each case table calls init again per row, so every row starts from a fresh career and no options
// file.
class TesteOpcoes : public QObject {
    Q_OBJECT
    QTemporaryDir pasta_;

private slots:
    void init() {
        novacarreira();
        QVERIFY(pasta_.isValid());
        // The options file is removed so each check of "nothing written" starts from a folder
        // without it.
        QFile::remove(pasta_.filePath("quadrela.ini"));
        poepastajogo(pasta_.path().toStdString());
        auto& c = carreira();
        c.paises.resize(3);
        // Three countries with codes 29, 9 and 68. Only the second has verjogos set, so the league
        // list starts as unchecked, checked, unchecked.
        const int codigos[] = {29, 9, 68};
        for (size_t i = 0; i < 3; ++i) {
            c.paises[i].pais = codigos[i];
            c.paises[i].verjogos = i == 1;
        }
        c.estado.tipodia = 1;
    }

    void mostraOsValoresDaCarreira() {
        // Each case sets a career field, builds the screen and reads one widget back as an int.
        // The screen reads the career when it is built, so poe must run first.
        struct Caso {
            const char* nome;
            std::function<void(estado_&)> poe;
            std::function<int(TelaOpcoes&)> le;
            int esperado;
        };
        auto vel = [](TelaOpcoes& t) { return t.velocidade()->currentIndex(); };
        auto nh = [](TelaOpcoes& t) { return t.velocidadeSemHumanos()->currentIndex(); };
        // Speed entries map values to combo indexes: 800 → 1, 600 → 3, 300 → 4. For the speed
        // without humans, 5 → 6, and an unknown value such as 777 falls to index 5.
        const Caso casos[] = {
            {"800 mostra Normal", [](estado_& e) { e.opvelocidade = 800; }, vel, 1},
            {"300 mostra Super rapido", [](estado_& e) { e.opvelocidade = 300; }, vel, 4},
            {"600 mostra Bem rapido", [](estado_& e) { e.opvelocidade = 600; }, vel, 3},
            {"nh 5 mostra Ultrasonica", [](estado_& e) { e.opnhvelocidade = 5; }, nh, 6},
            {"nh desconhecida mostra Ultra rapido", [](estado_& e) { e.opnhvelocidade = 777; }, nh, 5},
            {"salvar 2", [](estado_& e) { e.opsalvar = 2; }, [](TelaOpcoes& t) { return t.salvar()->currentIndex(); }, 2},
            {"avisos 3", [](estado_& e) { e.opemails = 3; }, [](TelaOpcoes& t) { return t.avisos()->currentIndex(); }, 3},
            {"penaltis Sim", [](estado_& e) { e.op_verpenalty = 1; e.opvertrocatecnicos = 0; },
             [](TelaOpcoes& t) { return t.penaltis()->currentText() == "Sim" && t.trocaTecnicos()->currentText() == "Não"; }, 1},
            {"intervalo Nao", [](estado_& e) { e.opintervalo = 0; }, [](TelaOpcoes& t) { return t.intervalo()->currentIndex(); }, 0},
            {"caixas", [](estado_& e) { e.opsom = 1; e.opnegrito = 0; e.opcornalista = 1; e.opcontrato = 1; },
             [](TelaOpcoes& t) {
                 // Packs the four boxes into bits: som, negrito, cornalista and contrato set to 1,
                 // 0, 1, 1 give 8 + 0 + 2 + 1 = 11.
                 return t.som()->isChecked() * 8 + t.negrito()->isChecked() * 4 + t.corNaLista()->isChecked() * 2 +
                        t.contrato()->isChecked();
             },
             11},
            {"ligas marcadas", [](estado_&) {},
             [](TelaOpcoes& t) {
                 int m = 0;
                 // Reads the marks with item 0 as the highest bit: unchecked, checked, unchecked
                 // gives 0b010.
                 for (int i = 0; i < t.ligas()->count(); ++i) m = m * 2 + (t.ligas()->item(i)->checkState() == Qt::Checked);
                 return m;
             },
             0b010},
        };
        for (const auto& c : casos) {
            init();
            c.poe(carreira().estado);
            TelaOpcoes t;
            QVERIFY2(c.le(t) == c.esperado, c.nome);
            // Opening the screen writes nothing.
            QVERIFY2(!QFile::exists(pasta_.filePath("quadrela.ini")), c.nome);
        }
    }

    void cadaMudancaGravaSuaChave() {
        // Each case changes one widget, then checks the text written under its key, the career
        // field, and the field after a reload from the file.
        struct Caso {
            const char* chave;
            std::function<void(TelaOpcoes&)> muda;
            const char* texto;
            std::function<int(const estado_&)> campo;
            int valor;
        };
        const Caso casos[] = {
            {"opvelocidade", [](TelaOpcoes& t) { t.velocidade()->setCurrentIndex(5); }, "5",
             [](const estado_& e) { return e.opvelocidade; }, 100},
            {"opnhvelocidade", [](TelaOpcoes& t) { t.velocidadeSemHumanos()->setCurrentIndex(6); }, "6",
             [](const estado_& e) { return e.opnhvelocidade; }, 5},
            {"opsalvar", [](TelaOpcoes& t) { t.salvar()->setCurrentIndex(3); }, "3",
             [](const estado_& e) { return e.opsalvar; }, 3},
            {"opemails", [](TelaOpcoes& t) { t.avisos()->setCurrentIndex(2); }, "2",
             [](const estado_& e) { return e.opemails; }, 2},
            {"opintervalo", [](TelaOpcoes& t) { t.intervalo()->setCurrentIndex(0); }, "0",
             [](const estado_& e) { return e.opintervalo; }, 0},
            {"op_verpenalty", [](TelaOpcoes& t) { t.penaltis()->setCurrentIndex(1); }, "1",
             [](const estado_& e) { return e.op_verpenalty; }, 1},
            {"opvertrocatecnicos", [](TelaOpcoes& t) { t.trocaTecnicos()->setCurrentIndex(1); }, "1",
             [](const estado_& e) { return e.opvertrocatecnicos; }, 1},
            {"opcontrato", [](TelaOpcoes& t) { t.contrato()->setChecked(true); }, "1",
             [](const estado_& e) { return e.opcontrato; }, 1},
            {"opsom", [](TelaOpcoes& t) { t.som()->setChecked(false); }, "0", [](const estado_& e) { return e.opsom; }, 0},
            {"opnegrito", [](TelaOpcoes& t) { t.negrito()->setChecked(true); }, "1",
             [](const estado_& e) { return e.opnegrito; }, 1},
            {"opcornalista", [](TelaOpcoes& t) { t.corNaLista()->setChecked(true); }, "1",
             [](const estado_& e) { return e.opcornalista; }, 1},
        };
        for (const auto& c : casos) {
            init();
            estado_& e = carreira().estado;
            // The baseline differs from every target, because Qt emits no change signal when a
            // combo is set to its current index or a box to its current state. For example, opsom
            // starts at 1 so that unchecking som is a real change.
            e.opvelocidade = 800;
            e.opnhvelocidade = 600;
            e.opintervalo = 1;
            e.opsom = 1;
            TelaOpcoes t;
            c.muda(t);
            QCOMPARE(QString::fromStdString(leconfiguracao("opcoes", c.chave)), QString(c.texto));
            QVERIFY2(c.campo(e) == c.valor, c.chave);
            // The file it wrote gives the same value to the next career.
            novacarreira();
            leopcoes();
            QVERIFY2(c.campo(carreira().estado) == c.valor, c.chave);
        }
    }

    void ligaClicadaAlternaSuaMarca() {
        TelaOpcoes t;
        QListWidget* l = t.ligas();
        QCOMPARE(l->count(), 3);
        QCOMPARE(l->item(0)->text(), QString("Brasil"));
        // Each click flips that country's verjogos: item 0 goes from off to on and item 1 from on
        // to off. Nothing is written to the options file.
        emit l->itemClicked(l->item(0));
        emit l->itemClicked(l->item(1));
        QCOMPARE(int(carreira().paises[0].verjogos), 1);
        QCOMPARE(int(carreira().paises[1].verjogos), 0);
        QCOMPARE(l->item(0)->checkState(), Qt::Checked);
        QCOMPARE(l->item(1)->checkState(), Qt::Unchecked);
        // Not an options-file key.
        QVERIFY(!QFile::exists(pasta_.filePath("quadrela.ini")));
    }

    void fecharSalvaQuandoPreciso() {
        struct Caso {
            int opsalvar;
            const char* nomejogo;
            bool escape;
            int salvamentos;
        };
        // Each row gives opsalvar, the game name, whether Escape or the button closes the screen,
        // and how many times the save callback must run.
        const Caso casos[] = {{0, "", false, 0}, {1, "", false, 1}, {3, "", true, 1}, {2, "minha.s12", false, 0}};
        for (const auto& c : casos) {
            init();
            carreira().estado.opsalvar = c.opsalvar;
            carreira().estado.nomejogo.set(c.nomejogo);
            TelaOpcoes t;
            int salvamentos = 0;
            t.poeSalvar([&] { ++salvamentos; });
            t.show();
            // Alt+F4 and the title bar are refused.
            QVERIFY(!t.close());
            QVERIFY(t.isVisible());
            if (c.escape)
                QTest::keyClick(&t, Qt::Key_Escape);
            else
                t.botaoFechar()->click();
            QVERIFY(!t.isVisible());
            QCOMPARE(t.result(), int(QDialog::Accepted));
            QCOMPARE(salvamentos, c.salvamentos);
        }
    }

    void telaDeCores() {
        carreira().estado.opcornalista = 1;
        for (auto& c : carreira().estado.cor) c = 255;
        TelaCores t;
        QColor resposta, aberta;
        // The injected picker records the colour it opened on and returns resposta. An invalid
        // QColor stands for a cancelled dialog.
        t.poeSeletor([&](const QColor& inicial) {
            aberta = inicial;
            return resposta;
        });
        resposta = QColor();  // cancelled: nothing changes
        t.amostra(2)->click();
        // The stored 255 opens the picker as pure red, so the red channel sits in the low byte.
        QCOMPARE(aberta, QColor(255, 0, 0));  // the picker opens on the swatch's colour
        QCOMPARE(carreira().estado.cor[2], 255);
        QVERIFY(!QFile::exists(pasta_.filePath("quadrela.ini")));
        resposta = QColor(0x10, 0x20, 0x30);
        t.amostra(2)->click();
        // QColor(0x10, 0x20, 0x30) is stored with red low and blue high, as 0x302010. It is
        // written as "$00302010", and the other slots keep 255.
        QCOMPARE(carreira().estado.cor[2], 0x302010);
        QCOMPARE(QString::fromStdString(leconfiguracao("opcoes", "cor2")), QString("$00302010"));
        QCOMPARE(carreira().estado.cor[1], 255);

        // Padrão resets all five slots to kCoresPadrao and writes each key; a reload then brings
        // back the same defaults.
        t.botaoPadrao()->click();
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(carreira().estado.cor[i], kCoresPadrao[static_cast<size_t>(i)]);
            QCOMPARE(QString::fromStdString(leconfiguracao("opcoes", "cor" + std::to_string(i))),
                     QString::fromStdString(textocor(kCoresPadrao[static_cast<size_t>(i)])));
        }
        novacarreira();
        leopcoes();
        QCOMPARE(carreira().estado.cor[4], kCoresPadrao[4]);
        carreira().estado.opcornalista = 1;

        // Closing asks for the lists to be redrawn only when they use the colours.
        for (const int cornalista : {1, 0}) {
            carreira().estado.opcornalista = static_cast<uint8_t>(cornalista);
            TelaCores c;
            QSignalSpy pedido(&c, &TelaCores::listaAlterada);
            c.accept();
            QCOMPARE(pedido.count(), cornalista);
        }
    }

    void corDaListaDeJogadores() {
        estado_& e = carreira().estado;
        for (int i = 0; i < 5; ++i) e.cor[i] = kCoresPadrao[static_cast<size_t>(i)];
        e.opcornalista = 1;
        // With colours on, the row background comes from the palette. With them off, it ignores
        // the palette: second argument 0 gives white and 1 gives (255, 255, 236).
        QCOMPARE(ui::fundolinhaelenco(0, 1), QColor(0x94, 0x94, 0x49));
        QCOMPARE(ui::fundolinhaelenco(4, 0), QColor(0xDE, 0xDE, 0xBC));
        e.opcornalista = 0;
        QCOMPARE(ui::fundolinhaelenco(0, 0), QColor(255, 255, 255));
        QCOMPARE(ui::fundolinhaelenco(0, 1), QColor(255, 255, 236));
        // Switching the colours on asks for the squad list except on national-team days.
        for (const int tipodia : {1, 7}) {
            e.tipodia = tipodia;
            e.opcornalista = 0;
            TelaOpcoes t;
            QSignalSpy pedido(&t, &TelaOpcoes::listaAlterada);
            t.corNaLista()->setChecked(true);
            QCOMPARE(pedido.count(), tipodia == 7 ? 0 : 1);
        }
    }

    void fotografias() {
        carreira().estado.opvelocidade = 800;
        TelaOpcoes t;
        // The options screen must fit within 1024×768.
        QVERIFY(t.width() <= 1024 && t.height() <= 768);
        fotografa(t, "opcoes.png");
        TelaCores c;
        fotografa(c, "opcoes-cores.png");
    }
};

QTEST_MAIN(TesteOpcoes)
#include "test_opcoes.moc"
