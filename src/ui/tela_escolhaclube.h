// Club choice, one pass per human: name, nationality, country and club.
#pragma once
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "career/novojogo.h"

namespace q12::ui {

// Opens the club choice after the setup (the state groups are drawn first).
void abreescolhaclube(QWidget* titulo);
// Starts the career with the setup's choices and opens the club choice; a
// refusal is shown over `tela` and false returned.
bool iniciaeescolhe(QWidget* tela, const OpcoesNovoJogo& o, QWidget* titulo);

class TelaEscolhaClube : public QWidget {
    Q_OBJECT
public:
    explicit TelaEscolhaClube(QWidget* titulo, QWidget* pai = nullptr);

    int humano() const { return humano_; }  // 0-based pass
    QLabel* cabecalho() const { return cab_; }
    QLineEdit* nome() const { return nome_; }
    QComboBox* nacionalidade() const { return nacionalidade_; }
    QComboBox* paisTime() const { return paistime_; }
    QPushButton* botao() const { return botao_; }
    bool variantelista() const { return lista_; }
    // The chosen club, -1 when none.
    int clubeEscolhido() const { return escolhido_; }
    // Chooses a club as a click would (tests).
    bool escolhe(int clube);
    QStringList textosListas() const;  // every entry of the drop-down lists
    // The card of the selected club: hidden while none is chosen.
    QFrame* ficha() const { return ficha_; }
    QLabel* textoFicha() const { return textoficha_; }
    QLabel* escudoFicha() const { return escudoficha_; }

public slots:
    void confirmar();

private:
    void montaClubes();
    void atualizaBotao();
    void atualizaFicha();

    QPointer<QWidget> titulo_;
    int humano_ = 0;
    bool lista_ = false;
    int escolhido_ = -1;
    QLabel* cab_;
    QLineEdit* nome_;
    QComboBox* nacionalidade_;
    QLabel* rotuloPais_;
    QComboBox* paistime_;
    QWidget* clubes_ = nullptr;
    QVBoxLayout* areaclubes_;
    QButtonGroup* radios_ = nullptr;
    std::vector<QComboBox*> listas_;
    QPushButton* botao_;
    QFrame* ficha_;
    QLabel* escudoficha_;
    QLabel* nomeficha_;
    QLabel* textoficha_;
};

}  // namespace q12::ui
