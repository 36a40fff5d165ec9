// "Sua caixa de emails": the current human's messages, newest first; the
// selected one's body, read on selection, with its fine question once.
#pragma once
#include <QAbstractTableModel>
#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>
#include <cstdint>
#include <vector>

namespace q12::ui {

// Rows are indexes into mensagens, newest first.
class ModeloCaixa : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloCaixa(QObject* pai = nullptr) : QAbstractTableModel(pai) {}
    void mostra(int clube);
    int mensagem(int linha) const;  // -1 outside the list
    // Its "lido" column changed.
    void relida(int linha);
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(linhas_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return 4; }
    QVariant data(const QModelIndex& i, int papel) const override;
    QVariant headerData(int s, Qt::Orientation o, int papel) const override;

private:
    std::vector<int32_t> linhas_;
};

class TelaCaixa : public QDialog {
    Q_OBJECT
public:
    explicit TelaCaixa(int clube, QWidget* pai = nullptr);
    QTableView* tabela() const { return tabela_; }
    ModeloCaixa* modelo() const { return modelo_; }
    QTextBrowser* corpo() const { return corpo_; }
    QLabel* remetente() const { return remetente_; }
    // Shows row `linha`: body, read mark and, once, the fine question.
    void seleciona(int linha);

private:
    int clube_;
    QTableView* tabela_;
    ModeloCaixa* modelo_;
    QLabel* remetente_;
    QTextBrowser* corpo_;
};

// The morale picture of the hub (1 bad, 2 good, 3 excellent), drawn here.
QPixmap figuramoral(int moral, int lado = 56);

}  // namespace q12::ui
