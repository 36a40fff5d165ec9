// Quadrela 2012: the game.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>

#include "data/estado.h"
#include "ui/tela_titulo.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quadrela 2012");

    // The game folder is beside the executable unless --pasta says otherwise.
    QString pasta = QCoreApplication::applicationDirPath();
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i + 1 < args.size(); ++i)
        if (args[i] == "--pasta") pasta = args[i + 1];
    q12::poepastajogo(QDir(pasta).absolutePath().toStdString());

    q12::ui::preparainicio();
    q12::ui::TelaTitulo titulo;
    titulo.show();
    return app.exec();
}
