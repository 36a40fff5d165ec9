// "Técnicos Humanos:": the hot-seat managers of the career.
#pragma once
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>

namespace q12::ui {

class TelaTecnicos : public QDialog {
    Q_OBJECT
public:
    explicit TelaTecnicos(QWidget* pai = nullptr);
    QTableWidget* tabela() const { return tabela_; }
    QPushButton* botaoAdicionar() const { return adicionar_; }
    QPushButton* botaoRemover() const { return remover_; }
    // Used by the dialog's button and by tests; the message box is skipped when silencioso.
    bool adiciona(const QString& nome);
    bool removeSelecionado(bool silencioso = false);
    QString ultimaMensagem() const { return mensagem_; }

private:
    void atualiza();
    QTableWidget* tabela_;
    QPushButton* adicionar_;
    QPushButton* remover_;
    QString mensagem_;
};

}  // namespace q12::ui
