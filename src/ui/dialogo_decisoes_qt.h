// The human decisions of the rules as modal dialogs.
#pragma once
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <string>

#include "match/decisoes.h"

namespace q12::ui {

class DecisoesQt : public Decisoes {
public:
    explicit DecisoesQt(QWidget* pai = nullptr) : pai_(pai) {}
    void taticas(int jogo, int lado) override;
    int substitutocontusao(int jogo, int lado, int contundido) override;
    Penalti penalti(int jogo, int lado, bool humanobate) override;
    bool pergunta(const std::string& texto) override;
    void mensagem(const std::string& texto) override;
    void batedores(DisputaPenaltis& d, int lado) override;
    void disputapenaltis(DisputaPenaltis& d) override;
    // Transfer market: another club's offer or loan request to this human.
    bool vendeaohumano(int jogador, int comprador, int64_t valor, bool sugestao) override;
    bool propostacompra(int jogador, int comprador, int64_t valor, bool sugestao) override;
    bool pedidoemprestimo(int jogador, int clube, int divisao, bool sugestao) override;
    // The naming dialog; the name typed, UTF-8 without ".s12".
    std::string nomesalvo() override;
    void falecimento(int jogador) override;
    int convite(int tecnico, const std::array<int, 4>& ofertas, int sugestao) override;
    int conviteselecao(int tecnico, int tipo, const std::array<int, 8>& selecoes, const std::array<bool, 8>& livres,
                       int sugestao) override;
    void demitido(int tecnico, int clube, const std::string& texto, const std::string& sucessor) override;
    void trocastecnicos(const std::vector<trocatecnico_>& trocas) override;

private:
    QWidget* pai_;
};

// "Salvar": the name of a career's first save. It is left only by saving
// under a name (no close button, Alt+F4 and Escape ignored); an existing
// file of that name is replaced only after "Sim" to the confirmation.
class DialogoNomeSalvo : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxNome = 30;
    explicit DialogoNomeSalvo(QWidget* pai = nullptr);
    QLineEdit* campo() const { return campo_; }
    QPushButton* botaoSalvar() const { return salvar_; }
    QPushButton* botaoCancelar() const { return cancelar_; }
    // "Salvar": false while the box is empty or the overwrite was refused.
    bool salvar();
    std::string nome() const { return nome_; }
    // Test seam: the answer to "O arquivo já existe, sobrescreve-lo?".
    void poeConfirmacao(std::function<bool()> f) { confirma_ = std::move(f); }
    int confirmacoes() const { return confirmacoes_; }
    // Test seam: how a name that cannot be stored is refused; its reason.
    void poeAviso(std::function<void(const std::string&)> f) { avisa_ = std::move(f); }
    const std::string& motivo() const { return motivo_; }

protected:
    void reject() override {}
    void closeEvent(QCloseEvent* e) override;

private:
    QLineEdit* campo_;
    QPushButton* salvar_;
    QPushButton* cancelar_;
    std::string nome_;
    std::function<bool()> confirma_;
    std::function<void(const std::string&)> avisa_;
    std::string motivo_;
    int confirmacoes_ = 0;
    bool saindo_ = false;
};

}  // namespace q12::ui
