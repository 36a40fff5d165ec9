// Quadrela 2012: the game.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "data/estado.h"
#include "ui/tela_titulo.h"

int main(int argc, char** argv) {
    // Read before any window exists: the usage text needs no display.
    const q12::ui::ArgumentosJogo args = q12::ui::leargumentos(argc, argv);
    if (args.ajuda) {
        std::fputs(q12::ui::textoajuda(), stdout);
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quadrela 2012");
    q12::ui::traduzqt();

    // The game folder is beside the executable unless --pasta says otherwise.
    QString pasta = QCoreApplication::applicationDirPath();
    if (!args.pasta.empty()) pasta = QString::fromStdString(args.pasta);
    q12::poepastajogo(QDir(pasta).absolutePath().toStdString());

    q12::ui::preparainicio();
    q12::ui::TelaTitulo titulo;
    titulo.show();
    return app.exec();
}
