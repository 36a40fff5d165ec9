// The title screen: the three ways into the game.
#pragma once
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <string>

namespace q12::ui {

class TelaTitulo : public QWidget {
    Q_OBJECT
public:
    explicit TelaTitulo(QWidget* pai = nullptr);

    QPushButton* botaoNovoJogo() const { return novo_; }
    QPushButton* botaoCarregar() const { return carregar_; }
    QPushButton* botaoEditor() const { return editor_; }
    QLabel* rotuloCarregando() const { return carregando_; }
    bool temFundo() const { return !fundo_.isNull(); }

protected:
    void paintEvent(QPaintEvent*) override;

private slots:
    void novoJogo();
    void carregarJogo();

private:
    QPixmap fundo_;
    QPushButton* novo_;
    QPushButton* carregar_;
    QPushButton* editor_;
    QLabel* carregando_;
};

// Start-up before the title menu: seeds, sounds, fixed tables.
void preparainicio();

// Qt's own Brazilian Portuguese texts (standard buttons, context menus, file
// dialogs), installed on the application; false when they are not installed.
bool traduzqt();

// The command line: "--help" (or "-h") asks for the usage text; "--pasta DIR"
// names the game folder ("" when not given); other options are Qt's.
struct ArgumentosJogo {
    bool ajuda = false;
    std::string pasta;
};
ArgumentosJogo leargumentos(int argc, const char* const* argv);
const char* textoajuda();

}  // namespace q12::ui
