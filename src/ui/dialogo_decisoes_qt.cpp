/*
 * Answers the rules' human decisions with modal Qt dialogs: each method builds its dialog on the
 * stack under pai_, runs exec(), then turns the dialog's state or exec result into the return
 * value. It also holds DialogoNomeSalvo, the first-save naming dialog, which checks the typed name
 * with arquivodesalvo, asks before replacing an existing save through the confirma_ hook, and lets
 * itself close only after saindo_ is set by "Salvar" or "Cancelar". Its name is read by nomesalvo
 * once exec() returns.
 */
#include "ui/dialogo_decisoes_qt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <QPushButton>
#include <algorithm>

#include "data/ajudantes.h"
#include "data/aleatorio.h"
#include "data/enums.h"
#include "data/estado.h"
#include "match/motor.h"
#include "saves/salvos.h"
#include "ui/dialogo_contusao.h"
#include "ui/dialogo_conviteselecao.h"
#include "ui/dialogos_ciclovida.h"
#include "ui/dialogos_mercado.h"
#include "ui/dialogos_tecnicos.h"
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
    // Read after exec() returns; -1 when the bench was empty or nothing was chosen.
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

void DecisoesQt::mensagem(const std::string& texto) {
    // The caller may be showing the hourglass (a save): the box takes the arrow.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    QMessageBox::information(pai_, "Quadrela 2012", qsutf8(texto));
    QApplication::restoreOverrideCursor();
}

std::string DecisoesQt::nomesalvo() {
    // Same arrow push as for messages; the name is read only after the cursor is restored.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    DialogoNomeSalvo d(pai_);
    d.exec();
    QApplication::restoreOverrideCursor();
    return d.nome();
}

// --- Naming a save ---------------------------------------------------------------

DialogoNomeSalvo::DialogoNomeSalvo(QWidget* pai) : QDialog(pai) {
    setWindowTitle("Salvar");
    // A title bar without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    auto* titulo = new QLabel("Salvar jogo", this);
    titulo->setStyleSheet("font-size: 18px; font-weight: bold;");
    auto* texto = new QLabel(
        "Como é a primeira vez que vai salvar você tem que escolher  um nome para o arquivo a ser salvo:", this);
    texto->setWordWrap(true);
    campo_ = new QLineEdit(this);
    campo_->setMaxLength(kMaxNome);
    // A name, never a path: no folder separators, no control characters.
    campo_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QString::fromUtf8(R"([^/\\\x00-\x1f]*)")), campo_));
    salvar_ = new QPushButton("Salvar", this);
    salvar_->setDefault(true);
    salvar_->setEnabled(false);
    // The default answer is a box whose default button is "No"; tests swap it through
    // poeConfirmacao.
    confirma_ = [this] {
        return QMessageBox::question(this, "Confirmação", "O arquivo já existe, sobrescreve-lo?",
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    };
    avisa_ = [this](const std::string& m) { QMessageBox::warning(this, "Salvar", qsutf8(m)); };
    // Salvar follows the box's emptiness; salvar() still checks because it can be called directly.
    connect(campo_, &QLineEdit::textChanged, this, [this](const QString& t) { salvar_->setEnabled(!t.isEmpty()); });
    connect(salvar_, &QPushButton::clicked, this, [this] { salvar(); });
    // Leaving without a name saves nothing.
    cancelar_ = new QPushButton("Cancelar", this);
    // Only Salvar is the default, so Enter in the field saves instead of cancelling.
    cancelar_->setAutoDefault(false);
    connect(cancelar_, &QPushButton::clicked, this, [this] {
        // An empty name tells the caller nothing was saved; QDialog::reject is called by name
        // because this class's own reject does nothing.
        nome_.clear();
        saindo_ = true;
        QDialog::reject();
    });
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(salvar_);
    botoes->addWidget(cancelar_);
    auto* l = new QVBoxLayout(this);
    l->addWidget(titulo);
    l->addWidget(texto);
    l->addWidget(campo_);
    l->addLayout(botoes);
    setMinimumWidth(420);
    campo_->setFocus();
}

// Checks run in order: empty box, a name with no storable file (arquivodesalvo returns an empty
// path and fills motivo_, shown through avisa_), then an existing save that needs confirmation.
// Only after all pass is the name kept and the dialog accepted.
bool DialogoNomeSalvo::salvar() {
    const QString t = campo_->text();
    if (t.isEmpty()) return false;
    // The file the save will write, found as the writer finds it.
    if (arquivodesalvo(t.toStdString(), &motivo_).empty()) {
        avisa_(motivo_);
        campo_->setFocus();
        return false;
    }
    if (existesalvo(t.toStdString())) {
        // Counted on every existing-name attempt, whether the answer is yes or no.
        ++confirmacoes_;
        if (!confirma_()) {
            campo_->setFocus();
            return false;
        }
    }
    nome_ = t.toStdString();
    // Set before accept() so the close that follows is not ignored by closeEvent.
    saindo_ = true;
    accept();
    return true;
}

void DialogoNomeSalvo::closeEvent(QCloseEvent* e) {
    // Alt+F4 and other close requests are ignored until Salvar or Cancelar set saindo_.
    if (saindo_)
        QDialog::closeEvent(e);
    else
        e->ignore();
}

// --- Transfer market -----------------------------------------------------------

bool DecisoesQt::vendeaohumano(int jogador, int comprador, int64_t valor, bool) {
    DialogoVendaHumano d(jogador, comprador, valor, pai_);
    // Accepted means yes; the trailing suggestion flag is not passed to the dialog.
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

int DecisoesQt::convite(int tecnico, const std::array<int, 4>& ofertas, int) {
    DialogoConvite d(tecnico, ofertas, pai_);
    // A rejected dialog answers -1, no offer taken.
    return d.exec() == QDialog::Accepted ? d.escolha() : -1;
}

int DecisoesQt::conviteselecao(int, int tipo, const std::array<int, 8>& selecoes, const std::array<bool, 8>& livres,
                               int) {
    // The coach and suggestion arguments are unused here; a rejection gives -1.
    DialogoConviteSelecao d(tipo, selecoes, livres, pai_);
    return d.exec() == QDialog::Accepted ? d.escolha() : -1;
}

void DecisoesQt::demitido(int, int clube, const std::string& texto, const std::string& sucessor) {
    DialogoDemitido d(clube, qsutf8(texto), qsutf8(sucessor), pai_);
    d.exec();
}

void DecisoesQt::trocastecnicos(const std::vector<trocatecnico_>& trocas) {
    DialogoTrocas d(trocas, pai_);
    d.exec();
}

}  // namespace q12::ui
