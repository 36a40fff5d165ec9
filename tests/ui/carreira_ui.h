// A new career over the default world that the build writes beside the test
// programs (teams/, img/, sons/), made as the setup screens make it.
#pragma once
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

#include "career/ciclo.h"
#include "career/criacao.h"
#include "career/novojogo.h"
#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/estado.h"
#include "career/diadejogo.h"

namespace q12::teste {

inline std::string pastamundo() { return QCoreApplication::applicationDirPath().toStdString(); }
// Built without the default world (QUADRELA_GAMEDATA off) there is nothing to play.
inline bool temmundo() { return QFile::exists(QString::fromStdString(pastamundo() + "/teams/.gerado")); }
#define Q12_EXIGE_MUNDO() \
    do { \
        if (!q12::teste::temmundo()) QSKIP("sem o mundo padrão na pasta do jogo"); \
    } while (0)

// Humans take the first clubs of the Brazilian first division, in order, or
// in reverse order with `invertidos` (turn order then differs from club order).
inline ResultadoCriacao criacarreira(int nhumanos, int formato = 4, bool copa = true, bool invertidos = false) {
    novacarreira();
    semeiafixo(2012);
    varredura() = Varredura{};
    poepastajogo(pastamundo());
    varrecabecalhos();
    OpcoesNovoJogo o;
    o.pais = 29;
    o.paises = {29};
    o.nhumanos = nhumanos;
    o.formato = formato;
    o.copa = copa;
    if (!iniciajogo(o).empty()) return {};
    preparaescolhatimes();
    const std::vector<int> clubes = clubesdadivisao(0, 1);
    for (int h = 0; h < nhumanos; ++h) {
        const int k = invertidos ? nhumanos - 1 - h : h;
        if (!escolhetime(h, clubes[static_cast<size_t>(k)], h ? "Bia" : "Ana", 29).empty()) return {};
    }
    return criamundo();
}

// Plays whole days at once until `pronto` holds for the current day.
template <class F>
inline bool jogaate(F pronto) {
    Carreira& c = carreira();
    while (!pronto()) {
        if (c.estado.diaatual >= kDiasCalendario) return false;
        preparadiadejogo();
        joga_dia_inteiro();
        posdia();
    }
    return true;
}
// The next day on which a human club plays.
inline bool jogaatehumano() {
    return jogaate([] { return humanojoganodia(carreira().estado.tipodia); });
}

// Answers every message box and closes every modal dialog that opens while
// a test runs, keeping the texts of the boxes.
class Respondedor : public QObject {
public:
    explicit Respondedor(int ms = 20) {
        t_.setInterval(ms);
        QObject::connect(&t_, &QTimer::timeout, this, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (auto* m = qobject_cast<QMessageBox*>(w)) {
                textos.push_back(m->text());
                m->accept();
            } else if (auto* d = qobject_cast<QDialog*>(w)) {
                ++dialogos;
                d->accept();
            }
        });
        t_.start();
    }
    QStringList textos;
    int dialogos = 0;

private:
    QTimer t_;
};

}  // namespace q12::teste
