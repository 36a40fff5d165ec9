// The match-day scoreboard: every watched match of the day on one board,
// stepped by one timer that drives the runner's tique(). Rows are painted by
// hand so that a tick repaints only the rows whose score or event changed.
#pragma once
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

#include "career/diadejogo.h"

namespace q12::ui {

// One match of the board: both clubs in their colours, the score, the
// latest event's icon and line.
class LinhaJogo : public QWidget {
    Q_OBJECT
public:
    LinhaJogo(int jogo, QWidget* pai = nullptr);
    void poeLance(const ApresentacaoLance& l);
    void poePlacar(int casa, int fora);
    void limpaLance();
    // A plain white line with no icon (the shoot-out notice).
    void poeAviso(const QString& texto);
    int jogo() const { return jogo_; }
    QString textoLance() const { return texto_; }
    QString icone() const { return icone_; }
    int golsCasa() const { return casa_; }
    int golsFora() const { return fora_; }
    QSize sizeHint() const override { return {980, kAltura}; }
    static constexpr int kAltura = 24;

signals:
    // A click on the row: the board shows the match's events so far.
    void clicado(int jogo);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    int jogo_;
    QString mandante_, visitante_;
    QColor fundocasa_, textocasa_, fundofora_, textofora_;
    bool humano_ = false;
    int casa_ = 0, fora_ = 0;
    QString texto_, icone_;
    QPixmap pixicone_;
    QColor cortexto_;
    bool negrito_ = false;
};

// The minute gauge. A QProgressBar repaints itself at once on every new
// value, which costs a whole board repaint per tick; this one only asks
// for a repaint with the others.
class Medidor : public QWidget {
    Q_OBJECT
public:
    explicit Medidor(QWidget* pai = nullptr) : QWidget(pai) { setFixedHeight(12); }
    void poeValor(int v);
    int valor() const { return valor_; }
    void poeMaximo(int m) { maximo_ = m > 0 ? m : 1; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int valor_ = 0, maximo_ = 45;
};

class TelaDiaJogo : public QWidget, public ObservadorDia {
    Q_OBJECT
public:
    explicit TelaDiaJogo(QWidget* pai = nullptr);
    ~TelaDiaJogo() override;

    // Opens the day (abre_dia) and runs its groups; `pausa` ms of the final
    // board are shown before the next group or the round results.
    void inicia();
    void poePausaFinal(int ms) { pausafinal_ = ms; }
    // The final board's pause of the current group: at least 3 s after a
    // shoot-out of a single knock-out match (Club World Cup, national-team
    // tournaments), so that its result can be read; none when the final
    // pause is off.
    int pausaDoGrupo() const;

    QTimer* relogioTimer() { return &timer_; }
    QLabel* rotuloRelogio() const { return relogio_; }
    QLabel* rotuloMinuto() const { return minuto_; }
    Medidor* barra() const { return barra_; }
    const std::vector<LinhaJogo*>& linhas() const { return linhas_; }
    QLabel* links() const { return links_; }
    // Time spent in the latest tick and the worst so far (microseconds):
    // the whole handler, and the part spent updating the board.
    qint64 ultimoTique() const { return ultimotique_; }
    qint64 piorTique() const { return piortique_; }
    qint64 piorTela() const { return piortela_; }
    qint64 ultimaTela() const { return tela_ / 1000; }
    int tiques() const { return tiques_; }
    bool emTique() const { return emtique_; }
    bool diaEncerrado() const { return encerrado_; }
    QPushButton* botaoPular() const { return pular_; }
    // The human-only scroll to a division panel ("[ ver 2ª divisão ]").
    void mostraDivisao(int divisao);
    // A match's events so far, one line each ("63'  Clube: texto"), and the
    // dialog that lists them (opened by a click on the row; the clock
    // waits while it is open).
    static QStringList textoLances(int jogo);
    void mostraJogo(int jogo);

    // ObservadorDia
    void grupo(int grupo, bool assistido) override;
    void relogio(const char* texto) override;
    void minuto(int m) override;
    void lance(const ApresentacaoLance& l) override;
    void limpalances() override;
    void som(const char* alias) override;
    void velocidade(int ms) override;
    void fimgrupo(int grupo) override;
    void desempate(int jogo) override;

signals:
    // Every group of the day was played: the round results come next.
    void terminado();

public slots:
    void passo();
    // "Pular >>": the rest of the day at once, tick by tick as the clock
    // would have run it (same results), without waiting between ticks.
    void pular();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void avancaGrupo();
    void montaPainel();
    void abreTatica();
    void armaRelogio();

    QTimer timer_;
    QTimer pausa_;
    int pausafinal_ = 1500;
    int desempates_ = 0;  // shoot-outs shown in the current group
    bool emtique_ = false;
    bool encerrado_ = false;
    bool fechando_ = false;
    bool pulando_ = false;
    QPushButton* pular_;
    QLabel* titulo_;
    QLabel* subtitulo_;
    QLabel* relogio_;
    QLabel* minuto_;
    QLabel* velocidade_;
    Medidor* barra_;
    QLabel* links_;
    QScrollArea* rolagem_;
    QWidget* quadro_ = nullptr;
    std::vector<LinhaJogo*> linhas_;       // by slot 1..40 (index 0 unused)
    std::vector<QWidget*> paineis_;        // by division 1..4 (index 0: single panel)
    qint64 ultimotique_ = 0, piortique_ = 0, piortela_ = 0, tela_ = 0;
    int tiques_ = 0;
};

// A record colour (0x00BBGGRR) as a QColor.
QColor corregistro(int32_t c);
// A club's background and text colours, made readable when they nearly match.
void coresclube(int clube, QColor& fundo, QColor& texto);

}  // namespace q12::ui
