#include "ui/dialogo_decisoes_qt.h"

#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "data/ajudantes.h"
#include "data/aleatorio.h"
#include "data/enums.h"
#include "data/estado.h"
#include "match/motor.h"
#include "ui/dialogo_contusao.h"
#include "ui/dialogos_ciclovida.h"
#include "ui/dialogos_mercado.h"
#include "ui/sons.h"
#include "ui/tela_penaltis.h"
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

Penalti DecisoesQt::penalti(int jogo, int lado, bool humanobate) {
    DialogoPenalti d(jogo, lado, humanobate, pai_);
    d.exec();
    return d.resultado();
}

bool DecisoesQt::pergunta(const std::string& texto) {
    return QMessageBox::question(pai_, "Quadrela 2012", qsutf8(texto), QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void DecisoesQt::batedores(DisputaPenaltis& d, int lado) {
    DialogoBatedores s(d, lado, pai_);
    s.exec();
}

void DecisoesQt::disputapenaltis(DisputaPenaltis& d) {
    TelaDisputaPenaltis t(d, pai_);
    t.exec();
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

// --- Squad life cycle ------------------------------------------------------------

void DecisoesQt::falecimento(int jogador) {
    DialogoFalecimento d(jogador, pai_);
    d.exec();
}

}  // namespace q12::ui
