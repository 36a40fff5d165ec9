// The game laid out as `cmake --install` lays it: the executable's folder
// without a world, the world in ../share/quadrela, a fresh HOME. The hub saves
// into the player's data folder (Qt's AppDataLocation, made on first use) and
// the title's load screen lists and loads that save. With Q12_TELAS set to a
// folder, the load screen is also saved there as a PNG.
#include <QtTest>

#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "carreira_ui.h"
#include "career/ciclo.h"
#include "data/opcoes.h"
#include "data/pastas.h"
#include "saves/salvos.h"
#include "ui/controlador.h"
#include "ui/tela_carregar.h"
#include "ui/tela_hub.h"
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

std::vector<std::string> arvore(const fs::path& raiz) {
    std::vector<std::string> v;
    for (const auto& e : fs::recursive_directory_iterator(raiz)) v.push_back(e.path().string());
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

class TesteInstalado : public QObject {
    Q_OBJECT
    QTemporaryDir raiz_;
    std::string bin_, dados_, casa_;

private slots:
    void initTestCase() {
        Q12_EXIGE_MUNDO();
        QVERIFY(raiz_.isValid());
        const fs::path r = raiz_.path().toStdString();
        bin_ = (r / "usr/bin").string();
        dados_ = (r / "usr/share/quadrela").string();
        casa_ = (r / "casa").string();
        fs::create_directories(bin_);
        fs::create_directories(dados_);
        fs::create_directories(casa_);
        // The build's world stands in for the installed one.
        for (const char* d : {"teams", "img"}) fs::create_directory_symlink(teste::pastamundo() + "/" + d, dados_ + "/" + d);
        qputenv("HOME", QByteArray::fromStdString(casa_));
        qunsetenv("XDG_DATA_HOME");
        QCoreApplication::setOrganizationName("");
        QCoreApplication::setApplicationName(QString::fromUtf8(kNomeAplicativo.data(), kNomeAplicativo.size()));
        ui::Controlador::instancia();
    }

    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* h = qobject_cast<ui::TelaHub*>(w)) h->liberaFechamento();
            w->close();
        }
        QApplication::processEvents();
        qputenv("HOME", QByteArray::fromStdString(casa_));
        qunsetenv("XDG_DATA_HOME");
    }

    // The core's rule is Qt's AppDataLocation, wherever the variables point.
    void pastaDoUsuarioComoOQt() {
        const std::string outra = raiz_.path().toStdString() + "/xdg";
        struct Caso {
            std::string home;
            std::string xdg;  // empty: unset
        } casos[] = {{casa_, ""}, {casa_, outra}, {casa_ + "/", ""}, {casa_, outra + "/"}};
        for (const Caso& c : casos) {
            qputenv("HOME", QByteArray::fromStdString(c.home));
            if (!c.xdg.empty()) qputenv("XDG_DATA_HOME", QByteArray::fromStdString(c.xdg));
            else qunsetenv("XDG_DATA_HOME");
            QCOMPARE(QDir::cleanPath(QString::fromStdString(pastadadosusuario())),
                     QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
        }
    }

    // Which folders a program takes, by where it stands and what it is given.
    void escolhaDasPastas() {
        const std::string usuario = pastadadosusuario();
        const Pastas instalado = escolhepastas(bin_);
        QCOMPARE(instalado.jogo, dados_);
        QCOMPARE(instalado.usuario, usuario);
        QVERIFY(instalado.criar);
        // A writable game folder beside the executable: as before, all there.
        const Pastas construcao = escolhepastas(teste::pastamundo());
        QCOMPARE(construcao.jogo, teste::pastamundo());
        QCOMPARE(construcao.usuario, teste::pastamundo());
        QVERIFY(!construcao.criar);
        // --pasta overrides both.
        const Pastas escolhida = escolhepastas(bin_, "/outro/lugar");
        QCOMPARE(escolhida.jogo, std::string("/outro/lugar"));
        QCOMPARE(escolhida.usuario, std::string("/outro/lugar"));
        QVERIFY(!escolhida.criar);
    }

    // Saved from the hub into the player's folder, listed and loaded from the
    // title; options land there too; the installed tree is never written.
    void salvaECarregaNaPastaDoUsuario() {
        QVERIFY(teste::criacarreira(1).ok);
        poepastas(escolhepastas(bin_));
        const std::string usuario = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
        QVERIFY(!fs::exists(usuario));  // made on first use only
        const auto antes = arvore(raiz_.path().toStdString() + "/usr");
        carreira().estado.nomejogo.set("instalado.s12");
        const Turno t = abrehub();
        QVERIFY(t.humano >= 0);
        {
            ui::TelaHub h(t, nullptr, 60000);
            h.show();
            QVERIFY(QTest::qWaitForWindowExposed(&h));
            h.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&h));
            QTest::keyClick(&h, Qt::Key_F2);
            QTRY_VERIFY(fs::exists(usuario + "/sav/instalado.s12"));
            fechahub();
            h.liberaFechamento();
        }
        QVERIFY(gravaopcao(kSecaoOpcoes, "opsom", "0"));
        QVERIFY(fs::exists(usuario + "/quadrela.ini"));
        const int dia = carreira().estado.diaatual, clube = carreira().estado.clubeatual;

        novacarreira();
        poepastas(escolhepastas(bin_));
        ui::TelaTitulo titulo;
        titulo.show();
        titulo.botaoCarregar()->click();
        QTRY_VERIFY(aberta<ui::TelaCarregar>());
        ui::TelaCarregar* c = aberta<ui::TelaCarregar>();
        QCOMPARE(c->lista()->rowCount(), 1);
        QCOMPARE(c->lista()->item(0, 0)->text(), QString("instalado.s12"));
        c->seleciona("instalado.s12");
        const QByteArray telas = qgetenv("Q12_TELAS");
        if (!telas.isEmpty()) c->grab().save(QString::fromUtf8(telas) + "/carregar-instalado.png");
        c->botaoCarregar()->click();
        QTRY_VERIFY(aberta<ui::TelaHub>());
        QCOMPARE(aberta<ui::TelaHub>()->turno().clube, clube);
        QCOMPARE(carreira().estado.diaatual, dia);
        QCOMPARE(leconfiguracao(kSecaoOpcoes, "opsom"), std::string("0"));
        QVERIFY(arvore(raiz_.path().toStdString() + "/usr") == antes);
    }
};

QTEST_MAIN(TesteInstalado)
#include "test_instalado.moc"
