/*
 * Builds the modal replacement list shown when a player gets injured in a watched match, and
 * reports which bench player was picked. The constructor reads the match and its lineup from the
 * current match day, keeps the reserves not on the field and lists them by a keeper-first rule.
 * The button stores the chosen player index in escolha_, which escolhido() returns after exec();
 * with nothing listed the button reads "Fechar" and the result stays -1.
 */
#include "ui/dialogo_contusao.h"

#include <QVBoxLayout>

#include "data/enums.h"
#include "data/estado.h"
#include "match/partida.h"
#include "ui/sons.h"
#include "ui/ui_texto.h"

namespace q12::ui {

DialogoContusao::DialogoContusao(int jogo, int lado, int contundido, QWidget* pai) : QDialog(pai) {
    setModal(true);
    setWindowTitle("Contusão");
    tocasom("contusao");
    const auto& js = carreira().jogadores;
    const auto& m = diajogo().jogos[static_cast<size_t>(jogo)];
    // lado 1 takes the home club and lineup; any other value takes the visitor's.
    const int clube = lado == 1 ? m.mandante : m.visitante;
    const int esc = lado == 1 ? m.escmandante : m.escvisitante;
    // Index 0 counts as no player, like an index past the roster; then the title stays empty and
    // goleiro is false.
    const bool valido = contundido > 0 && static_cast<size_t>(contundido) < js.size();
    const auto* ferido = valido ? &js[static_cast<size_t>(contundido)] : nullptr;
    auto* titulo = new QLabel(this);
    if (ferido)
        titulo->setText(qs(ferido->nome) + " (" + qsutf8(letraposicao(ferido->posicao)) + ") - " +
                        qs(carreira().clubes[static_cast<size_t>(clube)].nome));
    legenda_ = new QLabel("Substituto:", this);
    lista_ = new QListWidget(this);
    botao_ = new QPushButton("Substituir", this);

    std::vector<int> banco;
    // An out-of-range lineup index leaves the bench empty; otherwise only reserves with an index
    // above 0 that are not on the field are kept.
    if (esc >= 0 && static_cast<size_t>(esc) < diajogo().escalacoes.size())
        for (int r : diajogo().escalacoes[static_cast<size_t>(esc)].reservas)
            if (r > 0 && static_cast<size_t>(r) < js.size() && !js[static_cast<size_t>(r)].emcampo) banco.push_back(r);
    // Position 0 is the keeper: an injured keeper is replaced only by bench keepers when any
    // exist.
    const bool goleiro = ferido && ferido->posicao == 0;
    bool temgoleiro = false;
    for (int r : banco) temgoleiro |= js[static_cast<size_t>(r)].posicao == 0;
    auto adiciona = [&](int r) {
        const auto& j = js[static_cast<size_t>(r)];
        auto* it = new QListWidgetItem(QString("%1  %2  F %3  %4%").arg(qsutf8(letraposicao(j.posicao)), qs(j.nome))
                                           .arg(j.forca).arg(j.energia));
        // The player index rides in Qt::UserRole so the button reads it back from the current row.
        it->setData(Qt::UserRole, r);
        lista_->addItem(it);
    };
    if (goleiro && temgoleiro) {
        for (int r : banco)
            if (js[static_cast<size_t>(r)].posicao == 0) adiciona(r);
    } else {
        // Outfield positions 1 to 4 are listed in that order and bench keepers are left out, so an
        // injured keeper with no bench keeper gets an improvised outfield player.
        if (goleiro) legenda_->setText("Improvisar como goleiro:");
        for (int pos = 1; pos <= 4; ++pos)
            for (int r : banco)
                if (js[static_cast<size_t>(r)].posicao == pos) adiciona(r);
    }
    // An empty list turns the button into a plain close; otherwise the first row is preselected so
    // "Substituir" always has a choice.
    if (lista_->count() == 0) botao_->setText("Fechar");
    else lista_->setCurrentRow(0);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(titulo);
    raiz->addWidget(legenda_);
    raiz->addWidget(lista_);
    raiz->addWidget(botao_);
    connect(botao_, &QPushButton::clicked, this, [this] {
        const auto* it = lista_->currentItem();
        // No current item gives -1, the same answer as an empty bench.
        escolha_ = it ? it->data(Qt::UserRole).toInt() : -1;
        accept();
    });
}

int DialogoContusao::escolhido() const { return escolha_; }

}  // namespace q12::ui
