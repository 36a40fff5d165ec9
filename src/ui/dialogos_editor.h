// The team editor's forms: club, player, national team, transfer and the
// picture chooser. Each one checks and writes through the editor's core.
#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <functional>

#include "editor/editor.h"

namespace q12::ui {

// Record colours are 0x00BBGGRR.
QColor corqt(int32_t cor);
int32_t cordoqt(const QColor& c);
// A country list: the 202 names with their flags; typing a letter selects the
// first country that begins with it ("M" the first with "Ma").
QComboBox* listapaises(QWidget* pai);
// The little picture of a Brazilian state: its letters on a badge.
QPixmap figuraestado(int estado);
// The editor's messages go through here, so the widget tests can read them
// instead of a modal box.
extern std::function<void(QWidget*, const QString&)> avisoeditor;
// Its yes/no questions likewise; true for "Sim".
extern std::function<bool(QWidget*, const QString&)> perguntaeditor;

// "Selecione o arquivo": the pictures of teams/escudos (or teams/selecoes).
class DialogoFiguras : public QDialog {
    Q_OBJECT
public:
    DialogoFiguras(bool selecoes, QWidget* pai = nullptr);
    QListWidget* lista() const { return lista_; }
    // The chosen picture's name without its extension.
    QString escolhido() const;
    bool figuraValida() const { return !previa_->pixmap().isNull(); }

private:
    QListWidget* lista_;
    QLabel* previa_;
};

// "Adicionar Equipe" (clube = -1) and "Editar Equipe".
class DialogoClube : public QDialog {
    Q_OBJECT
public:
    DialogoClube(Editor& e, int clube, QWidget* pai = nullptr);
    QLineEdit* nomeCompleto() const { return completo_; }
    QLineEdit* nomeAbreviado() const { return abreviado_; }
    QLineEdit* tecnico() const { return tecnico_; }
    QLineEdit* estadio() const { return estadio_; }
    QLineEdit* arquivo() const { return arquivo_; }
    QComboBox* pais() const { return pais_; }
    QComboBox* estado() const { return estado_; }
    QSpinBox* nivel() const { return nivel_; }
    QComboBox* reputacao() const { return reputacao_; }
    QPushButton* confirmar() const { return ok_; }
    void poeCores(int32_t fundo, int32_t texto);
    // Applies the form; false (the form stays open) with the message shown.
    bool aplica();

private:
    void escolheCor(bool fundo);
    void escolheEscudo();

    Editor& e_;
    int clube_;
    QLineEdit *completo_, *abreviado_, *tecnico_, *estadio_, *arquivo_ = nullptr;
    QComboBox *pais_, *estado_, *reputacao_;
    QLabel* rotuloEstado_;
    QSpinBox* nivel_;
    QPushButton *fundo_, *texto_, *ok_;
    QLabel* escudo_;
    QString nomeEscudo_;
    int32_t corfundo_ = 0x00FFFFFF, cortexto_ = 0;
};

// "Adicionar jogador" (vaga = -1) and "Editar jogador".
class DialogoJogador : public QDialog {
    Q_OBJECT
public:
    DialogoJogador(Editor& e, Alvo alvo, int vaga, QWidget* pai = nullptr);
    QLineEdit* nome() const { return nome_; }
    QComboBox* posicao() const { return posicao_; }
    QComboBox* pais() const { return pais_; }
    QSpinBox* idade() const { return idade_; }
    QCheckBox* estrela() const { return estrela_; }
    QComboBox* lado() const { return lado_; }
    QComboBox* caract1() const { return caract1_; }
    QComboBox* caract2() const { return caract2_; }
    QPushButton* confirmar() const { return ok_; }
    bool aplica();

protected:
    void keyPressEvent(QKeyEvent* ev) override;

private:
    void encheCaracts();

    Editor& e_;
    Alvo alvo_;
    int vaga_;
    QLineEdit* nome_;
    QComboBox *posicao_, *pais_, *lado_, *caract1_, *caract2_;
    QSpinBox* idade_;
    QCheckBox* estrela_;
    QPushButton* ok_;
};

// "Adicionar Seleção" (pais = -1) and "Editar Seleção".
class DialogoSelecao : public QDialog {
    Q_OBJECT
public:
    DialogoSelecao(Editor& e, int pais, QWidget* pai = nullptr);
    QComboBox* pais() const { return pais_; }
    QSpinBox* nivel() const { return nivel_; }
    QLineEdit* tecnico() const { return tecnico_; }
    QPushButton* confirmar() const { return ok_; }
    int paisEscolhido() const { return pais_->currentData().toInt(); }
    bool aplica();

private:
    void escolheCor(bool fundo);
    void escolheSimbolo();

    Editor& e_;
    int paisfixo_;
    QComboBox* pais_;
    QSpinBox* nivel_;
    QLineEdit* tecnico_;
    QPushButton *fundo_, *texto_, *ok_;
    QLabel* simbolo_;
    QString nomeSimbolo_;
    int32_t corfundo_ = 0x00FFFFFF, cortexto_ = 0;
};

// "Transferir Jogador".
class DialogoTransferir : public QDialog {
    Q_OBJECT
public:
    DialogoTransferir(Editor& e, int clube, int vaga, QWidget* pai = nullptr);
    QListWidget* clubes() const { return lista_; }
    QPushButton* transferir() const { return ok_; }
    bool aplica();

private:
    Editor& e_;
    int clube_, vaga_;
    QListWidget* lista_;
    QPushButton* ok_;
};

}  // namespace q12::ui
