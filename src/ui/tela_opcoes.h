// "Opções" and "Cores de fundo da Lista": every change goes into the career
// at once and into the options file at the same moment.
#pragma once
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <array>
#include <functional>

#include "data/registros.h"

namespace q12::ui {

// A record colour (0x00BBGGRR) for Qt and back.
QColor corqtlista(cor_ c);
cor_ corlista(const QColor& c);
// Background of row `linha` of a squad list for a player of `posicao`: the
// position's colour when "opcornalista" is on, else white and 00ECFFFF
// alternating.
QColor fundolinhaelenco(int posicao, int linha);

class TelaCores : public QDialog {
    Q_OBJECT
public:
    explicit TelaCores(QWidget* pai = nullptr);
    QPushButton* amostra(int i) const { return amostras_[static_cast<size_t>(i)]; }
    QPushButton* botaoPadrao() const { return padrao_; }
    // A swatch takes a colour: the swatch, the career and the key "cor<i>".
    void poeCor(int i, cor_ c);
    void coresPadrao();
    // Test seam: what the colour picker answers (invalid = cancelled).
    void poeSeletor(std::function<QColor(const QColor&)> f) { seletor_ = std::move(f); }

signals:
    // The squad lists should be drawn again.
    void listaAlterada();

protected:
    void done(int r) override;

private:
    std::array<QPushButton*, 5> amostras_{};
    QPushButton* padrao_;
    std::function<QColor(const QColor&)> seletor_;
};

class TelaOpcoes : public QDialog {
    Q_OBJECT
public:
    explicit TelaOpcoes(QWidget* pai = nullptr);

    QComboBox* velocidade() const { return velocidade_; }
    QComboBox* velocidadeSemHumanos() const { return nhvelocidade_; }
    QComboBox* salvar() const { return salvar_; }
    QComboBox* intervalo() const { return intervalo_; }
    QComboBox* penaltis() const { return penaltis_; }
    QComboBox* trocaTecnicos() const { return trocatecnicos_; }
    QComboBox* avisos() const { return avisos_; }
    QCheckBox* contrato() const { return contrato_; }
    QCheckBox* som() const { return som_; }
    QCheckBox* negrito() const { return negrito_; }
    QCheckBox* corNaLista() const { return cornalista_; }
    QToolButton* botaoCores() const { return cores_; }
    QListWidget* ligas() const { return ligas_; }
    QPushButton* botaoFechar() const { return fechar_; }
    // "Fechar": saves first when a save mode is chosen and the career has no name.
    void fechar();
    // Test seam: what "Fechar" calls to save (the game's save by default).
    void poeSalvar(std::function<void()> f) { salvarjogo_ = std::move(f); }

signals:
    void listaAlterada();

protected:
    void done(int r) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void atualizaFiguraCores();
    QComboBox *velocidade_, *nhvelocidade_, *salvar_, *intervalo_, *penaltis_, *trocatecnicos_, *avisos_;
    QCheckBox *contrato_, *som_, *negrito_, *cornalista_;
    QToolButton* cores_;
    QListWidget* ligas_;
    QPushButton* fechar_;
    QPixmap fundo_;
    bool fechando_ = false;
    std::function<void()> salvarjogo_;
};

}  // namespace q12::ui
