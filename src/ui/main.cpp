// Quadrela 2012: the game.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>

#include <cstdio>
#include <string>

#include "data/pastas.h"
#include "ui/tela_titulo.h"

#ifndef QUADRELA_VERSAO
#define QUADRELA_VERSAO "desconhecida"
#endif

int main(int argc, char** argv) {
    // Answered before any window system is needed, so they work on a console.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--version") {
            std::printf("quadrela %s\n", QUADRELA_VERSAO);
            return 0;
        }
        if (a == "--help" || a == "-h") {
            std::printf("Quadrela 2012 %s\n\nUso: quadrela [--pasta DIR]\n\n"
                        "  --pasta DIR  uma pasta para tudo: o mundo (teams/, img/, sons/), sav/ e quadrela.ini\n"
                        "  --version    mostra a versão\n  --help       mostra esta ajuda\n\n"
                        "Sem --pasta: uma pasta do jogo ao lado do executável, se gravável, serve para tudo;\n"
                        "instalado, o mundo vem de ../share/quadrela (relativo ao executável) e os jogos\n"
                        "salvos e as opções ficam na pasta de dados do usuário (%s).\n",
                        QUADRELA_VERSAO, q12::pastadadosusuario().c_str());
            return 0;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(q12::kNomeAplicativo.data(), q12::kNomeAplicativo.size()));
    QApplication::setApplicationVersion(QUADRELA_VERSAO);
    QGuiApplication::setDesktopFileName("quadrela");
    QApplication::setWindowIcon(QIcon::fromTheme("quadrela"));

    std::string pasta;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i + 1 < args.size(); ++i)
        if (args[i] == "--pasta") pasta = QDir(args[i + 1]).absolutePath().toStdString();
    q12::poepastas(q12::escolhepastas(QCoreApplication::applicationDirPath().toStdString(), pasta));

    q12::ui::preparainicio();
    q12::ui::TelaTitulo titulo;
    titulo.show();
    return app.exec();
}
