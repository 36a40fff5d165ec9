// "Marcar amistoso": a free date, an opponent and the venue; the fee is
// confirmed before it is paid.
#pragma once
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

namespace q12::ui {

class TelaAmistoso : public QDialog {
    Q_OBJECT
public:
    TelaAmistoso(int clube, bool pretemporada, QWidget* pai = nullptr);

    QListWidget* datas() const { return datas_; }
    QComboBox* adversarios() const { return adversarios_; }
    QRadioButton* fora() const { return fora_; }
    QRadioButton* emCasa() const { return emcasa_; }
    QPushButton* botaoMarcar() const { return marcar_; }
    QLabel* aviso() const { return aviso_; }
    // Chooses an opponent by club index; false when it is not offered.
    bool escolheAdversario(int clube);
    // The club whose name is typed in the opponent box; -1 when none matches.
    int adversarioDigitado() const;

    // Tests answer the confirmation themselves and read the messages.
    void poeResposta(std::optional<bool> r) { resposta_ = r; }
    QString ultimaMensagem() const { return mensagem_; }
    QString ultimaPergunta() const { return pergunta_; }

public slots:
    // "Marcar amistoso".
    void marca();

signals:
    void marcado();

private:
    void enchedatas();
    void avisa(const QString& texto);

    int clube_;
    bool pre_;
    QListWidget* datas_;
    QComboBox* adversarios_;
    QRadioButton* fora_;
    QRadioButton* emcasa_;
    QPushButton* marcar_;
    QLabel* aviso_;
    std::optional<bool> resposta_;
    QString mensagem_, pergunta_;
};

}  // namespace q12::ui
