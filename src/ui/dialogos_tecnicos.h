// The managers' career screens: job offers, dismissal, the day's computer
// managers' changes, the manager ranking and the latest hires.
#pragma once
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <array>
#include <vector>

#include "data/historico.h"

namespace q12::ui {

// "Convite para ser técnico". escolha(): the offer slot taken, -1 for none.
class DialogoConvite : public QDialog {
    Q_OBJECT
public:
    DialogoConvite(int tecnico, const std::array<int, 4>& ofertas, QWidget* pai = nullptr);
    int escolha() const { return escolha_; }
    QPushButton* botaoAssumir() const { return assumir_; }
    QPushButton* botaoRejeitar() const { return rejeitar_; }
    QTableWidget* plantel() const { return plantel_; }
    const std::vector<QRadioButton*>& opcoes() const { return opcoes_; }

private:
    void mostraPlantel(int clube);
    std::array<int, 4> ofertas_;
    std::vector<QRadioButton*> opcoes_;
    QTableWidget* plantel_;
    QPushButton *assumir_, *rejeitar_, *classificacao_;
    int escolha_ = -1;
};

// "Demitido!"
class DialogoDemitido : public QDialog {
    Q_OBJECT
public:
    DialogoDemitido(int clube, const QString& texto, const QString& sucessor, QWidget* pai = nullptr);
};

// "Troca de técnicos"
class DialogoTrocas : public QDialog {
    Q_OBJECT
public:
    DialogoTrocas(const std::vector<trocatecnico_>& trocas, QWidget* pai = nullptr);
    QTableWidget* tabela() const { return tabela_; }

private:
    QTableWidget* tabela_;
};

// "Ranking de Técnicos": managers by ranking points.
class TelaRankingTecnicos : public QDialog {
    Q_OBJECT
public:
    explicit TelaRankingTecnicos(QWidget* pai = nullptr);
    QTableWidget* tabela() const { return tabela_; }

private:
    QTableWidget* tabela_;
};

// Rows of the latest managers' hires, newest first, at most 200: year,
// manager, club (UTF-8).
struct LinhaContratacao {
    int ano;
    std::string tecnico, clube;
};
std::vector<LinhaContratacao> ultimascontratacoestecnicos();

}  // namespace q12::ui
