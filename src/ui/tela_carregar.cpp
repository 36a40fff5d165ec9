/*
 * The load dialog lists the file names given by listasalvos in a sortable one-column table. Each
 * cell keeps the name exactly as listed, as bytes under kPapelArquivo, beside its UTF-8 display
 * text. Selecting a row copies that stored name into selecao_, which the preview, deletion and
 * loading all read. The list is rebuilt whenever the dialog is shown or activated, and the earlier
 * selection is restored only if the same name is still listed. Loading accepts the dialog and
 * emits carregado only on success. Failures go through avisa, which records the message and shows
 * a box unless silent mode is on.
 */
#include "ui/tela_carregar.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPainter>
#include <QVBoxLayout>

#include "data/estado.h"
#include "saves/salvos.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {
// The raw name is kept so that lookups and disk calls use exactly what listasalvos gave, not the
// decoded display text.
constexpr int kPapelArquivo = Qt::UserRole;  // the name as stored on disk
}

TelaCarregar::TelaCarregar(QWidget* pai) : QDialog(pai) {
    setObjectName("carregar");
    setWindowTitle("Carregar jogo");
    setModal(true);
    const QString f03 = QString::fromStdString(caminhojogo("img/f03.bmp"));
    // The background is optional; paintEvent tiles it only when it was loaded.
    if (QFile::exists(f03)) fundo_.load(f03);

    lista_ = new QTableWidget(0, 1, this);
    lista_->setObjectName("nxarquivo");
    lista_->setHorizontalHeaderLabels({"Arquivo"});
    lista_->horizontalHeader()->setStretchLastSection(true);
    lista_->verticalHeader()->hide();
    lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->setSortingEnabled(true);
    lista_->sortByColumn(0, Qt::AscendingOrder);

    tecnico_ = new QLabel(this);
    time_ = new QLabel(this);
    ano_ = new QLabel(this);
    proximo_ = new QLabel(this);
    proximo_->setWordWrap(true);
    invalido_ = new QLabel("arquivo inválido", this);
    invalido_->setStyleSheet("color: #b00000; font-weight: bold;");
    invalido_->hide();
    auto* previa = new QGroupBox(this);
    auto* fp = new QFormLayout(previa);
    fp->addRow("Técnico:", tecnico_);
    fp->addRow("Time:", time_);
    fp->addRow("Ano:", ano_);
    fp->addRow("Próximo Jogo:", proximo_);
    fp->addRow(invalido_);
    previa->setStyleSheet("QGroupBox { background-color: rgba(255,255,255,220); border-radius: 6px; }");
    previa->setMinimumWidth(300);

    apagar_ = new QPushButton("Apagar ", this);
    cancelar_ = new QPushButton("Cancelar", this);
    carregar_ = new QPushButton("Carregar", this);
    carregar_->setDefault(true);
    // The default confirmation is a Yes/No box that starts on No; poeConfirmacao can replace it.
    confirma_ = [this] {
        return QMessageBox::question(this, "Confirmação", "Deseja apagar mesmo o arquivo?",
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    };

    connect(lista_, &QTableWidget::itemSelectionChanged, this, [this] {
        const QList<QTableWidgetItem*> s = lista_->selectedItems();
        // An emptied selection leaves selecao_ as it was; the paths that clear the selection on
        // purpose (cancel, delete, reload) reset selecao_ themselves.
        if (s.isEmpty()) return;
        selecao_ = s.first()->data(kPapelArquivo).toByteArray().toStdString();
        mostraPrevia();
    });
    connect(lista_, &QTableWidget::itemDoubleClicked, this, [this] { carregar(); });
    connect(apagar_, &QPushButton::clicked, this, [this] { apagar(); });
    connect(cancelar_, &QPushButton::clicked, this, [this] {
        // Clearing the selection before reject lets the caller read "" from selecao after a
        // cancel.
        selecao_.clear();
        lista_->clearSelection();
        reject();
    });
    connect(carregar_, &QPushButton::clicked, this, [this] { carregar(); });

    auto* corpo = new QHBoxLayout;
    corpo->addWidget(lista_, 1);
    auto* direita = new QVBoxLayout;
    direita->addWidget(previa);
    direita->addStretch();
    corpo->addLayout(direita);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(apagar_);
    botoes->addStretch();
    botoes->addWidget(cancelar_);
    botoes->addWidget(carregar_);
    auto* l = new QVBoxLayout(this);
    l->addLayout(corpo, 1);
    l->addLayout(botoes);
    resize(680, 420);
    recarrega();
}

void TelaCarregar::recarrega() {
    const std::string antes = selecao_;
    // Sorting is turned off while filling because a sorted table could move a new row between
    // insertRow and setItem, and r would then point at the wrong row.
    lista_->setSortingEnabled(false);
    lista_->setRowCount(0);
    for (const std::string& arquivo : listasalvos()) {
        const int r = lista_->rowCount();
        lista_->insertRow(r);
        auto* it = new QTableWidgetItem(qsutf8(arquivo));
        it->setData(kPapelArquivo, QByteArray::fromStdString(arquivo));
        lista_->setItem(r, 0, it);
    }
    lista_->setSortingEnabled(true);
    // The old name is restored only when a row with exactly the same stored name exists, so a file
    // that disappeared leaves nothing selected.
    selecao_.clear();
    for (int r = 0; r < lista_->rowCount(); ++r)
        if (lista_->item(r, 0)->data(kPapelArquivo).toByteArray().toStdString() == antes) {
            // Signals are blocked, so restoring the selection does not redraw the preview; the
            // labels keep what they last showed.
            const QSignalBlocker b(lista_);
            lista_->selectRow(r);
            selecao_ = antes;
        }
}

void TelaCarregar::seleciona(const QString& arquivo) {
    for (int r = 0; r < lista_->rowCount(); ++r)
        if (lista_->item(r, 0)->text() == arquivo) lista_->selectRow(r);
}

void TelaCarregar::mostraPrevia() {
    Previa p;
    // An unreadable file leaves the preview as it was.
    if (selecao_.empty() || !leprevia(selecao_, p)) return;
    // A file read but not valid shows the red notice and blanks all four labels; a valid one hides
    // the notice and fills them.
    invalido_->setVisible(!p.valido);
    tecnico_->setText(p.valido ? qsutf8(p.tecnico) : QString());
    time_->setText(p.valido ? qsutf8(p.time) : QString());
    ano_->setText(p.valido ? QString::number(p.ano) : QString());
    proximo_->setText(p.valido ? qsutf8(p.proximojogo) : QString());
}

void TelaCarregar::avisa(const QString& texto) {
    mensagem_ = texto;
    // The message is stored even in silent mode, so ultimaMensagem can report it.
    if (!silencioso_) QMessageBox::warning(this, "Quadrela 2012", texto);
}

bool TelaCarregar::apagar() {
    // An empty selection, a declined confirmation or a failed delete each return false and leave
    // the list untouched.
    if (selecao_.empty()) return false;
    if (!confirma_()) return false;
    if (!apagasalvo(selecao_)) return false;
    for (int r = 0; r < lista_->rowCount(); ++r)
        if (lista_->item(r, 0)->data(kPapelArquivo).toByteArray().toStdString() == selecao_) {
            // The row is removed with signals blocked so no selection-change handler runs on the
            // removed item; selecao_ is cleared right after.
            const QSignalBlocker b(lista_);
            lista_->removeRow(r);
            break;
        }
    selecao_.clear();
    lista_->clearSelection();
    return true;
}

bool TelaCarregar::carregar() {
    if (selecao_.empty()) return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Carga r = carregajogo(selecao_);
    // The wait cursor is restored before any warning box appears.
    QApplication::restoreOverrideCursor();
    // A refused file leaves the running state as it was and the screen open.
    if (r == Carga::naoabre) {
        avisa(QString::fromUtf8(kMsgErroCarregar));
        return false;
    }
    if (r == Carga::invalido) {
        avisa(QString::fromUtf8(kMsgArquivoInvalido));
        return false;
    }
    // The dialog is accepted before carregado is emitted, so it is already closed when the hub
    // comes next.
    accept();
    emit carregado();
    return true;
}

void TelaCarregar::changeEvent(QEvent* e) {
    // Each time it becomes active the folder is read again (once per file).
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) recarrega();
    QDialog::changeEvent(e);
}

void TelaCarregar::showEvent(QShowEvent* e) {
    recarrega();
    QDialog::showEvent(e);
}

void TelaCarregar::paintEvent(QPaintEvent* e) {
    if (!fundo_.isNull()) {
        QPainter p(this);
        // The tiles are painted before the base class paints, so the child widgets appear over the
        // background.
        p.drawTiledPixmap(rect(), fundo_);
    }
    QDialog::paintEvent(e);
}

}  // namespace q12::ui
