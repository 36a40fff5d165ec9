// Saved games on screen: the naming dialog, the hub's "Salvar jogo", and the
// title's "Carregar Jogo" through the load screen to the hub. With Q12_TELAS
// set to a folder, the screens are also saved there as PNGs.
#include <QtTest>

#include <QMessageBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "carreira_ui.h"
#include "data/texto.h"
#include "saves/salvos.h"
#include "ui/controlador.h"
#include "ui/dialogo_decisoes_qt.h"
#include "ui/tela_carregar.h"
#include "ui/tela_hub.h"
#include "ui/tela_opcoes.h"
#include "ui/tela_titulo.h"

using namespace q12;
namespace fs = std::filesystem;

namespace {

template <class T>
T* aberta() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
    return nullptr;
}

void foto(QWidget* w, const char* nome) {
    const QByteArray pasta = qgetenv("Q12_TELAS");
    if (!pasta.isEmpty() && w) w->grab().save(QString::fromUtf8(pasta) + "/" + nome + ".png");
}

void gravabytes(const std::string& caminho, const std::vector<uint8_t>& b) {
    std::ofstream f(caminho, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

}  // namespace

class TesteSalvos : public QObject {
    Q_OBJECT
    QTemporaryDir pasta_;
    std::vector<uint8_t> salvo_;  // the career of the first test, as saved

    std::string sav() const { return pasta_.path().toStdString() + "/sav"; }

private slots:
    void initTestCase() {
        Q12_EXIGE_MUNDO();
        QVERIFY(pasta_.isValid());
        ui::Controlador::instancia();  // the Qt decisions, as in the game
        // The screens' backgrounds, as in the game folder.
        fs::create_directories(pasta_.path().toStdString() + "/img");
        for (const char* f : {"/img/f01.jpg", "/img/f03.bmp"}) {
            std::error_code ec;
            fs::copy_file(teste::pastamundo() + f, pasta_.path().toStdString() + f, ec);
        }
    }

    void init() {
        std::error_code ec;
        fs::remove(sav(), ec);  // a file left in its place
        fs::remove_all(sav(), ec);
        fs::create_directories(sav());
    }

    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* h = qobject_cast<ui::TelaHub*>(w)) h->liberaFechamento();
            w->close();
        }
        QApplication::processEvents();
    }

    void dialogoDoNome() {
        gravabytes(sav() + "/liga.s12", {1, 2, 3});
        gravabytes(sav() + "/ligacao.s12", {1, 2, 3});
        gravabytes(sav() + "/Ação.s12", {1, 2, 3});
        poepastajogo(pasta_.path().toStdString());
        struct Caso {
            const char* digitado;
            bool sobrescreve;     // the answer to the confirmation
            bool sai;
            int confirmacoes;
            const char* nome;     // what the dialog gives back
        };
        const Caso casos[] = {
            {"", true, false, 0, ""},
            {"novo jogo", true, true, 0, "novo jogo"},
            {"ligaca", true, true, 0, "ligaca"},      // only "ligacao.s12" begins like it
            {"liga", false, false, 1, ""},             // "Não": back to the box
            {"liga", true, true, 1, "liga"},
            {"a/b\\c", true, true, 0, "abc"},          // never a path
            {"Técnico Ágil", true, true, 0, "Técnico Ágil"},
            {"Ação", false, false, 1, ""},             // names on disk are UTF-8
            {"123456789012345678901234567890XYZ", true, true, 0, "123456789012345678901234567890"},
        };
        for (const auto& c : casos) {
            ui::DialogoNomeSalvo d;
            d.poeConfirmacao([&] { return c.sobrescreve; });
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            QVERIFY(!d.botaoSalvar()->isEnabled());
            // Typed one character at a time (QTest types ASCII only).
            for (const QChar ch : QString::fromUtf8(c.digitado)) d.campo()->insert(QString(ch));
            QCOMPARE(d.botaoSalvar()->isEnabled(), *c.digitado != 0);
            // Neither the title bar, Alt+F4 nor Escape leaves it.
            QVERIFY(!d.close());
            QTest::keyClick(&d, Qt::Key_Escape);
            QVERIFY(d.isVisible());
            if (d.botaoSalvar()->isEnabled()) d.botaoSalvar()->click();
            QVERIFY2(d.isVisible() == !c.sai, c.digitado);
            QCOMPARE(d.confirmacoes(), c.confirmacoes);
            QCOMPARE(QString::fromStdString(d.nome()), QString::fromUtf8(c.nome));
            if (!c.sai) {
                d.campo()->clear();
                QVERIFY(!d.botaoSalvar()->isEnabled());
            }
            foto(&d, "salvar-nome");
        }
        // A name the writer would store under another file ("A☃" as "A?")
        // is refused with its reason, whatever exists under that other name.
        gravabytes(sav() + "/A?.s12", {1, 2, 3});
        for (const char* nome : {"A☃", "não-☃"}) {
            ui::DialogoNomeSalvo d;
            int confirmacoes = 0;
            QStringList avisos;
            d.poeConfirmacao([&] { return ++confirmacoes, true; });
            d.poeAviso([&](const std::string& m) { avisos << QString::fromStdString(m); });
            d.show();
            d.campo()->insert(QString::fromUtf8(nome));
            d.botaoSalvar()->click();
            QVERIFY(d.isVisible());
            QCOMPARE(confirmacoes, 0);
            QCOMPARE(avisos.size(), 1);
            QCOMPARE(avisos[0].toStdString(), d.motivo());
            QVERIFY(d.nome().empty());
        }
        // "A?" is that file: the question comes.
        ui::DialogoNomeSalvo d;
        int confirmacoes = 0;
        d.poeConfirmacao([&] { return ++confirmacoes, true; });
        d.show();
        d.campo()->insert("A?");
        d.botaoSalvar()->click();
        QCOMPARE(confirmacoes, 1);
        QCOMPARE(QString::fromStdString(d.nome()), QString("A?"));
    }

    // A fresh game folder has no sav/: the hub's first "Salvar jogo" names
    // the career, makes the folder and saves, with no error.
    void primeiroSalvamentoSemPastaSav() {
        QVERIFY(teste::criacarreira(1).ok);
        poepastajogo(pasta_.path().toStdString());
        fs::remove_all(sav());
        QVERIFY(carreira().estado.nomejogo.vazio());
        const Turno t = abrehub();
        ui::TelaHub h(t, nullptr, 60000);
        h.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h));
        int pedidos = 0;
        QStringList mensagens;
        QTimer respondedor;
        QObject::connect(&respondedor, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (auto* d = qobject_cast<ui::DialogoNomeSalvo*>(m)) {
                ++pedidos;
                d->campo()->insert("estreia");
                d->botaoSalvar()->click();
            } else if (auto* b = qobject_cast<QMessageBox*>(m)) {
                mensagens << b->text();
                b->accept();
            }
        });
        respondedor.start(20);
        QVERIFY(h.salvarJogo());
        respondedor.stop();
        QCOMPARE(pedidos, 1);
        QCOMPARE(mensagens, QStringList());
        QVERIFY(fs::is_regular_file(sav() + "/estreia.s12"));
        QCOMPARE(carreira().estado.nomejogo.str(), std::string("estreia.s12"));
        fechahub();
        h.liberaFechamento();
    }

    // A named career saved from the hub (F2), then from the title menu
    // through the load screen back into its hub.
    void salvaNoHubECarregaPeloTitulo() {
        QVERIFY(teste::criacarreira(1).ok);
        poepastajogo(pasta_.path().toStdString());
        carreira().estado.nomejogo.set("carreira.s12");
        const Turno t = abrehub();
        QVERIFY(t.humano >= 0);
        {
            ui::TelaHub h(t, nullptr, 60000);
            h.show();
            QVERIFY(QTest::qWaitForWindowExposed(&h));
            h.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&h));
            QTest::keyClick(&h, Qt::Key_F2);
            QTRY_VERIFY(fs::exists(sav() + "/carreira.s12"));
            QVERIFY(QGuiApplication::overrideCursor() == nullptr);
            fechahub();
            h.liberaFechamento();
        }
        salvo_ = serializajogo(carreira());
        const int clube = carreira().estado.clubeatual;
        const int dia = carreira().estado.diaatual, temporada = carreira().estado.temporada;
        const size_t jogadores = carreira().jogadores.size();
        const estado_& e = carreira().estado;
        const std::string proximo = textoproximojogo(e.tipodia, e.rodadaliga, e.turnoliga, e.pais);
        const std::string tecnico = cp1252_para_utf8(carreira().estado.nometecnico.view());
        const std::string time = cp1252_para_utf8(carreira().estado.nomeclube.view());
        // Another file beside it, and a career that is not the saved one.
        gravabytes(sav() + "/outra.s12", salvo_);
        novacarreira();
        poepastajogo(pasta_.path().toStdString());

        ui::TelaTitulo titulo;
        titulo.show();
        QVERIFY(titulo.botaoCarregar()->isEnabled());
        titulo.botaoCarregar()->click();
        QTRY_VERIFY(aberta<ui::TelaCarregar>());
        ui::TelaCarregar* c = aberta<ui::TelaCarregar>();
        QCOMPARE(c->windowTitle(), QString("Carregar jogo"));
        QCOMPARE(c->lista()->rowCount(), 2);  // shown twice, listed once
        QCOMPARE(c->lista()->item(0, 0)->text(), QString("carreira.s12"));
        c->activateWindow();
        QCOMPARE(c->lista()->rowCount(), 2);
        c->seleciona("carreira.s12");
        QCOMPARE(c->selecao(), std::string("carreira.s12"));
        QCOMPARE(c->rotuloTecnico()->text().toStdString(), tecnico);
        QCOMPARE(c->rotuloTime()->text().toStdString(), time);
        QCOMPARE(c->rotuloAno()->text(), QString("2012"));
        QCOMPARE(c->rotuloProximo()->text().toStdString(), proximo);
        QVERIFY(!proximo.empty());
        QVERIFY(c->rotuloInvalido()->isHidden());
        foto(c, "carregar");
        c->botaoCarregar()->click();

        QTRY_VERIFY(aberta<ui::TelaHub>());
        QVERIFY(!aberta<ui::TelaCarregar>());
        QVERIFY(!titulo.isVisible());
        QCOMPARE(aberta<ui::TelaHub>()->turno().clube, clube);
        QCOMPARE(carreira().estado.nomejogo.str(), std::string("carreira.s12"));
        // The saved career, not the blank one (the hub's daily steps may
        // already have moved money and moods, so not byte for byte).
        QCOMPARE(carreira().estado.diaatual, dia);
        QCOMPARE(carreira().estado.temporada, temporada);
        QCOMPARE(carreira().jogadores.size(), jogadores);
        QCOMPARE(carreira().estado.nhumanos, 1);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    // A file refused (bad, short, gone) shows its message, keeps the screen
    // open and leaves the running career exactly as it was.
    void arquivoRuimNaoMudaNada() {
        QVERIFY(!salvo_.empty());
        poepastajogo(pasta_.path().toStdString());
        std::vector<uint8_t> versao11 = salvo_;
        versao11[4 + 4] = 11;  // estado_.versao
        gravabytes(sav() + "/versao11.s12", versao11);
        gravabytes(sav() + "/curto.s12", std::vector<uint8_t>(salvo_.begin(), salvo_.begin() + 9000));
        gravabytes(sav() + "/some.s12", salvo_);
        const std::vector<uint8_t> antes = serializajogo(carreira());

        ui::TelaCarregar c;
        c.poeSilencioso(true);
        c.show();
        struct Caso {
            const char* arquivo;
            bool invalidanaprevia;
            const char* mensagem;
        };
        const Caso casos[] = {
            {"versao11.s12", true, "Este arquivo não é válido ou está corrompido"},
            {"curto.s12", false, "Este arquivo não é válido ou está corrompido"},
            {"some.s12", false, "Erro ao carregar o arquivo"},
        };
        for (const auto& k : casos) {
            c.seleciona(k.arquivo);
            QCOMPARE(c.selecao(), std::string(k.arquivo));
            QCOMPARE(c.rotuloInvalido()->isVisible(), k.invalidanaprevia);
            if (k.invalidanaprevia) QVERIFY(c.rotuloTecnico()->text().isEmpty());
            if (std::string(k.arquivo) == "some.s12") fs::remove(sav() + "/some.s12");
            QVERIFY(!c.carregar());
            QCOMPARE(c.ultimaMensagem(), QString::fromUtf8(k.mensagem));
            QVERIFY(c.isVisible());
            QVERIFY(serializajogo(carreira()) == antes);
        }
        foto(&c, "carregar-invalido");
    }

    void apagarPedeConfirmacao() {
        poepastajogo(pasta_.path().toStdString());
        gravabytes(sav() + "/velho.s12", {1});
        gravabytes(sav() + "/fica.s12", {1});
        gravabytes(sav() + "/Ação.s12", {1});
        ui::TelaCarregar c;
        c.show();
        QVERIFY(!c.apagar());  // nothing selected
        bool resposta = false;
        int perguntas = 0;
        c.poeConfirmacao([&] {
            ++perguntas;
            return resposta;
        });
        c.seleciona("Ação.s12");
        QCOMPARE(c.selecao(), std::string("Ação.s12"));
        c.seleciona("velho.s12");
        QVERIFY(!c.apagar());
        QVERIFY(fs::exists(sav() + "/velho.s12"));
        resposta = true;
        QVERIFY(c.apagar());
        QCOMPARE(perguntas, 2);
        QVERIFY(!fs::exists(sav() + "/velho.s12"));
        QVERIFY(fs::exists(sav() + "/fica.s12"));
        QCOMPARE(c.lista()->rowCount(), 2);
        QCOMPARE(c.selecao(), std::string());
        // "Cancelar" clears the selection and closes.
        c.seleciona("fica.s12");
        c.botaoCancelar()->click();
        QVERIFY(!c.isVisible());
        QCOMPARE(c.selecao(), std::string());
    }

    // Choosing a save mode on an unnamed career: "Fechar" asks the name and saves.
    void fecharOpcoesSalvaCarreiraSemNome() {
        QVERIFY(teste::criacarreira(1).ok);
        poepastajogo(pasta_.path().toStdString());
        QVERIFY(carreira().estado.nomejogo.vazio());
        ui::TelaOpcoes t;
        t.show();
        t.salvar()->setCurrentIndex(2);
        int pedidos = 0;
        QTimer respondedor;
        QObject::connect(&respondedor, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<ui::DialogoNomeSalvo*>(QApplication::activeModalWidget())) {
                ++pedidos;
                d->campo()->insert("pelas opcoes");
                d->botaoSalvar()->click();
            }
        });
        respondedor.start(20);
        t.botaoFechar()->click();
        respondedor.stop();
        QCOMPARE(pedidos, 1);
        QVERIFY(!t.isVisible());
        QCOMPARE(carreira().estado.nomejogo.str(), std::string("pelas opcoes.s12"));
        QVERIFY(fs::exists(sav() + "/pelas opcoes.s12"));
        // Named now: closing again saves nothing more and asks nothing.
        fs::remove(sav() + "/pelas opcoes.s12");
        ui::TelaOpcoes outra;
        outra.show();
        outra.botaoFechar()->click();
        QVERIFY(!fs::exists(sav() + "/pelas opcoes.s12"));
        QCOMPARE(pedidos, 1);
    }

    // The naming box can be left with "Cancelar": nothing is written, no
    // error is shown; a save that worked says so on the hub's status line.
    void cancelarESinalDeSalvo() {
        QVERIFY(teste::criacarreira(1).ok);
        poepastajogo(pasta_.path().toStdString());
        QVERIFY(carreira().estado.nomejogo.vazio());
        const Turno t = abrehub();
        ui::TelaHub h(t, nullptr, 60000);
        h.show();
        QStringList mensagens;
        QTimer respondedor;
        bool cancela = true;
        connect(&respondedor, &QTimer::timeout, this, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (auto* d = qobject_cast<ui::DialogoNomeSalvo*>(w)) {
                d->campo()->insert("cancelado");
                if (cancela) d->botaoCancelar()->click();
                else d->botaoSalvar()->click();
            } else if (auto* m = qobject_cast<QMessageBox*>(w)) {
                mensagens << m->text();
                m->accept();
            }
        });
        respondedor.start(20);
        QVERIFY(!h.salvarJogo());
        QVERIFY(mensagens.isEmpty());
        QVERIFY(carreira().estado.nomejogo.vazio());
        QVERIFY(!fs::exists(sav() + "/cancelado.s12"));
        QVERIFY(!h.statusBar()->currentMessage().contains("salvo"));
        cancela = false;
        QVERIFY(h.salvarJogo());
        respondedor.stop();
        QVERIFY(mensagens.isEmpty());
        QVERIFY(fs::exists(sav() + "/cancelado.s12"));
        QCOMPARE(h.statusBar()->currentMessage(), QString("Jogo salvo em sav/cancelado.s12."));
        fechahub();
        h.liberaFechamento();
    }

    // A sav folder that cannot be made (a file in its place): the save fails
    // with its message and the name stays.
    void salvarSemPastaAvisa() {
        QVERIFY(teste::criacarreira(1).ok);
        poepastajogo(pasta_.path().toStdString());
        fs::remove_all(sav());
        gravabytes(sav(), {1});
        carreira().estado.nomejogo.set("x.s12");
        const Turno t = abrehub();
        ui::TelaHub h(t, nullptr, 60000);
        teste::Respondedor r;
        QVERIFY(!h.salvarJogo());
        QCOMPARE(r.textos, QStringList({QString::fromUtf8(kMsgErroSalvar)}));
        QCOMPARE(carreira().estado.nomejogo.str(), std::string("x.s12"));
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        fechahub();
        h.liberaFechamento();
    }
};

QTEST_MAIN(TesteSalvos)
#include "test_salvos.moc"
