// "Busca de jogadores para convocação": the human coach of a national team
// searches the players of its country at clubs, adds them with ">>" (up to
// 20 outfield players and 3 goalkeepers), removes them with "<<", and
// "Continuar >>" (2 goalkeepers and 15 outfield players at least) calls them up.
#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <cstdint>
#include <vector>

namespace q12::ui {

class TelaConvocacao : public QDialog {
    Q_OBJECT
public:
    explicit TelaConvocacao(int selecao, QWidget* pai = nullptr);
    void procurar();
    // ">>" with the chosen row of the search; "<<" with the chosen squad row.
    bool adicionar();
    bool remover();
    bool continuar();

    QLineEdit* nome() const { return nome_; }
    QComboBox* posicao() const { return posicao_; }
    QComboBox* forca() const { return forca_; }
    QCheckBox* estrelas() const { return estrelas_; }
    QTableWidget* achados() const { return achados_; }
    QTableWidget* convocados() const { return convocados_; }
    QLabel* goleiros() const { return goleiros_; }
    QLabel* linha() const { return linha_; }
    QPushButton* botaoContinuar() const { return continuar_; }
    const std::vector<int32_t>& lista() const { return lista_; }

private:
    void mostraLista();
    void preenche(QTableWidget* t, const std::vector<int32_t>& jogadores);

    int selecao_;
    std::vector<int32_t> achadosj_;
    std::vector<int32_t> lista_;
    QLineEdit* nome_;
    QComboBox *posicao_, *caract1_, *caract2_, *forca_, *idade_, *valor_;
    QCheckBox* estrelas_;
    QTableWidget *achados_, *convocados_;
    QLabel *goleiros_, *linha_;
    QPushButton* continuar_;
};

}  // namespace q12::ui
