#include "ui/dialogo_decisoes_qt.h"

#include <QMessageBox>
#include <algorithm>

#include "data/estado.h"
#include "match/motor.h"
#include "ui/dialogo_contusao.h"
#include "ui/dialogos_mercado.h"
#include "ui/sons.h"
#include "ui/tela_tatica.h"
#include "ui/ui_texto.h"

namespace q12::ui {

void DecisoesQt::taticas(int jogo, int lado) {
    TelaTatica t(jogo, lado, pai_);
    t.exec();
}

int DecisoesQt::substitutocontusao(int jogo, int lado, int contundido) {
    DialogoContusao d(jogo, lado, contundido, pai_);
    d.exec();
    return d.escolhido();
}

QString textopenalti(int jogo, int lado, const Penalti& p) {
    const auto& c = carreira();
    const jogodia_& m = diajogo().jogos[static_cast<size_t>(std::clamp(jogo, 0, kMaxJogosDia - 1))];
    const int clube = lado == 1 ? m.mandante : m.visitante;
    const QString nome = clube >= 0 && static_cast<size_t>(clube) < c.clubes.size() ? qs(c.clubes[static_cast<size_t>(clube)].nome) : "?";
    const QString batedor = p.batedor > 0 && static_cast<size_t>(p.batedor) < c.jogadores.size()
                                ? qs(c.jogadores[static_cast<size_t>(p.batedor)].nome)
                                : QString("?");
    return cabecalhojogo(jogo) + "\n\nPênalti para " + nome + ", cobrado por " + batedor + ".\n" +
           (p.resultado == 1 ? "Gol de pênalti!" : "Pênalti perdido!");
}

Penalti DecisoesQt::penalti(int jogo, int lado, bool humanobate) {
    // The penalty screens belong to the shoot-outs; until they arrive the kick
    // is the engine's own, announced to the manager.
    DecisoesAutomaticas auto_;
    const Penalti p = auto_.penalti(jogo, lado, humanobate);
    if (p.batedor > 0) {
        tocasom("penalty");
        QMessageBox::information(pai_, "Pênalti", textopenalti(jogo, lado, p));
    }
    return p;
}

bool DecisoesQt::pergunta(const std::string& texto) {
    return QMessageBox::question(pai_, "Quadrela 2012", qsutf8(texto), QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void DecisoesQt::mensagem(const std::string& texto) { QMessageBox::information(pai_, "Quadrela 2012", qsutf8(texto)); }

// --- Transfer market -----------------------------------------------------------

bool DecisoesQt::vendeaohumano(int jogador, int comprador, int64_t valor, bool) {
    DialogoVendaHumano d(jogador, comprador, valor, pai_);
    return d.exec() == QDialog::Accepted;
}

bool DecisoesQt::propostacompra(int jogador, int comprador, int64_t valor, bool) {
    DialogoPropostaCompra d(jogador, comprador, valor, pai_);
    return d.exec() == QDialog::Accepted;
}

bool DecisoesQt::pedidoemprestimo(int jogador, int clube, int divisao, bool) {
    DialogoPedidoEmprestimo d(jogador, clube, divisao, pai_);
    return d.exec() == QDialog::Accepted;
}

}  // namespace q12::ui
