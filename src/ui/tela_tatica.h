// The in-match tactics screen: both line-ups with force and energy, the
// formation as "defenders-midfielders-forwards", swaps, spot changes and
// substitutions from the bench while the side has them.
#pragma once
#include <QComboBox>
#include <QDialog>
#include <QLabel>

#include "ui/tela_escalacao_campo.h"

namespace q12::ui {

// "Mandante 1 x 0 Visitante - 63'" ("- Intervalo" at half time) for match
// slot `jogo` of the group on the clock.
QString cabecalhojogo(int jogo);
// The manager of a club ("" when none).
QString nometecnicodo(int clube);

class TelaTatica : public QDialog {
    Q_OBJECT
public:
    TelaTatica(int jogo, int lado, QWidget* pai = nullptr);
    // The screen's actions (the drops call them; so do the tests).
    bool trocaCamisas(int a, int b);   // shirts 0..17 as the pitch shows them
    bool mudaCodigo(int camisa, int codigo);
    QString formacaoTexto(int lado) const;
    Campo* campo() const { return campo_; }
    // The match, the score, the minute; whose side with several humans; who
    // was just sent off.
    QLabel* cabecalho() const { return cabecalho_; }

private:
    void atualiza();
    int lugar(int camisa) const { return camisa == 0 ? 10 : camisa - 1; }
    int jogo_, lado_;
    Campo* campo_;
    Campo* adversario_;
    QLabel *formacao_, *formacaoadv_, *substituicoes_, *cabecalho_;
    QComboBox *estilo_, *marcacao_, *foco_;
};

}  // namespace q12::ui
