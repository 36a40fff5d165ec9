// "Procurar jogador": the player search with every filter; the list follows
// each change of a filter, and a double click opens the player's club.
#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "club/busca.h"
#include "ui/modelo_jogadores.h"

namespace q12::ui {

class TelaBusca : public QDialog {
    Q_OBJECT
public:
    explicit TelaBusca(QWidget* pai = nullptr);

    // The filter the controls now describe.
    FiltroBusca filtro() const;
    // Searches again (after a purchase made from the club view).
    void procura();

    QComboBox* posicao() const { return posicao_; }
    QComboBox* forca() const { return forca_; }
    QComboBox* idade() const { return idade_; }
    QComboBox* valor() const { return valor_; }
    QComboBox* nacionalidade() const { return nacionalidade_; }
    QComboBox* caract1() const { return caract1_; }
    QComboBox* caract2() const { return caract2_; }
    QComboBox* lado() const { return lado_; }
    QLineEdit* nome() const { return nome_; }
    QCheckBox* soPais() const { return sopais_; }
    QComboBox* pais() const { return pais_; }
    QCheckBox* soVenda() const { return sovenda_; }
    QCheckBox* soEstrela() const { return soestrela_; }
    QCheckBox* soEmprestimo() const { return soemprestimo_; }
    QLabel* resultado() const { return resultado_; }
    QTableView* tabela() const { return tabela_; }
    ModeloJogadores* modelo() const { return modelo_; }

signals:
    // Double click on a row: the player's club view.
    void abreClube(int clube, int jogador);

private:
    QComboBox *posicao_, *forca_, *idade_, *valor_, *nacionalidade_, *caract1_, *caract2_, *lado_, *pais_;
    QLineEdit* nome_;
    QCheckBox *sopais_, *sovenda_, *soestrela_, *soemprestimo_;
    QLabel* resultado_;
    QTableView* tabela_;
    ModeloJogadores* modelo_;
};

}  // namespace q12::ui
