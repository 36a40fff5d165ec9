// The tables screen: national divisions, state groups and the continental
// group stages, read from the clubs' table counters.
#pragma once
#include <QAbstractTableModel>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <vector>

#include "competitions/classificacao.h"

namespace q12::ui {

// Row colours: qualification and relegation places.
enum class Zona { nenhuma, continental1, continental2, acesso, rebaixamento };
QColor corzona(Zona z);

// One table: the sorted rows of a division or a group.
class ModeloClassificacao : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Coluna { kRotulo = 0, kClube, kPG, kJ, kV, kE, kD, kGP, kGC, kSG, kColunas };

    explicit ModeloClassificacao(QObject* pai = nullptr) : QAbstractTableModel(pai) {}
    // Sorts the clubs by column `tipo` and labels the rows; zonas[k] colours row k.
    void mostra(const std::vector<int32_t>& clubes, int tipo, std::vector<Zona> zonas = {});
    const std::vector<timesort_>& linhas() const { return linhas_; }

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(linhas_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return kColunas; }
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation o, int papel) const override;

    // The club of the human whose turn it is, drawn in its colours.
    static bool proprio(int clube);

private:
    QPixmap escudo(int clube) const;

    std::vector<timesort_> linhas_;
    std::vector<Zona> zonas_;
    mutable QHash<int, QPixmap> escudos_;
};

class TelaClassificacao : public QDialog {
    Q_OBJECT
public:
    enum Visao { kVisaoNacional, kVisaoEstadual, kVisaoLibertadores, kVisaoLigaCampeoes, kVisaoSulAmericana, kVisaoLigaEuropa };

    explicit TelaClassificacao(QWidget* pai = nullptr);

    // Opens a view; for kVisaoNacional `indice` is the country (index into paises)
    // and `divisao` 1..4; for kVisaoEstadual `indice` is the state.
    void mostra(Visao v, int indice = -1, int divisao = 1);

    Visao visao() const { return visao_; }
    int divisao() const { return divisao_; }
    QComboBox* seletorVisao() const { return seletorvisao_; }
    QComboBox* seletorPais() const { return seletorpais_; }
    QComboBox* seletorEstado() const { return seletorestado_; }
    QPushButton* botaoDivisao(int d) const { return botoesdivisao_[static_cast<size_t>(d - 1)]; }
    QLabel* titulo() const { return titulo_; }
    // Tables now shown, with their titles ("1ª divisão", "Grupo A", ...).
    const std::vector<QTableView*>& tabelas() const { return tabelas_; }
    const std::vector<QLabel*>& titulosTabelas() const { return titulostabelas_; }
    QLabel* aviso() const { return aviso_; }

private slots:
    void trocaVisao();

private:
    void limpa();
    QTableView* adicionaTabela(const QString& titulo, const std::vector<int32_t>& clubes, int tipo,
                               std::vector<Zona> zonas, int linha, int coluna);
    void mostraNacional(int indicepais, int divisao);
    void mostraEstadual(int estado);
    void mostraGrupos(int tipo, int regiao);
    void atualizaControles();

    Visao visao_ = kVisaoNacional;
    int paisatual_ = 0;
    int divisao_ = 1;
    int estadoatual_ = -1;
    QLabel* titulo_;
    QComboBox* seletorvisao_;
    QComboBox* seletorpais_;
    QComboBox* seletorestado_;
    std::vector<QPushButton*> botoesdivisao_;
    QWidget* area_;
    QLabel* aviso_;
    QLabel* legenda_;
    std::vector<QTableView*> tabelas_;
    std::vector<QLabel*> titulostabelas_;
};

// Places a division's rows take in the colours: continental places of a top
// division, promotion and relegation places.
std::vector<Zona> zonasdivisao(int indicepais, int divisao, int linhas);

}  // namespace q12::ui
