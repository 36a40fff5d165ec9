// Quadrela 2012: the game.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>

#include <cstdio>
#include <cstring>
#include <string>

#include "data/pastas.h"
#include "ui/tela_titulo.h"

#ifndef QUADRELA_VERSAO
#define QUADRELA_VERSAO "desconhecida"
#endif

int main(int argc, char** argv) {
    // Answered before any window exists, so they work on a console.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("quadrela %s\n", QUADRELA_VERSAO);
            return 0;
        }
    const q12::ui::ArgumentosJogo args = q12::ui::leargumentos(argc, argv);
    if (args.ajuda) {
        std::fputs(q12::ui::textoajuda(), stdout);
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(q12::kNomeAplicativo.data(), q12::kNomeAplicativo.size()));
    QApplication::setApplicationVersion(QUADRELA_VERSAO);
    QGuiApplication::setDesktopFileName("quadrela");
    QApplication::setWindowIcon(QIcon::fromTheme("quadrela"));
    q12::ui::traduzqt();

    // --pasta overrides everything; otherwise the game folder beside the
    // executable when writable, else the installed world and the user's folder.
    const std::string pasta = args.pasta.empty() ? std::string()
                                                 : QDir(QString::fromStdString(args.pasta)).absolutePath().toStdString();
    q12::poepastas(q12::escolhepastas(QCoreApplication::applicationDirPath().toStdString(), pasta));

    q12::ui::preparainicio();
    q12::ui::TelaTitulo titulo;
    titulo.show();
    return app.exec();
}
