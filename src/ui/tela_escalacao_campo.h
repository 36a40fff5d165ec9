// The pitch of the line-up and in-match screens: eleven shirts placed by
// their position codes, the 25 marked spots, and a bench row of seven.
// It only draws and reports drops; the screens apply the rules.
#pragma once
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>

namespace q12::ui {

// What is being dragged: a player from the squad list, or a shirt.
inline constexpr const char* kMimeJogador = "application/x-quadrela-jogador";
inline constexpr const char* kMimeCamisa = "application/x-quadrela-camisa";

struct CamisaCampo {
    int jogador = 0;     // 0 = empty shirt
    int codigo = 0;      // pitch shirts only
    bool fora = false;   // off the pitch (sent off, injured)
};

class Campo : public QWidget {
    Q_OBJECT
public:
    explicit Campo(QWidget* pai = nullptr);
    // Shirts 0..10 on the pitch (0 the keeper), 11..17 on the bench.
    void poeCamisas(const std::array<CamisaCampo, 18>& c);
    void poeUniforme(const QPixmap& camisa, QColor fundo, QColor texto);
    void poeMostraForca(bool sim) { mostraforca_ = sim; update(); }
    // Where a shirt sits, for the tests and the drops.
    QRect retanguloCamisa(int i) const;
    // The shirt with its name (and force) below it: no two of these meet.
    QRect areaCamisa(int i) const;
    QRect retanguloRotulo(int i) const;
    // The name a shirt shows (unique within the eleven) and the text drawn,
    // elided to its label.
    QString nomeCamisa(int i) const { return i >= 0 && i < 18 ? nomes_[static_cast<size_t>(i)] : QString(); }
    QString rotuloDesenhado(int i) const;
    QPoint pontoCodigo(int codigo) const;
    int camisaEm(QPoint p) const;   // -1 none
    int codigoEm(QPoint p) const;   // 0 none

    QSize sizeHint() const override { return {400, 560}; }

signals:
    void jogadorSolto(int jogador, int camisa);         // from the squad list
    void camisaSoltaEmCamisa(int origem, int destino);
    void camisaSoltaEmPonto(int origem, int codigo);
    void camisaSoltaFora(int origem);                   // dropped back on the list

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void dragEnterEvent(QDragEnterEvent*) override;
    void dragMoveEvent(QDragMoveEvent*) override;
    void dropEvent(QDropEvent*) override;

private:
    QRect campo() const;
    std::array<CamisaCampo, 18> camisas_{};
    std::array<QString, 18> nomes_;
    QPixmap uniforme_;
    QColor fundo_{Qt::white}, texto_{Qt::black};
    bool mostraforca_ = false;
    QPoint inicio_;
    int arrastando_ = -1;
};

// A plain shirt in the club's colours, when the club has no picture.
QPixmap camisaPadrao(QColor fundo, QColor texto, int largura);

}  // namespace q12::ui
