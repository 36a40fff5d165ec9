#include "ui/saida.h"

#include <QCoreApplication>
#include <QTimer>

namespace q12::ui {

namespace {
bool pedido = false;
}

void saidojogo() {
    pedido = true;
    // Out of the menu's or the close event's own handler.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
}

bool saindo() { return pedido; }

}  // namespace q12::ui
