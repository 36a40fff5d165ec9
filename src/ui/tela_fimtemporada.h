// "Fim da temporada": opening it turns the season over (teams of the
// season, the next season built); it shows the summaries of the season that
// ended, its teams of the season, and "Continuar >>" starts the new one.
#pragma once
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

namespace q12::ui {

class TelaFimTemporada : public QWidget {
    Q_OBJECT
public:
    // Runs the season end (an hourglass while it works).
    explicit TelaFimTemporada(QWidget* pai = nullptr);

    QComboBox* paises() const { return paises_; }
    QTableWidget* campeoes() const { return nacional_; }  // the national summary
    QTableWidget* internacional() const { return internacional_; }
    QLabel* tituloInternacional() const { return titulointer_; }
    QPushButton* botaoTimeDoAno() const { return timedoano_; }
    QPushButton* botaoContinuar() const { return continuar_; }

public slots:
    // "Continuar >>": humans dismissed, the pre-season friendlies question
    // and each human's friendlies, then day 1; emits continuado() once.
    void continuar();
    void abreTimeDoAno();

signals:
    void continuado();

private:
    void mostraNacional();
    QComboBox* paises_;
    QTableWidget* nacional_;
    QTableWidget* internacional_;
    QLabel* titulointer_;
    QPushButton* timedoano_;
    QPushButton* continuar_;
    bool continuou_ = false;
};

// "Time do ano": the team of the season of each division of the season that
// ended, with its best player.
class TelaTimeDoAno : public QDialog {
    Q_OBJECT
public:
    explicit TelaTimeDoAno(QWidget* pai = nullptr);
    QComboBox* divisoes() const { return divisoes_; }
    QTableWidget* grade() const { return grade_; }
    QLabel* melhor() const { return melhor_; }

private:
    void mostra();
    QComboBox* divisoes_;
    QTableWidget* grade_;
    QLabel* melhor_;
};

}  // namespace q12::ui
