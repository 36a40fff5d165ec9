// "Finanças do Time": the season's ledger beside a chart of the cash, and
// "Empréstimo bancário".
#pragma once
#include <QDialog>
#include <QLabel>
#include <QMap>
#include <QPushButton>

class QChartView;
class QLineSeries;

namespace q12::ui {

class TelaFinancas : public QDialog {
    Q_OBJECT
public:
    explicit TelaFinancas(int clube, QWidget* pai = nullptr);
    // The amount shown beside a caption ("Ingressos", "Sub-total:" of the
    // entries is "Entradas", of the payments "Saídas", "Saldo",
    // "Juros semanais", "Salário semanal", "Dinheiro em caixa").
    QString valor(const QString& rotulo) const;
    bool mostra(const QString& rotulo) const;
    QLineSeries* serie() const { return serie_; }
    QPushButton* botaoEmprestimo() const { return emprestimo_; }

public slots:
    void atualiza();

private:
    int clube_;
    QMap<QString, QLabel*> valores_;
    QMap<QString, QLabel*> rotulos_;
    QChartView* grafico_;
    QLineSeries* serie_;
    QPushButton* emprestimo_;
};

class TelaEmprestimo : public QDialog {
    Q_OBJECT
public:
    explicit TelaEmprestimo(int clube, QWidget* pai = nullptr);
    QPushButton* botaoPegar() const { return pegar_; }
    QPushButton* botaoPagar() const { return pagar_; }
    QLabel* rotuloCaixa() const { return caixa_; }
    QLabel* rotuloEmprestado() const { return emprestado_; }
    QLabel* rotuloJuros() const { return juros_; }

signals:
    void mudou();

private:
    void atualiza();

    int clube_;
    QLabel* caixa_;
    QLabel* emprestado_;
    QLabel* juros_;
    QPushButton* pegar_;
    QPushButton* pagar_;
};

}  // namespace q12::ui
