/*
 * Lists the career's human managers in a three-column table and lets the user add one through a
 * small name prompt or remove the selected row. Each refresh rebuilds the table from
 * listahumanos() and stores each row's slot in its first cell, so removal acts on the slot rather
 * than on the row position. Adding and removing go through the career functions and then refresh
 * the table. Removing a manager who still has a club is refused, and the message is kept in
 * mensagem_.
 */
#include "ui/tela_tecnicos.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

#include "career/humanos.h"
#include "data/estado.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {
// "Nome do Técnico:" with OK only for a non-empty name.
QString pedenome(QWidget* pai, bool* ok) {
    // The dialog lives on the stack: exec() blocks until OK or Cancel, and the line edit, buttons
    // and layout are its children, so they are destroyed with it when the function returns.
    QDialog d(pai);
    d.setWindowTitle("Adicionar novo");
    auto* campo = new QLineEdit(&d);
    campo->setMaxLength(25);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    botoes->button(QDialogButtonBox::Ok)->setText("OK");
    botoes->button(QDialogButtonBox::Cancel)->setText("Cancelar");
    // OK starts disabled, and the textChanged handler enables it only while the trimmed text is
    // non-empty, so a name of spaces alone can never be accepted.
    botoes->button(QDialogButtonBox::Ok)->setEnabled(false);
    QObject::connect(campo, &QLineEdit::textChanged, &d, [botoes](const QString& t) {
        botoes->button(QDialogButtonBox::Ok)->setEnabled(!t.trimmed().isEmpty());
    });
    QObject::connect(botoes, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    auto* l = new QVBoxLayout(&d);
    l->addWidget(new QLabel("Nome do Técnico:", &d));
    l->addWidget(campo);
    l->addWidget(botoes);
    *ok = d.exec() == QDialog::Accepted;
    // The trimmed text is returned even after Cancel, so callers must check *ok before using it.
    return campo->text().trimmed();
}
}  // namespace

TelaTecnicos::TelaTecnicos(QWidget* pai) : QDialog(pai) {
    setWindowTitle("Técnicos Humanos:");
    resize(520, 320);
    auto* titulo = new QLabel("Técnicos Humanos:", this);
    titulo->setStyleSheet("font-size: 16px; font-weight: bold;");
    tabela_ = new QTableWidget(0, 3, this);
    tabela_->setHorizontalHeaderLabels({"#", "Técnico", "Clube Atual"});
    tabela_->verticalHeader()->hide();
    tabela_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    tabela_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    tabela_->setColumnWidth(0, 40);

    adicionar_ = new QPushButton("Adicionar novo", this);
    remover_ = new QPushButton("Remover selecionado", this);
    auto* fechar = new QPushButton("Fechar", this);
    connect(adicionar_, &QPushButton::clicked, this, [this] {
        bool ok = false;
        QString nome = pedenome(this, &ok);
        if (ok) adiciona(nome);
    });
    connect(remover_, &QPushButton::clicked, this, [this] { removeSelecionado(); });
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(adicionar_);
    botoes->addWidget(remover_);
    botoes->addStretch();
    botoes->addWidget(fechar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(titulo);
    l->addWidget(tabela_);
    l->addLayout(botoes);
    atualiza();
}

void TelaTecnicos::atualiza() {
    const Carreira& c = carreira();
    auto linhas = listahumanos();
    tabela_->setRowCount(static_cast<int>(linhas.size()));
    for (int i = 0; i < static_cast<int>(linhas.size()); ++i) {
        const auto& h = linhas[static_cast<size_t>(i)];
        // The shown number is slot + 1, while the raw slot goes in UserRole so removeSelecionado
        // reads it back whatever order listahumanos() returns.
        auto* num = new QTableWidgetItem(QString::number(h.slot + 1));
        num->setData(Qt::UserRole, h.slot);
        tabela_->setItem(i, 0, num);
        tabela_->setItem(i, 1, new QTableWidgetItem(qs(c.tecnicos[static_cast<size_t>(h.tecnico)].nome)));
        // A manager with no club, or with a club index outside the career's list, shows "-".
        QString clube = h.clube >= 0 && h.clube < static_cast<int>(c.clubes.size())
                            ? qs(c.clubes[static_cast<size_t>(h.clube)].nome)
                            : QString("-");
        tabela_->setItem(i, 2, new QTableWidgetItem(clube));
    }
    // The add button follows podeadicionarhumano() after every rebuild, so it greys out as soon as
    // no more humans can be added.
    adicionar_->setEnabled(podeadicionarhumano());
}

bool TelaTecnicos::adiciona(const QString& nome) {
    if (nome.trimmed().isEmpty()) return false;
    // The name is trimmed and converted to Windows-1252 for the record. A negative index from
    // adicionatecnicohumano counts as failure, but the table is refreshed in both cases.
    const bool ok = adicionatecnicohumano(para1252(nome.trimmed())) >= 0;
    atualiza();
    return ok;
}

bool TelaTecnicos::removeSelecionado(bool silencioso) {
    const int linha = tabela_->currentRow();
    if (linha < 0) return false;
    // The slot comes from UserRole on the first cell and not from the row number, because the rows
    // need not line up with slots.
    const int slot = tabela_->item(linha, 0)->data(Qt::UserRole).toInt();
    const Remocao r = removetecnicohumano(slot);
    // A manager who still holds a club is not removed: the text is kept for ultimaMensagem() and
    // the table is left as it is. Any other result refreshes the table, and only Remocao::ok
    // returns true.
    if (r == Remocao::temclube) {
        mensagem_ = QString::fromUtf8(kMsgRemoverComClube);
        if (!silencioso) QMessageBox::information(this, "Quadrela 2012", mensagem_);
        return false;
    }
    atualiza();
    return r == Remocao::ok;
}

}  // namespace q12::ui
