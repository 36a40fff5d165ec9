// The new-career setup: mode, main country, played countries, competitions,
// number of humans and league format.
#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QWidget>

namespace q12::ui {

// Opens the setup screen; the title screen is shown again on "<< Voltar ao início".
void abrenovojogo(QWidget* titulo);
// Discards every choice and shows the title screen again.
void voltaaotitulo(QWidget* titulo);
// Flag picture of a country (empty icon when missing).
QIcon bandeira(int pais);
// Look shared by the new-career screens.
void estilonovojogo(QWidget* w);
// The box of a competition that cannot be played yet: unchecked, disabled,
// with the hint "em breve". Call again after its text changes.
void marcaembreve(QCheckBox* caixa, int tipo);
inline constexpr const char* kEmBreve = "em breve";

class TelaNovoJogo : public QWidget {
    Q_OBJECT
public:
    explicit TelaNovoJogo(QWidget* titulo, QWidget* pai = nullptr);

    QRadioButton* modoReal() const { return real_; }
    QRadioButton* modoFantasia() const { return fantasia_; }
    QComboBox* paisPrincipal() const { return principal_; }
    QTableWidget* grade() const { return grade_; }
    QPushButton* selTodas() const { return todas_; }
    QCheckBox* copa() const { return copa_; }
    QCheckBox* estaduais() const { return estaduais_; }
    QCheckBox* inter1() const { return inter1_; }
    QCheckBox* inter2() const { return inter2_; }
    QCheckBox* copaMundo() const { return copamundo_; }
    QCheckBox* eurocopa() const { return eurocopa_; }
    QCheckBox* copaAmerica() const { return copaamerica_; }
    QComboBox* humanos() const { return humanos_; }
    QComboBox* formato() const { return formato_; }
    QPushButton* iniciar() const { return iniciar_; }
    QPushButton* voltar() const { return voltar_; }
    // Countries marked in the grid, in grid order.
    std::vector<int> marcados() const;
    void marca(int pais, bool sim);

public slots:
    void iniciarJogo();

private:
    void paisMudou();
    void modoMudou();
    std::vector<std::pair<QCheckBox*, int>> competicoes() const;

    QPointer<QWidget> titulo_;
    QRadioButton* real_;
    QRadioButton* fantasia_;
    QComboBox* principal_;
    QTableWidget* grade_;
    QPushButton* todas_;
    QCheckBox* copa_;
    QCheckBox* estaduais_;
    QCheckBox* inter1_;
    QCheckBox* inter2_;
    QCheckBox* copamundo_;
    QCheckBox* eurocopa_;
    QCheckBox* copaamerica_;
    QComboBox* humanos_;
    QComboBox* formato_;
    QPushButton* iniciar_;
    QPushButton* voltar_;
    std::vector<int> paises_;  // grid rows
};

}  // namespace q12::ui
