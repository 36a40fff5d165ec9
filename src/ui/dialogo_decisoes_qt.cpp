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

// --- Transfer market ---------------------------------------------------------

namespace {

const jogador_& J(int p) { return carreira().jogadores[static_cast<size_t>(p)]; }
QString clube(int k) { return qs(carreira().clubes[static_cast<size_t>(k)].nome); }
QString dinheiro(int64_t v) { return "$" + qsutf8(formatonumero(v)); }

bool simnao(QWidget* pai, const QString& titulo, const QString& texto) {
    QMessageBox m(QMessageBox::Question, titulo, texto, QMessageBox::NoButton, pai);
    QPushButton* sim = m.addButton("Sim", QMessageBox::YesRole);
    m.addButton("Não", QMessageBox::NoRole);
    m.exec();
    return m.clickedButton() == sim;
}

}  // namespace

bool DecisoesQt::vendeaohumano(int jogador, int comprador, int64_t valor, bool) {
    const Carreira& c = carreira();
    const int vendedor = J(jogador).clube;
    const int t = vendedor >= 0 ? c.clubes[static_cast<size_t>(vendedor)].tecnico : -1;
    const QString titulo = t >= 0 && static_cast<size_t>(t) < c.tecnicos.size() ? qs(c.tecnicos[static_cast<size_t>(t)].nome) : "Quadrela 2012";
    return simnao(pai_, titulo,
                  clube(comprador) + " está querendo comprar o jogador: " + qs(J(jogador).nome) + "\n\n" + dinheiro(valor) +
                      "\n\nDeseja vende-lo por este preço?");
}

bool DecisoesQt::propostacompra(int jogador, int comprador, int64_t valor, bool) {
    const jogador_& j = J(jogador);
    const QString texto = clube(comprador) + "\nEstá querendo comprar o jogador:\n" + qs(j.nome) +
                          "\n\nValor da proposta: " + dinheiro(valor) + "\n\nForça: " + QString::number(j.forca) +
                          "    Idade: " + QString::number(j.idade) + "\n" + qsutf8(textocaracts(j.caract1, j.caract2)) +
                          " - " + qsutf8(textoposicao(j.posicao)) + "\nPasse: " +
                          dinheiro(arredonda(static_cast<double>(j.passe) / kEscalaDinheiro)) +
                          "\n\nDeseja aceitar a proposta e vender o jogador?";
    return simnao(pai_, "Proposta de compra", texto);
}

bool DecisoesQt::pedidoemprestimo(int jogador, int clubepede, int divisao, bool) {
    return simnao(pai_, "Proposta de empréstimo",
                  clube(clubepede) + " (" + QString::number(divisao) + "ª divisão)\nEstá querendo por empréstimo o jogador:\n" +
                      qs(J(jogador).nome) + "\n\nDeseja emprestar o jogador?");
}

}  // namespace q12::ui
