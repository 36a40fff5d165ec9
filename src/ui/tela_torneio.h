// The national-team tournament screen: headed by the host's flag, name and
// year; the next match of the coached team ("Próximo jogo:") and every
// fixture of the tournament so far. Read-only when no team is given.
#pragma once
#include <QDialog>
#include <QLabel>
#include <QTableWidget>

namespace q12::ui {

// The flag of a national team's pseudo-club (its picture), null when none.
QPixmap bandeiraselecao(int clube, int altura = 32);

class TelaTorneio : public QDialog {
    Q_OBJECT
public:
    explicit TelaTorneio(int selecao = -1, QWidget* pai = nullptr);
    QLabel* cabecalho() const { return cabecalho_; }
    QLabel* bandeira() const { return bandeira_; }
    QLabel* proximo() const { return proximo_; }
    QTableWidget* jogos() const { return jogos_; }

private:
    QLabel* bandeira_;
    QLabel* cabecalho_;
    QLabel* proximo_;
    QTableWidget* jogos_;
};

}  // namespace q12::ui
