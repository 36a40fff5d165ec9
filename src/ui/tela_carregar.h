// "Carregar jogo": the saved careers of sav/, a preview of the selected one,
// deleting and loading.
#pragma once
#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <string>

namespace q12::ui {

class TelaCarregar : public QDialog {
    Q_OBJECT
public:
    explicit TelaCarregar(QWidget* pai = nullptr);

    QTableWidget* lista() const { return lista_; }
    QLabel* rotuloTecnico() const { return tecnico_; }
    QLabel* rotuloTime() const { return time_; }
    QLabel* rotuloAno() const { return ano_; }
    QLabel* rotuloProximo() const { return proximo_; }
    QLabel* rotuloInvalido() const { return invalido_; }
    QPushButton* botaoApagar() const { return apagar_; }
    QPushButton* botaoCancelar() const { return cancelar_; }
    QPushButton* botaoCarregar() const { return carregar_; }
    // The selected file's name (as stored on disk), or "".
    std::string selecao() const { return selecao_; }
    void seleciona(const QString& arquivo);
    // The list again from the folder, keeping the selection.
    void recarrega();
    // "Carregar": true when the career was replaced (the screen then closes).
    bool carregar();
    // "Apagar ": true when the file was deleted.
    bool apagar();
    QString ultimaMensagem() const { return mensagem_; }
    // Test seams: message boxes not shown; the delete confirmation's answer.
    void poeSilencioso(bool s) { silencioso_ = s; }
    void poeConfirmacao(std::function<bool()> f) { confirma_ = std::move(f); }

signals:
    // A career was loaded: its hub comes next.
    void carregado();

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void mostraPrevia();
    void avisa(const QString& texto);
    QTableWidget* lista_;
    QLabel *tecnico_, *time_, *ano_, *proximo_, *invalido_;
    QPushButton *apagar_, *cancelar_, *carregar_;
    QPixmap fundo_;
    std::string selecao_;
    QString mensagem_;
    bool silencioso_ = false;
    std::function<bool()> confirma_;
};

}  // namespace q12::ui
