/*
 * The mailbox's model keeps one row per message of a club, each row holding an index into the
 * career's message list as returned by mensagensdoclube. The dialog reads the message through that
 * index whenever a row becomes current. Selecting a row fills the sender line and the body, marks
 * the message through lermensagem and repaints that row. When perguntarMulta also answers true,
 * the rows are rebuilt and the same message is selected again. figuramoral is separate: it draws a
 * face whose colour and mouth follow a morale value.
 */
#include "ui/tela_caixa.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "club/humor.h"
#include "data/caixa.h"
#include "data/datas.h"
#include "data/estado.h"
#include "ui/ui_texto.h"

namespace q12::ui {

void ModeloCaixa::mostra(int clube) {
    // The reset brackets the swap of linhas_, so attached views drop every old row and selection
    // before the new list is counted.
    beginResetModel();
    linhas_ = mensagensdoclube(clube);
    endResetModel();
}

int ModeloCaixa::mensagem(int linha) const {
    // Any row outside 0..rowCount()-1 gives -1, for example row -1 from an invalid current index,
    // and every caller reads -1 as "no message".
    return linha >= 0 && linha < rowCount() ? linhas_[static_cast<size_t>(linha)] : -1;
}

void ModeloCaixa::relida(int linha) {
    if (mensagem(linha) < 0) return;
    // Columns 0 to 3 are all signalled because the read mark changes both the bold font of every
    // cell and the value in column 3.
    emit dataChanged(index(linha, 0), index(linha, 3));
}

QVariant ModeloCaixa::data(const QModelIndex& i, int papel) const {
    const auto& ms = carreira().mensagens;
    const int k = i.isValid() ? mensagem(i.row()) : -1;
    // A row that maps to an index past the end of mensagens yields an empty value rather than an
    // out-of-range read.
    if (k < 0 || static_cast<size_t>(k) >= ms.size()) return {};
    const mensagem_& m = ms[static_cast<size_t>(k)];
    // Unread messages are bold in every column; this is checked before the display roles, so the
    // font does not depend on the column.
    if (papel == Qt::FontRole && !m.lida) {
        QFont f;
        f.setBold(true);
        return f;
    }
    if (papel == Qt::TextAlignmentRole && i.column() == 3) return QVariant(Qt::AlignCenter);
    // Only display and tooltip roles produce text, so each cell's tooltip repeats its own text.
    if (papel != Qt::DisplayRole && papel != Qt::ToolTipRole) return {};
    switch (i.column()) {
        case 0: return qsutf8(textodata(m.data));
        case 1: return qsutf8(assuntomensagem(m));
        case 2: return qsutf8(remetentemensagem(m));
        // The read mark is shown as the integer 1 or 0.
        case 3: return m.lida ? 1 : 0;
        default: return {};
    }
}

QVariant ModeloCaixa::headerData(int s, Qt::Orientation o, int papel) const {
    if (o != Qt::Horizontal || papel != Qt::DisplayRole) return {};
    static const char* const cab[] = {"Data", "Assunto", "Remetente", "lido"};
    // Only sections 0 to 3 have titles; any other section gets an empty value.
    return s >= 0 && s < 4 ? QString::fromUtf8(cab[s]) : QVariant();
}

TelaCaixa::TelaCaixa(int clube, QWidget* pai) : QDialog(pai), clube_(clube) {
    setWindowTitle("Sua caixa de emails");
    resize(900, 640);
    auto* titulo = new QLabel("<b>Sua caixa de emails</b>", this);
    titulo->setStyleSheet("font-size: 18px;");
    modelo_ = new ModeloCaixa(this);
    modelo_->mostra(clube);
    tabela_ = new QTableView(this);
    tabela_->setModel(modelo_);
    tabela_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela_->verticalHeader()->hide();
    // Fixed row heights: a career's thousands of rows never measure text.
    tabela_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabela_->verticalHeader()->setDefaultSectionSize(22);
    auto* cab = tabela_->horizontalHeader();
    cab->setSectionResizeMode(QHeaderView::Interactive);
    tabela_->setColumnWidth(0, 90);
    tabela_->setColumnWidth(1, 400);
    tabela_->setColumnWidth(2, 260);
    cab->setStretchLastSection(true);
    remetente_ = new QLabel(this);
    remetente_->setStyleSheet("font-weight: bold;");
    corpo_ = new QTextBrowser(this);
    corpo_->setMinimumHeight(150);
    corpo_->setMaximumHeight(190);
    auto* fechar = new QPushButton("X", this);
    fechar->setFixedWidth(48);
    fechar->setToolTip("Fechar");
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    auto* topo = new QHBoxLayout;
    topo->addWidget(titulo, 1);
    topo->addWidget(fechar);
    auto* col = new QVBoxLayout(this);
    col->addLayout(topo);
    col->addWidget(tabela_, 1);
    col->addWidget(remetente_);
    col->addWidget(corpo_);
    // Mouse clicks and keyboard moves both change the current row, so every way of reaching a
    // message goes through seleciona.
    connect(tabela_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) { seleciona(atual.row()); });
}

void TelaCaixa::seleciona(int linha) {
    const int k = modelo_->mensagem(linha);
    // No message (row -1, or a row past the list) clears the sender line and body instead of
    // showing stale text.
    if (k < 0) {
        remetente_->clear();
        corpo_->clear();
        return;
    }
    {
        const mensagem_& m = carreira().mensagens[static_cast<size_t>(k)];
        remetente_->setText(qsutf8(textodata(m.data) + " - " + remetentemensagem(m) + ": " + assuntomensagem(m)));
        corpo_->setPlainText(qsutf8(corpomensagem(m)));
    }
    // The value lermensagem returns decides whether perguntarMulta is asked at all.
    const bool pergunta = lermensagem(static_cast<size_t>(k));
    modelo_->relida(linha);
    // The answer may add the player's reply: the list is shown again.
    if (pergunta && perguntarMulta(static_cast<size_t>(k))) {
        modelo_->mostra(clube_);
        const auto& linhas = mensagensdoclube(clube_);
        // The rebuilt list can shift rows, so the same message index k is searched for instead of
        // reusing the old row number.
        for (size_t r = 0; r < linhas.size(); ++r)
            if (linhas[r] == k) {
                // Blocking the selection model keeps currentRowChanged from calling seleciona
                // again for the row being restored.
                QSignalBlocker b(tabela_->selectionModel());
                tabela_->selectRow(static_cast<int>(r));
            }
    }
}

QPixmap figuramoral(int moral, int lado) {
    QPixmap p(lado, lado);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    if (moral == 0) moral = 2;  // never computed yet
    // Morale 3 and above is green, exactly 2 is yellow, and anything else (1 or negative) is red.
    const QColor cor = moral >= 3 ? QColor("#3ccf4e") : moral == 2 ? QColor("#ffd75a") : QColor("#e2483d");
    const qreal m = lado * 0.06;
    g.setPen(QPen(QColor("#1c1c1c"), lado * 0.05));
    g.setBrush(cor);
    // With lado 56 the margin is 3.36, so the face fills about 49.3 pixels and leaves room for the
    // 2.8-pixel outline.
    g.drawEllipse(QRectF(m, m, lado - 2 * m, lado - 2 * m));
    g.setBrush(QColor("#1c1c1c"));
    const qreal olho = lado * 0.08;
    g.drawEllipse(QPointF(lado * 0.36, lado * 0.40), olho, olho);
    g.drawEllipse(QPointF(lado * 0.64, lado * 0.40), olho, olho);
    // The mouth: a smile, a line or a frown.
    QPainterPath boca;
    // The mouth's control point lies below y for a smile and above it for a frown. With lado 56, y
    // is 36.96 and curva is 7.84 for morale 3, 0 for morale 2 and -6.72 for morale 1.
    const qreal y = lado * 0.66, curva = moral >= 3 ? lado * 0.14 : moral == 2 ? 0 : -lado * 0.12;
    boca.moveTo(lado * 0.30, y);
    boca.quadTo(lado * 0.5, y + curva, lado * 0.70, y);
    g.setBrush(Qt::NoBrush);
    g.drawPath(boca);
    return p;
}

}  // namespace q12::ui
